#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/forms/FormStructure.hpp"
#include "framework/ui/AmbrixGameMultilanguageButton.hpp"
#include "framework/ui/WidgetText.hpp"
#include "game/GameData.hpp"
#include "game/GameEngine.hpp"
#include "game/GameTranslates.hpp"
#include "game/GameWords.hpp"
#include "game/forms/GameBuyCrystalsForm.hpp"
#include "game/forms/SettingsFacebookButton.hpp"
#include "platform/core/Text.hpp"
#include "platform/files/EmbeddedFiles.hpp"
#include "platform/pyrel/Button.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/DrawnBounds.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/GameStart.hpp"
#include "tests/support/ScreenFixtures.hpp"

namespace {

using json = nlohmann::json;

// A captioned button of a screen; `icon` when its art stands an icon beside the caption.
// `word` names the word a screen's code shows in place of the forms' caption.
struct CaptionedButton {
    const char* screen;
    const char* button;
    bool icon;
    const char* word = nullptr;
};

void PrintTo(const CaptionedButton& row, std::ostream* out) { *out << row.screen << "/" << row.button; }

std::optional<ambrix::FormParams> paramsOf(const std::string& screen) {
    if (screen == "result") return ambrix::FormParams{0.0, 1.0};
    if (screen == "buy_life") return ambrix::FormParams{json{{"action", "play"}}};
    if (screen == "fartune") return ambrix::FormParams{false};
    if (screen == "buy_crystals") {
        return ambrix::FormParams{json{{game::GameBuyCrystalsForm::REQUEST_CRYSTAL, 0},
                                       {game::GameBuyCrystalsForm::REQUEST_ACTION, "play"}}};
    }
    return std::nullopt;
}

// The text of `id` in `language`, as the dictionary holds it once the game has started:
// the translations file over the built-in words, and the id itself for a word neither has.
std::string translation(const std::string& id, const std::string& language) {
    static const pugi::xml_document translations = [] {
        pugi::xml_document document;
        if (auto file = platform::EmbeddedFiles::find(game::GameTranslates::TRANSLATES_FILE))
            document.load_buffer(file->data(), file->size());
        return document;
    }();
    for (pugi::xml_node word : translations.child("translates").children("word")) {
        if (platform::trimmed(word.child_value("id")) == id)
            return std::string(platform::trimmed(word.child("translate").child_value(language.c_str())));
    }
    for (const auto& word : game::GameWords::words()) {
        if (word.id() == id) return word.get(language).value_or(id);
    }
    return id;
}

using CaptionCase = std::tuple<CaptionedButton, const char*>;

// Every captioned button the screens show on the desktop (the share button is hidden
// there), in each of the six languages the translations file gives: the caption the
// button shows in that language is drawn on one line, within its button and clear of its
// icon. The game started headless at the design size, the screen opened over the main
// menu (pack 1, easy, no continue used).
class CaptionBounds : public testing::TestWithParam<CaptionCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::startGameHeadless(768, 1364));
        ASSERT_TRUE(test::waitForTheGate());
        auto& engine = game::GameEngine::instance();
        engine.setCurrentPackID("1");
        engine.setCurrentModeID("easy");
        engine.setCurrentTryIndex(0);
    }
};

TEST_P(CaptionBounds, StandsOnOneLineInsideItsButtonBesideItsIcon) {
    const auto& [row, language] = GetParam();
    ambrix::AmbrixGameFramework::instance().goToForm(row.screen, paramsOf(row.screen));
    test::pumpFrames(2);
    auto form = test::openForm(row.screen);
    ASSERT_TRUE(form) << row.screen;
    auto button = form->getFormButtonByName(row.button);
    auto wrapper = form->getFormMultilanguageButtonByName(row.button);
    ASSERT_TRUE(button && wrapper) << row.button;
    ASSERT_TRUE(button->visible());

    const ambrix::FormStructure structure(row.screen, game::GameData::forms());
    std::optional<ambrix::FormItem> item;
    for (const auto& each : structure.structure()) {
        if (each.name() == row.button) item = each;
    }
    ASSERT_TRUE(item);
    std::string text = translation(row.word != nullptr ? row.word : item->caption(), language);
    if (!wrapper->value().empty()) text = ambrix::widget_text::replaceValue(text, wrapper->value());
    if (item->uppercase()) text = ambrix::widget_text::upperCase(text);
    button->setText(text);

    auto& caption = button->caption();
    const platform::Rect drawn = test::drawnText(caption, *button);
    const platform::Rect face = button->getBounds(button.get());
    EXPECT_TRUE(test::inside(drawn, face)) << "\"" << text << "\" drawn at " << testing::PrintToString(drawn)
                                           << ", button " << testing::PrintToString(face);
    EXPECT_LT(drawn.height, 1.5 * caption.renderedFontSize()) << "\"" << text << "\" takes more than one line";
    ASSERT_EQ(button->icon() != nullptr, row.icon);
    if (row.icon) {
        const platform::Rect icon = button->icon()->getBounds(button.get());
        EXPECT_TRUE(test::inside(icon, face));
        EXPECT_FALSE(test::meets(drawn, icon)) << "\"" << text << "\" drawn at " << testing::PrintToString(drawn)
                                               << ", icon " << testing::PrintToString(icon);
    }
}

const CaptionedButton BUTTONS[] = {
    {"select_mode", "play_mode_1", true},   {"select_mode", "play_mode_2", true},
    {"select_mode", "play_mode_3", true},   {"select_mode", "facebook_btn", true},
    {"result", "continue_btn", true},       {"result", "replay_btn", true},
    {"result", "facebook_btn", true},
    {"buy_life", "add_life_btn", false},    {"buy_life", "facebook_btn", true},
    {"buy_crystals", "change_btn", false},  {"buy_crystals", "facebook_btn", true},
    {"fartune", "pin_btn", false},          {"settings", "credits_btn", false},
    {"settings", "facebook_btn", true, game::SettingsFacebookButton::CONNECT_WORD},
};

INSTANTIATE_TEST_SUITE_P(Screens, CaptionBounds,
                         testing::Combine(testing::ValuesIn(BUTTONS),
                                          testing::ValuesIn(game::GameTranslates::LANGUAGES)),
                         [](const testing::TestParamInfo<CaptionCase>& info) {
                             const CaptionedButton& row = std::get<0>(info.param);
                             return test::caseName(std::string(row.screen) + "_" + row.button + "_" +
                                                   std::get<1>(info.param));
                         });

}  // namespace
