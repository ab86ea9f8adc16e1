#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <optional>
#include <string>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkLocalisation.hpp"
#include "framework/forms/AmbrixGameFrameworkFormManager.hpp"
#include "game/GameEngine.hpp"
#include "game/GameLifes.hpp"
#include "game/forms/GameLevelForm.hpp"
#include "game/games/Game.hpp"
#include "platform/pyrel/TextField.hpp"
#include "tests/game/forms/HelpIntroWorld.hpp"
#include "tests/support/CaseName.hpp"

namespace {

// A text field whose text the game's code writes (a count, a timer, a score, the version),
// and what it holds after the screen has written it: the player holds 1000 coins and 100
// crystals, one life is spent, the round has made three steps, the result came with 42.
struct WrittenField {
    const char* screen;
    const char* field;
    const char* written;
};

void PrintTo(const WrittenField& row, std::ostream* out) { *out << row.screen << "/" << row.field; }

// Every screen that writes values into its text fields, opened over the main menu of the
// real game.
class WrittenFields : public test::HelpIntroWorld, public testing::WithParamInterface<WrittenField> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(HelpIntroWorld::SetUp());
        ASSERT_TRUE(game::GameLifes::instance().getOneLife());
        auto& engine = game::GameEngine::instance();
        engine.setCurrentPackID("1");
        engine.setCurrentModeID("easy");
    }

    // The screen of that name, opened as the game opens it, once it has written its fields.
    static std::shared_ptr<ambrix::AmbrixGameFrameworkAbstractForm> open(const std::string& screen) {
        auto& core = ambrix::AmbrixGameFramework::instance();
        if (screen == "result") {
            core.goToForm(screen, ambrix::FormParams{42.0, 1.0});
        } else if (screen != "main_menu") {
            core.goToForm(screen);
        }
        test::pumpFrames(2);
        EXPECT_TRUE(test::waitForTheGate());
        auto form = test::openForm(screen);
        if (auto level = std::dynamic_pointer_cast<game::GameLevelForm>(form)) {
            for (int step = 0; step < 3; ++step) level->game()->handlerPianoTileDone(true);
        }
        return form;
    }
    static void language(const std::string& code) {
        ambrix::AmbrixGameFramework::instance().localisation().setLanguage(code);
    }
};

TEST_P(WrittenFields, KeepTheirValueAcrossLanguageChanges) {
    const WrittenField& written = GetParam();
    auto form = open(written.screen);
    ASSERT_NE(form, nullptr) << written.screen;
    auto field = form->getFormTextFieldByName(written.field);
    ASSERT_NE(field, nullptr) << written.field;
    EXPECT_EQ(field->text(), written.written);

    language("UKR");
    language("RUS");
    EXPECT_EQ(field->text(), written.written);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WrittenFields,
    testing::Values(WrittenField{"main_menu", "txt_total_coints", "1000"},
                    WrittenField{"main_menu", "txt_crystal", "100"},
                    WrittenField{"main_menu", "txt_life", "8/9"},
                    WrittenField{"main_menu", "txt_life_time", "10:00"},
                    WrittenField{"buy_life", "txt_life", "8/9"},
                    WrittenField{"buy_life", "txt_life_time", "10:00"},
                    WrittenField{"select_mode", "score_mode_1", "0"},
                    WrittenField{"level", "txt_coints", "3"},
                    WrittenField{"level", "txt_total_coints", "1003"},
                    WrittenField{"level", "txt_crystal", "100"},
                    WrittenField{"level", "txt_life", "8/9"},
                    WrittenField{"level", "txt_life_time", "10:00"},
                    WrittenField{"level", "txt_clock", "01:00"},
                    WrittenField{"result", "score_txt", "42"},
                    WrittenField{"settings", "ver", "ver:1.0.5 (full)"},
                    WrittenField{"help", "txt", "1/5"}),
    [](const testing::TestParamInfo<WrittenField>& info) {
        return test::caseName(std::string(info.param.screen) + "_" + info.param.field);
    });

}  // namespace
