#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/forms/AmbrixGameFrameworkFormManager.hpp"
#include "framework/gate/AmbrixGameFrameworkGatesManager.hpp"
#include "framework/media/AmbrixGameFrameworkMusic.hpp"
#include "game/GameEngine.hpp"
#include "game/GameStore.hpp"
#include "game/forms/GameCompleteForm.hpp"
#include "game/forms/GameLevelForm.hpp"
#include "game/forms/GameMainMenuForm.hpp"
#include "game/games/Game.hpp"
#include "game/games/GameEvents.hpp"
#include "platform/loop/Runtime.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/GameStart.hpp"
#include "tests/support/ManualClock.hpp"
#include "tests/support/RecordingMixer.hpp"

namespace {

using Music = ambrix::AmbrixGameFrameworkMusic;

constexpr const char* MENU_MUSIC = "AssetMainMenu";
constexpr const char* ROUND_MUSIC = "AssetSilence";
constexpr double FRAME_MS = 1000.0 / 60;
// Longer than a cross-fade at the screens' fade step (22 updates of 33 ms) and than any
// effect the screens and gates play on the way.
constexpr double SETTLE_MS = 3000;
constexpr double LISTEN_MS = 500;
// Louder than this is heard; the menu music peaks near -3 dB.
constexpr float AUDIBLE = 0.02f;

// The whole game headless on the generated sound library, its time and its sound moved
// together by the test: each frame is a sixtieth of a second of clock and of mixing.
class LevelMusic : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::startGameHeadless(192, 341));
        clock = &dynamic_cast<test::ManualClock&>(platform::Runtime::instance().clock());
        mixer = std::make_unique<test::RecordingMixer>();
        ASSERT_TRUE(waitUntil([] { return open<game::GameMainMenuForm>() != nullptr; }));
        live(SETTLE_MS);
    }

    void live(double ms) {
        for (double t = 0; t < ms; t += FRAME_MS) {
            clock->advance(FRAME_MS);
            test::pumpFrames(1);
            mixer->mixMs(FRAME_MS);
        }
    }
    // Lives frame by frame until `done` holds and no gate runs; false after 20 s.
    template <class Done>
    bool waitUntil(Done done) {
        auto& gates = ambrix::AmbrixGameFrameworkGatesManager::instance();
        for (int frame = 0; frame < 1200; ++frame) {
            if (done() && !gates.active()) return true;
            live(FRAME_MS);
        }
        return false;
    }
    // The loudest sample of the next LISTEN_MS.
    float loudestFromNow() {
        mixer->clear();
        live(LISTEN_MS);
        float peak = 0;
        for (std::size_t i = 0; i < mixer->frames(); ++i)
            peak = std::max({peak, std::fabs(mixer->left(i)), std::fabs(mixer->right(i))});
        return peak;
    }
    static const Music& music() { return ambrix::AmbrixGameFramework::instance().music(); }
    static bool plays(const char* track) {
        const Music::Channel* channel = music().channel(track);
        return channel && channel->status == Music::Status::PLAYING;
    }

    template <class Form>
    static std::shared_ptr<Form> open() {
        for (const auto& form : ambrix::AmbrixGameFrameworkFormManager::instance().openForms()) {
            if (auto found = std::dynamic_pointer_cast<Form>(form)) return found;
        }
        return nullptr;
    }

    void openRound() {
        auto& engine = game::GameEngine::instance();
        engine.setCurrentPackID("2");
        engine.setCurrentModeID("easy");
        ambrix::AmbrixGameFramework::instance().goToForm("level");
        ASSERT_TRUE(waitUntil([] { return open<game::GameLevelForm>() != nullptr; }));
        live(SETTLE_MS);
    }

    test::ManualClock* clock = nullptr;
    std::unique_ptr<test::RecordingMixer> mixer;
};

// The menu music went on under the round's melody; the round's own silent track fades it
// out, and the main menu brings it back.
TEST_F(LevelMusic, ARoundWithNoTapIsSilentAndTheMainMenuPlaysItsMusicAgain) {
    ASSERT_TRUE(plays(MENU_MUSIC));
    EXPECT_GT(loudestFromNow(), AUDIBLE) << "the menu music before the round";

    ASSERT_NO_FATAL_FAILURE(openRound());
    EXPECT_EQ(music().channel(MENU_MUSIC), nullptr) << "faded out and stopped";
    EXPECT_TRUE(plays(ROUND_MUSIC));
    EXPECT_LT(loudestFromNow(), 1e-4f) << "nothing but the melody, and no tap played it";

    ambrix::AmbrixGameFramework::instance().goToForm("main_menu");
    ASSERT_TRUE(waitUntil([] { return open<game::GameMainMenuForm>() != nullptr; }));
    live(SETTLE_MS);
    EXPECT_TRUE(plays(MENU_MUSIC));
    EXPECT_EQ(music().channel(ROUND_MUSIC), nullptr);
    EXPECT_GT(loudestFromNow(), AUDIBLE) << "the menu music again";
}

// After a game over the result brings the menu music back over the stopped round, and a
// paid continue fades it out again before the round goes on.
TEST_F(LevelMusic, TheResultPlaysTheMenuMusicAndAContinueSilencesItAgain) {
    game::GameStore::instance().setWheelOfFortune(0);
    ASSERT_NO_FATAL_FAILURE(openRound());
    auto round = open<game::GameLevelForm>()->game();
    round->pause();
    round->dispatchEventWith(game::GameEvents::GAME_CHANGE_PIANO_GAME_OVER, false,
                             platform::EventData{{game::GameEvents::STEPS, 0.0}, {game::GameEvents::TIMER, 1.0}});
    ASSERT_TRUE(waitUntil([] { return open<game::GameCompleteForm>() != nullptr; }));
    live(SETTLE_MS);
    EXPECT_TRUE(plays(MENU_MUSIC));
    EXPECT_GT(loudestFromNow(), AUDIBLE) << "the menu music on the result";

    open<game::GameCompleteForm>()->close(std::string(game::GameLevelForm::CONTINUE));
    live(SETTLE_MS);
    EXPECT_EQ(music().channel(MENU_MUSIC), nullptr);
    EXPECT_LT(loudestFromNow(), 1e-4f) << "the continued round is silent again";
}

}  // namespace
