/*
 * Checks that wrappers around a text field or a button show a word by its id, in the current
 * language, with an optional value filled in and optional upper case. The fixture fills the
 * dictionary and starts in English; the tests then change the language and read the text back from
 * the widget itself. The later tests cover when a widget stops following the language: after plain
 * text is written into it, while its wrapper is silenced, and once the wrapper or the widget is
 * gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkLocalisation.hpp"
#include "framework/core/AmbrixGameFrameworkMultilanguageWord.hpp"
#include "framework/ui/AmbrixGameMultilanguageButton.hpp"
#include "framework/ui/AmbrixGameMultilanguageTextField.hpp"
#include "platform/images/Bitmap.hpp"
#include "platform/pyrel/Texture.hpp"

using ambrix::AmbrixGameFrameworkLocalisation;
using ambrix::AmbrixGameMultilanguageButton;
using ambrix::AmbrixGameMultilanguageTextField;

namespace {

// A dictionary of the words the cases show, in the three languages of the game.
class MultilanguageWidgets : public testing::Test {
protected:
    void SetUp() override {
        ambrix::AmbrixGameFramework::instance().openSettingsStore("widgets");
        // The placeholder has three spellings across these words, so a case picks one by its word
        // and language: "Left" holds {VALUE} in English but {Value} in Ukrainian.
        word("Seconds", "{value} seconds", "{value} секунд", "{value} секунд");
        word("Left", "{VALUE} left", "осталось {Value}", "лишилось {Value}");
        word("Play", "Play", "Играть", "Грати");
        language("ENG");
    }

    static void word(const std::string& id, const std::string& eng, const std::string& rus, const std::string& ukr) {
        ambrix::AmbrixGameFrameworkMultilanguageWord entry(id);
        entry.setENG(eng);
        entry.setRUS(rus);
        entry.setUKR(ukr);
        AmbrixGameFrameworkLocalisation::instance().addWord(entry);
    }
    static void language(const std::string& code) { AmbrixGameFrameworkLocalisation::instance().setLanguage(code); }
    static std::shared_ptr<pyrel::Button> buttonOf(const std::string& caption) {
        platform::Bitmap pixels{60, 20, std::vector<std::uint8_t>(60 * 20 * 4, 255)};
        return std::make_shared<pyrel::Button>(pyrel::Texture::fromBitmap(std::move(pixels)), caption);
    }
    static std::shared_ptr<pyrel::TextField> field(const std::string& text) {
        return std::make_shared<pyrel::TextField>(200, 40, text);
    }
};

struct Shown {
    const char* name;
    const char* layoutText;
    const char* language;
    const char* value;
    bool upperCase;
    const char* expected;
};

// Joins the dictionary fixture with a parameter, so SetUp() has put the words in place before a
// row's layout text is looked up.
class MultilanguageTextFieldShows : public MultilanguageWidgets, public testing::WithParamInterface<Shown> {};

TEST_P(MultilanguageTextFieldShows, TheTranslationWithItsValue) {
    const Shown& shown = GetParam();
    language(shown.language);
    auto text = field(shown.layoutText);
    auto wrapper = AmbrixGameMultilanguageTextField::create(text, shown.upperCase);
    // An empty value means that setValue() isn't called, so such a row shows the text as create()
    // left it, not the effect of writing an empty string.
    if (*shown.value != '\0') {
        ASSERT_TRUE(wrapper->setValue(shown.value));
    }
    EXPECT_EQ(text->text(), shown.expected);
    EXPECT_TRUE(text->autoScale());
}

// The value is filled in and then shares the upper case: "{VALUE} left" with "max" gives "MAX
// LEFT", not "max LEFT". Carriage returns are cut from the end of the id only, so "Play\r\r" finds
// its word, while "Pl\ray\r" becomes "Pl\ray", which is no word and is shown as it is. Unknown ids
// are upper-cased too: "Quit" gives "QUIT".
INSTANTIATE_TEST_SUITE_P(
    Cases, MultilanguageTextFieldShows,
    testing::Values(Shown{"EmptyValueLeavesThePlaceholder", "Seconds", "ENG", "", false, "{value} seconds"},
                    Shown{"ValueFillsThePlaceholder", "Seconds", "ENG", "30", false, "30 seconds"},
                    Shown{"CapitalPlaceholder", "Left", "ENG", "5", false, "5 left"},
                    Shown{"CapitalVPlaceholder", "Left", "UKR", "5", false, "лишилось 5"},
                    Shown{"UpperCaseTakesTheValueAlong", "Left", "ENG", "max", true, "MAX LEFT"},
                    Shown{"CyrillicUpperCase", "Seconds", "RUS", "30", true, "30 СЕКУНД"},
                    Shown{"ValueHoldingThePlaceholderIsNotExpandedAgain", "Seconds", "ENG", "{value}", false,
                          "{value} seconds"},
                    Shown{"TrailingCarriageReturnsAreNotPartOfTheId", "Play\r\r", "UKR", "", false, "Грати"},
                    Shown{"InnerCarriageReturnStaysInTheId", "Pl\ray\r", "UKR", "", false, "Pl\ray"},
                    Shown{"UnknownIdShowsItself", "Quit", "RUS", "", true, "QUIT"}),
    [](const testing::TestParamInfo<Shown>& info) { return std::string(info.param.name); });

TEST_F(MultilanguageWidgets, ButtonCaptionFollowsTheLanguage) {
    auto button = buttonOf("Play");
    button->setName("play");
    auto wrapper = AmbrixGameMultilanguageButton::create(button, true);
    EXPECT_EQ(button->text(), "PLAY");
    EXPECT_EQ(wrapper->name(), "play");
    language("RUS");
    EXPECT_EQ(button->text(), "ИГРАТЬ");
    // The wrapper keeps its upper-case setting when the word changes: "{value} секунд" with 10
    // becomes "10 СЕКУНД".
    ASSERT_TRUE(wrapper->setId("Seconds"));
    ASSERT_TRUE(wrapper->setValue("10"));
    EXPECT_EQ(button->text(), "10 СЕКУНД");
}

TEST_F(MultilanguageWidgets, EmptyCaptionStaysEmptyInEveryLanguage) {
    auto button = buttonOf("");
    auto wrapper = AmbrixGameMultilanguageButton::create(button);
    // An empty id has no word and therefore no placeholder, so the value is accepted but has
    // nowhere to appear.
    ASSERT_TRUE(wrapper->setValue("3"));
    for (const char* code : {"ENG", "RUS", "UKR"}) {
        language(code);
        EXPECT_EQ(button->text(), "") << code;
    }
}

// A count, a timer or a score that code writes into a wrapped field: through the wrapper's
// `text`, or straight into the field as the player store and the lives do.
struct PlainWrite {
    const char* name;
    // The wrapper and the field belong together; a writer uses one and ignores the other, so both
    // ways run through the same test.
    void (*write)(AmbrixGameMultilanguageTextField& wrapper, pyrel::TextField& field, const std::string& text);
};

void PrintTo(const PlainWrite& row, std::ostream* out) { *out << row.name; }

class PlainTextInAField : public MultilanguageWidgets, public testing::WithParamInterface<PlainWrite> {};

TEST_P(PlainTextInAField, OutlastsLanguageChangesUntilTheWordIsWrittenAgain) {
    auto text = field("Play");
    auto wrapper = AmbrixGameMultilanguageTextField::create(text);
    GetParam().write(*wrapper, *text, "1000");
    // Two changes in a row, so that the plain text has to survive more than the first one.
    language("UKR");
    language("RUS");
    EXPECT_EQ(text->text(), "1000");

    // A value write shows the word again, and the word follows the language once more.
    ASSERT_TRUE(wrapper->setValue("1"));
    // "Play" has no placeholder, so the 1 isn't shown. The word appears in Russian, the language
    // set last, although the field was showing plain text when that change came.
    EXPECT_EQ(text->text(), "Играть");
    language("UKR");
    EXPECT_EQ(text->text(), "Грати");
}

void writeThroughTheWrapper(AmbrixGameMultilanguageTextField& wrapper, pyrel::TextField&, const std::string& text) {
    // ASSERT_TRUE needs a function returning void. When it fails it leaves only this helper, and
    // the calling test goes on to its own checks.
    ASSERT_TRUE(wrapper.setText(text));
}
void writeIntoTheField(AmbrixGameMultilanguageTextField&, pyrel::TextField& field, const std::string& text) {
    field.setText(text);
}

INSTANTIATE_TEST_SUITE_P(Writers, PlainTextInAField,
                         testing::Values(PlainWrite{"ThroughTheWrapper", writeThroughTheWrapper},
                                         PlainWrite{"StraightIntoTheField", writeIntoTheField}),
                         [](const testing::TestParamInfo<PlainWrite>& info) { return std::string(info.param.name); });

TEST_F(MultilanguageWidgets, CaptionWrittenIntoAButtonOutlastsLanguageChanges) {
    auto button = buttonOf("Play");
    auto wrapper = AmbrixGameMultilanguageButton::create(button);
    button->setText("x3");
    language("UKR");
    EXPECT_EQ(button->text(), "x3");
    // This is the id the caption began with. Setting it again still counts as writing the word, so
    // the button follows the next language change.
    ASSERT_TRUE(wrapper->setId("Play"));
    language("RUS");
    EXPECT_EQ(button->text(), "Играть");
}

TEST_F(MultilanguageWidgets, SilentTextFieldKeepsItsWordUntilAWrite) {
    auto text = field("Play");
    auto wrapper = AmbrixGameMultilanguageTextField::create(text);
    wrapper->setMultilanguage(false);
    language("UKR");
    EXPECT_EQ(text->text(), "Play");

    // Listening again shows nothing at once, and only once per change.
    wrapper->setMultilanguage(true);
    wrapper->setMultilanguage(true);
    EXPECT_EQ(text->text(), "Play");
    language("RUS");
    EXPECT_EQ(text->text(), "Играть");

    wrapper->setMultilanguage(false);
    // A silent wrapper still translates what is written through it, using the language of that
    // moment: Russian here. No value was set, so the placeholder stays visible.
    ASSERT_TRUE(wrapper->setId("Seconds"));
    EXPECT_EQ(text->text(), "{value} секунд");
}

TEST_F(MultilanguageWidgets, DisposedWrapperRefusesWritesAndStopsListening) {
    auto text = field("Play");
    auto button = buttonOf("Play");
    auto fieldWrapper = AmbrixGameMultilanguageTextField::create(text);
    auto buttonWrapper = AmbrixGameMultilanguageButton::create(button);
    fieldWrapper->dispose();
    buttonWrapper->dispose();

    EXPECT_EQ(fieldWrapper->textFiled(), nullptr);
    EXPECT_EQ(buttonWrapper->button(), nullptr);
    EXPECT_EQ(buttonWrapper->name(), "");
    EXPECT_FALSE(fieldWrapper->setText("Level 3"));
    EXPECT_FALSE(fieldWrapper->setId("Seconds"));
    EXPECT_FALSE(fieldWrapper->setValue("1"));
    EXPECT_FALSE(buttonWrapper->setId("Seconds"));
    EXPECT_FALSE(buttonWrapper->setValue("1"));
    // Turning the listening on after dispose() must not bring the wrapper back: after the change
    // to Ukrainian both widgets still read "Play", not "Грати".
    fieldWrapper->setMultilanguage(true);
    language("UKR");
    EXPECT_EQ(text->text(), "Play");
    EXPECT_EQ(button->text(), "Play");
}

TEST_F(MultilanguageWidgets, WritesFailOnceTheScreenReleasedTheWidget) {
    auto text = field("Play");
    auto wrapper = AmbrixGameMultilanguageTextField::create(text);
    // This drops the only pointer the test holds. The wrapper doesn't keep the field alive, so its
    // own accessor returns null from here on and its writes return false.
    text.reset();
    EXPECT_EQ(wrapper->textFiled(), nullptr);
    EXPECT_FALSE(wrapper->setValue("1"));
    EXPECT_FALSE(wrapper->setText("Level 3"));
    language("UKR");  // nothing to show into, nothing to touch
}

TEST_F(MultilanguageWidgets, DroppedWrapperHearsNoLanguageChange) {
    auto text = field("Play");
    // The wrapper lives only as long as the pointer that create() returns. Code that wants a text
    // to follow the language has to keep that pointer; here it is dropped at once and the field
    // stays in English.
    AmbrixGameMultilanguageTextField::create(text).reset();
    language("UKR");
    EXPECT_EQ(text->text(), "Play");
}

}  // namespace
