#include "game/forms/GameSettingsForm.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkLocalisation.hpp"
#include "framework/extensions/platform/FacebookExtension.hpp"
#include "framework/media/AmbrixGameFrameworkMusic.hpp"
#include "framework/media/AmbrixGameFrameworkSound.hpp"
#include "framework/ui/AmbrixGameToggleSwitche2.hpp"
#include "game/GameEngine.hpp"
#include "game/GameStore.hpp"
#include "game/forms/GameCreditsForm.hpp"
#include "game/forms/LanguageCycle.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/extensions/Extensions.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/TextField.hpp"
#include "platform/render/Canvas.hpp"
#include "tests/game/forms/PopupWorld.hpp"
#include "tests/support/RecordingUrlOpener.hpp"
#include "tests/support/ScriptedFacebook.hpp"
#include "tests/support/ScriptedHttpClient.hpp"

namespace {

using game::GameSettingsForm;
using Toggle = ambrix::AmbrixGameToggleSwitche2;

struct CycleCase {
    const char* name;
    std::vector<std::string> languages;
    std::string current;
    std::string next;
};

class LanguageCycle : public testing::TestWithParam<CycleCase> {};

TEST_P(LanguageCycle, StepsToTheNextLanguageAndStartsAgainFromTheFirst) {
    EXPECT_EQ(game::nextLanguage(GetParam().languages, GetParam().current), GetParam().next);
}

const std::vector<std::string> kGameLanguages = {"ENG", "UKR", "RUS"};

INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageCycle,
    testing::Values(CycleCase{"EnglishToUkrainian", kGameLanguages, "ENG", "UKR"},
                    CycleCase{"UkrainianToRussian", kGameLanguages, "UKR", "RUS"},
                    CycleCase{"RussianBackToEnglish", kGameLanguages, "RUS", "ENG"},
                    CycleCase{"UnknownCodeToTheFirst", kGameLanguages, "DEU", "ENG"},
                    CycleCase{"OneLanguageStays", {"ENG"}, "ENG", "ENG"},
                    CycleCase{"NoLanguagesKeepsTheCurrent", {}, "RUS", "RUS"}),
    [](const testing::TestParamInfo<CycleCase>& info) { return std::string(info.param.name); });

// The settings popup of the real game, opened over the main menu.
class Settings : public test::PopupWorld {
protected:
    using PopupWorld::PopupWorld;
    static std::shared_ptr<GameSettingsForm> open() {
        auto form = PopupWorld::open<GameSettingsForm>("settings", std::nullopt);
        // The switches build their buttons two frames after they are made.
        test::pumpFrames(Toggle::BUILD_DELAY_FRAMES + 1);
        return form;
    }
    static std::vector<std::shared_ptr<Toggle>> toggles(const GameSettingsForm& form) {
        std::vector<std::shared_ptr<Toggle>> found;
        for (const auto& child : form.gameContainer()->children()) {
            if (auto toggle = std::dynamic_pointer_cast<Toggle>(child)) found.push_back(toggle);
        }
        return found;
    }
    // A tap on the picture the switch shows.
    static void flip(const Toggle& toggle) {
        for (const auto& child : toggle.children()) {
            auto button = std::dynamic_pointer_cast<pyrel::Button>(child);
            if (button && button->visible()) {
                button->dispatchEventWith(pyrel::Button::TRIGGERED);
                return;
            }
        }
        ADD_FAILURE() << "the switch shows no button";
    }
    static std::string text(const GameSettingsForm& form, const std::string& name) {
        auto field = form.getFormTextFieldByName(name);
        return field ? field->text() : "<none>";
    }
    static std::string caption(const GameSettingsForm& form, const std::string& button) {
        auto found = form.getFormButtonByName(button);
        return found ? found->text() : "<none>";
    }
    static ambrix::AmbrixGameFrameworkLocalisation& dictionary() {
        return ambrix::AmbrixGameFramework::instance().localisation();
    }
};

}  // namespace

// Both switches start as the players are set, sit on their layout places and set the
// players; a restart of the game finds the choice kept and the switches showing it.
TEST_F(Settings, SwitchesSetThePlayersAndTheChoiceSurvivesARestart) {
    auto& core = ambrix::AmbrixGameFramework::instance();
    ASSERT_TRUE(core.music().music());
    ASSERT_TRUE(core.sound().sound());
    auto form = open();
    ASSERT_NE(form, nullptr);
    auto switches = toggles(*form);
    ASSERT_EQ(switches.size(), 2u);
    EXPECT_EQ(switches[0]->x(), 193);
    EXPECT_EQ(switches[0]->y(), 544);
    EXPECT_EQ(switches[1]->x(), 461);
    EXPECT_TRUE(switches[0]->selected());
    EXPECT_TRUE(switches[1]->selected());

    flip(*switches[0]);
    EXPECT_FALSE(core.music().music());
    EXPECT_TRUE(core.sound().sound()) << "the music switch leaves the sound alone";
    flip(*switches[1]);
    EXPECT_FALSE(core.sound().sound());
    press(*form, "back_btn");
    EXPECT_EQ(closedWith("settings"), test::CLOSED_EMPTY);
    EXPECT_TRUE(toggles(*form).empty()) << "closing removes the switches";

    form.reset();
    switches.clear();
    platform::Singletons::resetAll();
    ASSERT_TRUE(test::startGameHeadless(192, 341));
    ASSERT_TRUE(test::waitForTheGate());
    auto& restarted = ambrix::AmbrixGameFramework::instance();
    EXPECT_FALSE(restarted.music().music());
    EXPECT_FALSE(restarted.sound().sound());
    auto reopened = open();
    ASSERT_NE(reopened, nullptr);
    switches = toggles(*reopened);
    ASSERT_EQ(switches.size(), 2u);
    EXPECT_FALSE(switches[0]->selected());
    EXPECT_FALSE(switches[1]->selected());
    flip(*switches[1]);
    EXPECT_TRUE(restarted.sound().sound());
    EXPECT_FALSE(restarted.music().music());
}

// The language button walks English, Ukrainian, Russian and round again, every
// language-aware text of the popup following at once; the version line stays put.
TEST_F(Settings, LanguageButtonCyclesAndEveryTextFollows) {
    dictionary().setLanguage("RUS");
    auto form = open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(caption(*form, "language_btn"), "РУССКИЙ");
    const std::string russianConnect = caption(*form, "facebook_btn");
    EXPECT_NE(russianConnect, "CONNECT");
    const std::string version = text(*form, "ver");
    EXPECT_EQ(version, "ver:1.0.5 (full)");

    press(*form, "language_btn");
    EXPECT_EQ(dictionary().language(), "ENG");
    EXPECT_EQ(caption(*form, "language_btn"), "ENGLISH");
    EXPECT_EQ(caption(*form, "credits_btn"), "CREDITS");
    EXPECT_EQ(caption(*form, "facebook_btn"), "CONNECT");
    EXPECT_EQ(text(*form, "facebook_hint_txt"), "get 50 crystals");
    EXPECT_EQ(text(*form, "ver"), version);

    press(*form, "language_btn");
    EXPECT_EQ(dictionary().language(), "UKR");
    EXPECT_EQ(caption(*form, "language_btn"), "УКРАЇНСЬКА");
    press(*form, "language_btn");
    EXPECT_EQ(dictionary().language(), "RUS");
    EXPECT_EQ(caption(*form, "facebook_btn"), russianConnect);

    // Once closed, a language change reaches nothing of the popup.
    press(*form, "back_btn");
    EXPECT_EQ(closedWith("settings"), test::CLOSED_EMPTY);
    dictionary().setLanguage("ENG");
    EXPECT_EQ(form->getFormButtonByName("language_btn"), nullptr);
}

// On the desktop the social network is out of reach: the button offers the connect
// bonus and opens the game's page in the network.
TEST_F(Settings, UnsupportedSocialButtonOpensTheGamesPage) {
    auto& urls = test::installRecordingUrlOpener();
    auto form = open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(caption(*form, "facebook_btn"), "CONNECT");
    auto hint = form->getFormTextFieldByName("facebook_hint_txt");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->visible());
    EXPECT_EQ(hint->text(), "get 50 crystals");
    press(*form, "facebook_btn");
    EXPECT_EQ(urls.opened, std::vector<std::string>{"https://hulvenor.example/facebook/"});
    EXPECT_FALSE(form->closing());
}

// The credits open above the settings and their back button returns to the settings
// just as they were.
TEST_F(Settings, CreditsOpenAboveAndCloseBackToTheSettings) {
    auto form = open();
    ASSERT_NE(form, nullptr);
    press(*form, "credits_btn");
    test::pumpFrames(1);
    auto credits = std::dynamic_pointer_cast<game::GameCreditsForm>(test::openForm("credits"));
    ASSERT_NE(credits, nullptr);
    auto words = credits->getFormTextFieldByName("txt");
    ASSERT_NE(words, nullptr);
    EXPECT_NE(words->text().find("Programmer:"), std::string::npos);
    press(*credits, "back_btn");
    EXPECT_EQ(closedWith("credits"), test::CLOSED_EMPTY);
    EXPECT_EQ(test::openForm("credits"), nullptr);
    EXPECT_EQ(test::openForm("settings"), form);
    EXPECT_FALSE(form->closing());
    EXPECT_EQ(toggles(*form).size(), 2u);
    press(*form, "back_btn");
    EXPECT_EQ(closedWith("settings"), test::CLOSED_EMPTY);
}

// A player logged in on a phone: one tap files the record on the game server, logs out
// without waiting for the answer, and the button then offers the connect bonus; only a
// filed record loses its changed mark.
struct LogoutCase {
    const char* name;
    bool serverAnswers;
    bool changedAfter;
};

class LoggedInSettings : public Settings, public testing::WithParamInterface<LogoutCase> {
protected:
    void SetUp() override {
        facebook->loggedIn = true;
        platform::Extensions::instance().add(ambrix::FacebookExtension::NAME, facebook);
        ASSERT_NO_FATAL_FAILURE(Settings::SetUp());
        facebook->respond(R"({"id":"5","name":"Me"})");
    }
    std::shared_ptr<test::ScriptedFacebook> facebook = std::make_shared<test::ScriptedFacebook>();
};

TEST_P(LoggedInSettings, OneTapSavesLogsOutAndOffersTheBonus) {
    auto& server = test::installScriptedHttp();
    if (GetParam().serverAnswers) server.answer("https://play.vortaline.example/", "{}");
    auto form = open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(caption(*form, "facebook_btn"), "LOGOUT");
    EXPECT_FALSE(form->getFormTextFieldByName("facebook_hint_txt")->visible());
    game::GameStore::instance().changed(true);
    press(*form, "facebook_btn");
    EXPECT_EQ(facebook->count("log out"), 1u) << "the logout does not wait for the server";
    ASSERT_EQ(server.sent().size(), 1u);
    EXPECT_NE(server.sent().front().url.find("/5/score"), std::string::npos) << server.sent().front().url;
    test::pumpFrames(2);
    EXPECT_EQ(caption(*form, "facebook_btn"), "CONNECT");
    EXPECT_TRUE(form->getFormTextFieldByName("facebook_hint_txt")->visible());
    EXPECT_EQ(game::GameStore::instance().isChanged(), GetParam().changedAfter);
}

INSTANTIATE_TEST_SUITE_P(Server, LoggedInSettings,
                         testing::Values(LogoutCase{"FilesTheRecord", true, false},
                                         LogoutCase{"Unreachable", false, true}),
                         [](const testing::TestParamInfo<LogoutCase>& info) { return std::string(info.param.name); });

// A player logged out on a phone: the tap logs in through the social button, which
// grants the connect bonus, and the button then offers the logout.
class LoggedOutSettings : public Settings {
protected:
    void SetUp() override {
        platform::Extensions::instance().add(ambrix::FacebookExtension::NAME, facebook);
        ASSERT_NO_FATAL_FAILURE(Settings::SetUp());
    }
    std::shared_ptr<test::ScriptedFacebook> facebook = std::make_shared<test::ScriptedFacebook>();
};

TEST_F(LoggedOutSettings, ATapLogsInThroughTheSocialButtonWithItsBonus) {
    auto form = open();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(caption(*form, "facebook_btn"), "CONNECT");
    const double before = game::GameStore::instance().getCrystals();
    press(*form, "facebook_btn");
    facebook->finishLogin(ambrix::FacebookExtension::LOGIN_DONE);
    test::pumpFrames(2);
    EXPECT_EQ(game::GameStore::instance().getCrystals(),
              before + game::GameEngine::instance().getGameStructure().bonuses().getConnect("crystals"));
    EXPECT_EQ(caption(*form, "facebook_btn"), "LOGOUT");
}

namespace {

using test::Rgb;

// The settings popup headless at the design size, once it has grown in.
class SettingsPicture : public Settings {
protected:
    SettingsPicture() : Settings(768, 1364) {}

    static bool green(const Rgb& rgb) { return rgb[1] > rgb[0] + 40 && rgb[1] > rgb[2] + 40; }
    static void keep(const platform::Bitmap& shot, const std::string& name) {
        if (const char* folder = std::getenv("HULVENOR_TEST_SHOTS")) platform::savePng(shot, std::string(folder) + "/" + name + ".png");
    }
};

// Points of the two switches: where the on and the off picture differ.
constexpr int kMusicX = 233, kSoundX = 501, kSwitchY = 575;

}  // namespace

// The switches are drawn over the panel at their places, and a flip changes the picture
// of that switch only.
TEST_F(SettingsPicture, SwitchesShowOverThePanelAndFlipTheirPicture) {
    const Rgb panel = at(frame(), 384, 620);
    auto form = open();
    ASSERT_NE(form, nullptr);
    test::pumpFrames(60);
    const platform::Bitmap shown = frame();
    ASSERT_FALSE(shown.rgba.empty());
    keep(shown, "SettingsOn");
    const Rgb backdrop = at(shown, 384, 620);
    EXPECT_NE(at(shown, kMusicX, kSwitchY), backdrop) << "the music switch is drawn";
    EXPECT_NE(at(shown, kSoundX, kSwitchY), backdrop) << "the sound switch is drawn";
    EXPECT_EQ(at(shown, kMusicX, kSwitchY), at(shown, kSoundX, kSwitchY)) << "both show the on picture";
    EXPECT_TRUE(green(at(shown, kMusicX, kSwitchY))) << "the on picture's green track";
    EXPECT_NE(backdrop, panel) << "the panel covers the menu";

    flip(*toggles(*form)[0]);
    test::pumpFrames(2);
    const platform::Bitmap flipped = frame();
    keep(flipped, "SettingsMusicOff");
    EXPECT_FALSE(green(at(flipped, kMusicX, kSwitchY))) << "the music switch shows off";
    EXPECT_EQ(at(flipped, kSoundX, kSwitchY), at(shown, kSoundX, kSwitchY)) << "the sound switch is unchanged";
}
