/*
 * Holds the game's forms document to a table of expected screens and to the embedded layouts its
 * entries refer to. Each table row feeds two parameterised tests: one compares the plain
 * attributes of the entry, the other matches its items with the elements of its asset in both
 * directions. The remaining tests check the set of screens as a whole, a few main menu items and
 * the word list for translators. The document and the layouts are each loaded once and shared by
 * the tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "framework/depositary/VirtualDisplayObject.hpp"
#include "framework/forms/FormStructure.hpp"
#include "framework/forms/FormsDocument.hpp"
#include "framework/forms/FormValues.hpp"
#include "game/GameData.hpp"
#include "game/depositary/ScreenLayouts.hpp"
#include "tests/support/ScreenWords.hpp"
#include "tools/assetgen/ScreenSymbols.hpp"

namespace {

using ambrix::FormStructure;
using ambrix::VirtualDisplayObject;

constexpr const char* CLICK = "AssetSoundClick";
constexpr const char* MARKER_CLASS = assetgen::ScreenSymbols::MARKER_CLASS;

// What one entry of the forms document must say. The two sets list the accepted differences
// between entry and asset, and they are compared exactly, so a difference that disappears fails
// the test just as a new one does.
struct Screen {
    const char* name;
    const char* className;
    const char* asset;  // empty: none in the screen store
    bool popup;
    double bgAlpha;
    double bgColor;
    const char* gate;   // "*": one of the registered gates; empty: not used
    const char* music;
    std::set<std::string> unbuilt;  // elements of the asset that the entry leaves out
    std::set<std::string> absent;   // items naming no element of the asset
};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

const std::set<std::string> kRegisteredGates = {"gate", "gate2", "gate_vertical_2_parts"};

// The order of the rows does not matter, as names are sorted before they are compared. A screen
// added to the document needs a row here, or the test of the whole set fails.
const std::vector<Screen> kScreens = {
    {"main_menu", "GameMainMenuForm", "AssetFormMainMenu", false, 0.5, 0, "gate2", "AssetMainMenu", {"hint"}, {"title"}},
    {"select_mode", "GameSelectTypeForm", "AssetFormSelectMode", true, 0.5, 0, "", "", {"hint"}, {}},
    {"level", "GameLevelForm", "AssetFormGame", false, 0.5, 0, "*", "AssetSilence", {"hint"}, {}},
    {"result", "GameCompleteForm", "AssetFormResult", true, 0.5, 0, "", "AssetMainMenu", {"img1", "img2", "img3", "img4"}, {}},
    {"buy_life", "GameBuyLifeForm", "AssetFormLiveUpgrate", true, 0.5, 0, "", "", {}, {}},
    {"buy_crystals", "GameBuyCrystalsForm", "AssetFormCrystalUpgrate", true, 0.5, 0, "", "", {}, {}},
    {"fartune", "GameFartuneForm", "AssetFormFartune", true, 0.5, 0, "", "AssetMainMenu", {}, {}},
    {"fb_friends", "GameFaceBookFriendsForm", "AssetFormFacebookFriendsScore", true, 0.5, 0, "", "", {"friends_list"}, {}},
    {"settings", "GameSettingsForm", "AssetFormSettings", true, 0.4, 0, "gate2", "AssetMainMenu", {"m1", "m2"}, {}},
    {"credits", "GameCreditsForm", "AssetFormCredits", true, 0.4, 0, "", "", {"hint"}, {}},
    {"help", "GameHelpForm", "", true, 0.5, 0, "", "", {}, {}},
    {"intro_slides", "GameIntroSlidesForm", "", true, 0.5, 0, "", "", {}, {}},
};

std::shared_ptr<const pugi::xml_document> forms() {
    static const auto document = game::GameData::forms();
    return document;
}

// Gives the "form" child of the asset's layout, whose children are the elements that items are
// matched with. An asset missing from the layouts gives null, so callers must check the result.
// The layouts are static, which keeps the address of the found entry valid between calls.
std::shared_ptr<VirtualDisplayObject> formOf(const std::string& asset) {
    static const auto layouts = std::make_shared<const nlohmann::json>(game::ScreenLayouts::embedded().value());
    const auto found = layouts->find(asset);
    if (found == layouts->end()) return nullptr;
    return VirtualDisplayObject::cloneByObject(layouts, &*found)->getChildrenByName("form");
}

class FormsEntryTest : public testing::TestWithParam<Screen> {};

}  // namespace

TEST(FormsXml, HoldsTheTwelveScreensWithTheMainMenuAsTheOnlyStart) {
    ASSERT_NE(forms(), nullptr);
    std::vector<std::string> names;
    for (pugi::xml_node form : ambrix::FormsDocument::forms(*forms()))
        names.push_back(ambrix::FormValues::text(form.child(ambrix::FormsDocument::NAME)));
    std::vector<std::string> expected;
    for (const Screen& screen : kScreens) expected.push_back(screen.name);
    // Sorted vectors are compared rather than sets, so that a screen entered twice makes the list
    // longer and fails.
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected) << "each screen once";
    EXPECT_EQ(ambrix::FormsDocument::startFormName(*forms()), "main_menu");
    // The start form's name alone would not reveal a second form marked as default, so the marks
    // are counted too; each comparison adds 1 or 0.
    int starts = 0;
    for (pugi::xml_node form : ambrix::FormsDocument::forms(*forms()))
        starts += ambrix::FormValues::text(form.child("default")) == "1";
    EXPECT_EQ(starts, 1);
}

TEST_P(FormsEntryTest, NamesTheClassAssetKindBackgroundGateAndMusic) {
    const Screen& screen = GetParam();
    const FormStructure entry(screen.name, forms());
    ASSERT_TRUE(entry.found());
    // The table holds the class without its package, so the common prefix is added here.
    EXPECT_EQ(entry.mainClass(), std::string("com.vortaline.game.forms.") + screen.className);
    EXPECT_EQ(entry.asset(), screen.asset);
    EXPECT_EQ(entry.popup(), screen.popup);
    EXPECT_EQ(entry.popup_bg_alpha(), screen.bgAlpha);
    EXPECT_EQ(entry.popup_bg_color(), screen.bgColor);
    // In the level's row the gate may be any of the three registered names, but an empty or
    // unknown one still fails.
    if (std::string(screen.gate) == "*") {
        EXPECT_TRUE(kRegisteredGates.contains(entry.gate())) << entry.gate();
    } else {
        EXPECT_EQ(entry.gate(), screen.gate);
    }
    EXPECT_EQ(entry.music(), screen.music);
}

// The entry builds every element of its asset but the markers, names nothing else but
// what it knowingly names in vain, and every button plays the click.
TEST_P(FormsEntryTest, ItemsAreTheAssetsElementsAndButtonsClick) {
    const Screen& screen = GetParam();
    const FormStructure entry(screen.name, forms());
    const auto items = entry.structure();
    // Without an asset there is no layout to compare with, and the entry must list no items. The
    // help and intro_slides rows end here.
    if (std::string(screen.asset).empty()) {
        EXPECT_TRUE(items.empty());
        return;
    }
    const auto form = formOf(screen.asset);
    ASSERT_NE(form, nullptr);
    std::set<std::string> listed;
    std::set<std::string> absent;
    for (const ambrix::FormItem& item : items) {
        SCOPED_TRACE(item.name());
        // insert reports false for a name already in the set, which is how a repeated item is
        // noticed.
        EXPECT_TRUE(listed.insert(item.name()).second) << "listed twice";
        const auto element = form->getChildrenByName(item.name());
        // A name without an element is collected and judged after the loop, since main_menu is
        // expected to name "title" in vain. The checks below use the element, so this item has to
        // be skipped.
        if (!element) {
            absent.insert(item.name());
            continue;
        }
        EXPECT_NE(element->className(), MARKER_CLASS) << "markers are never built";
        if (element->type() == VirtualDisplayObject::KIND_BUTTON) {
            EXPECT_EQ(item.sound(), CLICK);
            if (!item.caption().empty()) {
                // The font matters only where there is a caption to draw. The expected name has
                // two spaces in the middle, and the comparison is exact.
                EXPECT_EQ(item.fontName(), "Vogue  Bold");
            }
        } else {
            EXPECT_EQ(item.sound(), "");
        }
    }
    EXPECT_EQ(absent, screen.absent);
    std::set<std::string> unlisted;
    // The opposite direction: elements of the asset that no item named. For result these must be
    // exactly img1 to img4.
    for (const auto& element : form->childrens())
        if (!listed.contains(element->name())) unlisted.insert(element->name());
    EXPECT_EQ(unlisted, screen.unbuilt);
}

// The screen's name becomes part of the test's name, so it must be unique and keep to letters,
// digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Screens, FormsEntryTest, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

TEST(FormsXml, MainMenuMonsterPlaysAtItsOwnRateAndThePanelsHangFromTheTop) {
    const auto items = FormStructure("main_menu", forms()).structure();
    // Returns a copy of the item. A missing name is reported here with its text; the empty
    // optional then makes value() throw, which ends the test as failed.
    auto named = [&items](const std::string& name) {
        auto found = std::find_if(items.begin(), items.end(), [&name](const auto& item) { return item.name() == name; });
        EXPECT_NE(found, items.end()) << name;
        return found == items.end() ? std::optional<ambrix::FormItem>() : std::optional<ambrix::FormItem>(*found);
    };
    EXPECT_EQ(named("padon").value().framerate(), 22);
    EXPECT_TRUE(named("bg").value().below());
    EXPECT_EQ(named("header_bg").value().top(), 0.0);
    EXPECT_FALSE(named("play_btn_01").value().below());
}

// The list for the translators holds every word the screens show from the data, caption
// first, without the carriage returns some exported texts end in.
TEST(ScreenWords, ListTheCaptionsAndTextIdsOnceTrimmed) {
    const auto words = test::screenWordIds();
    for (const char* word : {"get {value} crystals", "cost: {value} crystals", "cost: {value} coints", "BEST:{value}",
                             "Easy", "Every Day Bonus", "unlock: {value} coints", "CONTINUE {value}", "PIN ({value})", "Credits"})
        EXPECT_TRUE(words.contains(word)) << word;
    for (const std::string& word : words) {
        // Trimming a listed word again must change nothing, which proves that it was trimmed
        // before it entered the list.
        EXPECT_EQ(word, test::wordIdOf(word)) << "a trailing carriage return is left in";
        EXPECT_NE(word, "55") << "samples without letters are not words";
    }
    // The same text is required above without the carriage return, so this rules out a second,
    // untrimmed entry beside it.
    EXPECT_FALSE(words.contains("Every Day Bonus\r"));
    EXPECT_FALSE(words.contains("9/9"));
    EXPECT_FALSE(words.contains("{value}")) << "the placeholder alone shows the value in every language";
    EXPECT_FALSE(words.contains("ver")) << "the version line is set by the settings screen";
}
