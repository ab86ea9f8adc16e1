/*
 * Runs a level screen inside a headless game and checks what it shows, saves and opens as its
 * round reports steps and lost lives. Recording popups take the place of the result and the wheel,
 * and the log they share with the fixture tells which screen followed a game over and with which
 * parameters. Time has two controls: pumpFrames moves the delays counted in frames, and the manual
 * clock moves the limits counted in milliseconds. A game over has to pass its frame delay, and
 * then the advert's answer or time limit, before the next screen appears in the log. The hint
 * tests work differently, by comparing drawn pictures pixel by pixel.
 */
#include "game/forms/GameLevelForm.hpp"

#include <algorithm>
#include <any>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/extensions/AmbrixInterstitialModule.hpp"
#include "framework/forms/AmbrixGameFrameworkFormManager.hpp"
#include "framework/media/AmbrixGameFrameworkMusic.hpp"
#include "game/GameData.hpp"
#include "game/GameEngine.hpp"
#include "game/GameStore.hpp"
#include "game/games/Game.hpp"
#include "game/games/GameEvents.hpp"
#include "game/games/piano/GamePiano.hpp"
#include "game/games/piano/GameTiles.hpp"
#include "platform/display/Screen.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/Image.hpp"
#include "platform/pyrel/MovieClip.hpp"
#include "platform/pyrel/TextField.hpp"
#include "platform/render/Canvas.hpp"
#include "tests/support/AdvertsOn.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/GameStart.hpp"
#include "tests/support/ManualClock.hpp"

namespace {

using game::GameLevelForm;
using Form = ambrix::AmbrixGameFrameworkAbstractForm;

constexpr const char* RESULT_CLASS = "com.vortaline.game.forms.GameCompleteForm";
constexpr const char* FARTUNE_CLASS = "com.vortaline.game.forms.GameFartuneForm";

// A popup that records how it was opened, standing in for the result and the wheel.
struct Opened {
    std::string name;
    std::optional<ambrix::FormParams> params;
    // Weak, so that the log does not keep a closed popup alive; it must be locked before use.
    std::weak_ptr<Form> form;
};
class RecordingPopup : public Form {
public:
    explicit RecordingPopup(std::shared_ptr<std::vector<Opened>> log) : _log(std::move(log)) {}

protected:
    void formOpened() override {
        // shared_from_this() needs the popup to be owned by a shared_ptr already, which the
        // make_shared in the factory of SetUp provides.
        _log->push_back({formStructure()->name(), formParams(), std::static_pointer_cast<Form>(shared_from_this())});
    }

private:
    std::shared_ptr<std::vector<Opened>> _log;
};

// The advertising side: AdMob has an interstitial loaded, and it ends only when the test
// closes it.
struct ScriptedAdverts : test::AdvertsOn {
    ScriptedAdverts() : test::AdvertsOn("com.vortaline.hulvenor", "1.0.5") {}
    // Does not check that an advert is showing, so a test can also use it to send an answer that
    // comes too late.
    void answerAll() { admob->report(ambrix::MyAdMobExtension::AD_CLOSED); }
};

// Tests set the store's coins and spins before they call openLevel, so that the screen is built on
// those values. Helpers that go through level() need an open level.
class GameLevelFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The advertising side is put in place before the game starts; the readiness check at the
        // end of SetUp then proves that an interstitial is loaded before a test counts on one.
        adverts = std::make_unique<ScriptedAdverts>();
        ASSERT_TRUE(test::startGameHeadless(768, 1364));
        auto& manager = ambrix::AmbrixGameFrameworkFormManager::instance();
        auto classes = game::GameData::forms_classes();
        for (const char* path : {RESULT_CLASS, FARTUNE_CLASS}) {
            // The factory holds its own copy of the log pointer, so a popup built later writes to
            // the same vector the tests read through opened.
            classes.push_back({path, [log = opened] { return std::make_shared<RecordingPopup>(log); }});
        }
        manager.ini(manager.formLayer(), game::GameData::forms(), classes);
        ASSERT_TRUE(ambrix::AmbrixGameFrameworkAddons::instance().interstitial().isReady());
    }

    // A fatal assertion in here returns only from this helper, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void openLevel(const std::string& pack) {
        auto& engine = game::GameEngine::instance();
        engine.setCurrentPackID(pack);
        engine.setCurrentModeID("easy");
        // Starts at 3 so that the 0 expected by the set-up test can only come from a reset while
        // the level opens.
        engine.setCurrentTryIndex(3);
        ASSERT_TRUE(test::waitForTheGate());
        ambrix::AmbrixGameFramework::instance().goToForm("level");
        // The screen may take several frames to appear, so they are pumped one at a time. The cap
        // of 600 turns a screen that never opens into a failed assertion instead of an endless
        // loop.
        for (int pass = 0; pass < 600 && !level(); ++pass) test::pumpFrames(1);
        ASSERT_NE(level(), nullptr);
        ASSERT_NE(level()->game(), nullptr);
    }

    // Searches the open forms afresh at each call, so the result is null both before the level
    // opens and once it has left the list.
    std::shared_ptr<GameLevelForm> level() const {
        for (const auto& form : ambrix::AmbrixGameFrameworkFormManager::instance().openForms()) {
            if (auto found = std::dynamic_pointer_cast<GameLevelForm>(form)) return found;
        }
        return nullptr;
    }

    void step(int count) {
        // Reports finished tiles straight to the round without simulating taps, so the number of
        // steps does not depend on timing or on where tiles are.
        for (int i = 0; i < count; ++i) level()->game()->handlerPianoTileDone(true);
    }
    // The round's report of a lost life, as the round sends it.
    void loseLife(double timer = 1) {
        // The default timer of 1 serves tests that do not look at it; the game-over cases pass 250
        // and expect that number again as the result's second parameter.
        auto round = level()->game();
        round->pause();
        round->dispatchEventWith(game::GameEvents::GAME_CHANGE_PIANO_GAME_OVER, false,
                                 platform::EventData{{game::GameEvents::STEPS, round->currentSteps()},
                                                     {game::GameEvents::TIMER, timer}});
    }
    std::string steps() const { return level()->getFormTextFieldByName("txt_coints")->text(); }
    void closeLast(const std::string& value) {
        // Needs at least one logged opening, because back() on an empty vector is undefined. A
        // popup that is already gone locks to null and fails the test here.
        auto form = opened->back().form.lock();
        ASSERT_NE(form, nullptr);
        form->close(value);
    }
    static double musicFactor() { return ambrix::AmbrixGameFramework::instance().music().currentFactor(); }

    std::shared_ptr<std::vector<Opened>> opened = std::make_shared<std::vector<Opened>>();
    std::unique_ptr<ScriptedAdverts> adverts;
};

// Reads a parameter only if it holds exactly a double. An int or an unsigned value gives -1, which
// no test expects, so a change of the parameter's type shows up as a failure.
double number(const std::any& value) {
    if (const auto* d = std::any_cast<double>(&value)) return *d;
    return -1;
}

TEST_F(GameLevelFormTest, SetUpBindsCountersResetsContinuesAndHostsTheRound) {
    game::GameStore::instance().setCoints(42);
    ASSERT_NO_FATAL_FAILURE(openLevel("2"));
    auto screen = level();
    EXPECT_EQ(game::GameEngine::instance().getCurrentTryIndex(), 0u);
    EXPECT_EQ(screen->getFormTextFieldByName("txt_total_coints")->text(), "42");
    EXPECT_EQ(screen->game()->parent(), screen->gameContainer().get());
    EXPECT_EQ(game::GameEngine::instance().curretnGame(), screen->game());
}

struct ClockCase {
    const char* name;
    const char* pack;
    bool clockShown;
};
class LevelClockTest : public GameLevelFormTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(LevelClockTest, OnlyATimedPackShowsTheClockAndItsIcon) {
    ASSERT_NO_FATAL_FAILURE(openLevel(GetParam().pack));
    EXPECT_EQ(level()->getFormTextFieldByName("txt_clock")->visible(), GetParam().clockShown);
    EXPECT_EQ(level()->getFormImageByName("icon_clock")->visible(), GetParam().clockShown);
}
INSTANTIATE_TEST_SUITE_P(Packs, LevelClockTest,
                         ::testing::Values(ClockCase{"TimedPack1", "1", true}, ClockCase{"ArcadePack2", "2", false},
                                           ClockCase{"TimedPack4", "4", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameLevelFormTest, EveryStepIsShownAndEarnsOneCoinAndTheHintFadesAtTheFirst) {
    game::GameStore::instance().setCoints(10);
    ASSERT_NO_FATAL_FAILURE(openLevel("2"));
    // Starting from 10 coins, three steps must give "3" on the step counter but 13 in the store:
    // one counts the round, the other adds to what was held.
    step(3);
    EXPECT_EQ(steps(), "3");
    EXPECT_EQ(game::GameStore::instance().getCoints(), 13);
    // Held as a shared pointer so that the hint can still be asked for its parent and disposed
    // state after it has left the screen.
    auto help = level()->getFormMovieByName("help");
    ASSERT_NE(help, nullptr);
    level()->game()->dispatchEventWith(game::GameEvents::GAME_PIANO_FIRST_STEP);
    test::pumpFrames(GameLevelForm::HINT_FADE_FRAMES + 2);
    EXPECT_EQ(help->parent(), nullptr);
    EXPECT_TRUE(help->disposed());
}

// The tap hint as drawn: the pixels the hand paints, and the pixels the active row's
// targets paint, each told by drawing the picture again without them.
class LevelHintPicture : public GameLevelFormTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Draws directly instead of pumping the loop; the comparisons rely on nothing but the
    // visibility changes differing between two calls. If the pixels cannot be read, an empty
    // bitmap comes back, and two of those give changed() an empty box.
    static platform::Bitmap drawn() {
        auto& runtime = platform::Runtime::instance();
        runtime.drawFrame();
        return runtime.screen()->canvas().readPixels().value_or(platform::Bitmap{});
    }
    // The box of the pixels that differ between two pictures; empty when none does.
    static platform::Rect changed(const platform::Bitmap& a, const platform::Bitmap& b) {
        // The minimums start past the far edges and the maximums at -1, so the first differing
        // pixel sets all four. With no difference, right stays -1 and the empty box is returned.
        // The bounds are inclusive, hence the added one: columns 10 to 14 give x 10 and width 5.
        int left = a.width, top = a.height, right = -1, bottom = -1;
        for (int y = 0; y < a.height; ++y) {
            for (int x = 0; x < a.width; ++x) {
                if (differs(a, b, x, y)) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
            }
        }
        if (right < 0) return {};
        return {double(left), double(top), double(right - left + 1), double(bottom - top + 1)};
    }
    static bool differs(const platform::Bitmap& a, const platform::Bitmap& b, int x, int y) {
        // Four bytes a pixel, row after row: in a picture 768 wide, x 2 and y 1 start at (768 + 2)
        // * 4 = 3080. The offset comes from the first picture's width and is used in both, so the
        // two must be the same size.
        const std::size_t at = (static_cast<std::size_t>(y) * a.width + x) * 4;
        // Only the three colour bytes count; a difference in alpha alone is not seen.
        for (std::size_t c = 0; c < 3; ++c) {
            if (a.rgba[at + c] != b.rgba[at + c]) return true;
        }
        return false;
    }
};

// Where the layout puts the hand, over column 2 near the bottom, it stood beside the first
// target of the houses, tanks and boats packs: it must be drawn over the target to tap.
TEST_P(LevelHintPicture, TheHandIsDrawnOverTheTargetOfTheActiveRow) {
    ASSERT_NO_FATAL_FAILURE(openLevel(GetParam()));
    ASSERT_TRUE(test::waitForTheGate());
    auto help = level()->getFormMovieByName("help");
    ASSERT_NE(help, nullptr);
    const auto row = level()->game()->piano()->tiles()->acitivatedLine();
    ASSERT_NE(row, nullptr);

    // Three pictures take the layers away one at a time: hand and targets, targets alone, neither.
    // The hand has to go first, or it would cover the very target pixels that the last comparison
    // looks for.
    const platform::Bitmap withHand = drawn();
    help->setVisible(false);
    const platform::Bitmap withoutHand = drawn();
    row->setVisible(false);
    const platform::Bitmap withoutTargets = drawn();
    // With the variable set to a folder, the picture including the hand is saved there, for pack 3
    // as hint3.png. Unset, nothing is written, and the checks below are the same either way.
    if (const char* folder = std::getenv("HULVENOR_TEST_SHOTS")) {
        platform::savePng(withHand, std::string(folder) + "/hint" + GetParam() + ".png");
    }

    const platform::Rect hand = changed(withHand, withoutHand);
    const platform::Rect targets = changed(withoutHand, withoutTargets);
    ASSERT_FALSE(hand.empty()) << "the hand is drawn";
    ASSERT_FALSE(targets.empty()) << "the active row's target is drawn";
    // The middle of the hand's box: x 300 with width 80 gives 340.
    const int x = static_cast<int>(hand.x + hand.width / 2);
    const int y = static_cast<int>(hand.y + hand.height / 2);
    // Asks whether the target paints this very pixel. Being inside the targets' box would prove
    // less, since that box also spans any gap between the pixels that changed.
    EXPECT_TRUE(differs(withoutHand, withoutTargets, x, y))
        << "the hand's centre (" << x << ", " << y << ") is off the target of the active row at y " << row->y()
        << ", drawn in x " << targets.x << ".." << targets.right() << ", y " << targets.y << ".." << targets.bottom();
}
INSTANTIATE_TEST_SUITE_P(Packs, LevelHintPicture, ::testing::Values("1", "2", "3", "4", "5", "6"),
                         [](const auto& info) { return std::string("Pack") + info.param; });

// What follows a game over: the advert (or not), then the wheel or the result.
struct GameOverCase {
    const char* name;
    // In these cases any spins held lead to the wheel and zero leads to the result, whether or not
    // the advert answers.
    std::uint32_t spins;
    // False leaves the advert without an answer, so the screen has to move on by its own time
    // limit.
    bool advertAnswers;
    const char* expectedForm;
};
class LevelGameOverTest : public GameLevelFormTest, public ::testing::WithParamInterface<GameOverCase> {};

TEST_P(LevelGameOverTest, SavesTheScoreOffersAnAdvertThenOpensTheNextScreen) {
    const auto& c = GetParam();
    game::GameStore::instance().setWheelOfFortune(c.spins);
    ASSERT_NO_FATAL_FAILURE(openLevel("2"));
    step(7);
    loseLife(250);
    // Read before a single frame is pumped, so the score must be saved while the event is handled
    // and not after the delay.
    EXPECT_EQ(game::GameStore::instance().getScore("2", "easy"), 7);
    // Stopping one frame short and then adding one pins the advert to the exact frame.
    test::pumpFrames(GameLevelForm::GAME_OVER_DELAY - 1);
    EXPECT_EQ(adverts->shown(), 0) << "the advert waits 60 frames";
    test::pumpFrames(1);
    ASSERT_EQ(adverts->shown(), 1);
    EXPECT_EQ(musicFactor(), 0) << "music is off while the advert shows";
    if (c.advertAnswers) {
        adverts->answerAll();
    } else {
        // The limit is in milliseconds, so the clock is moved instead of pumping frames: one
        // millisecond short nothing may open, and the last one releases the next screen. The cast
        // to a reference throws if the runtime has some other clock.
        test::ManualClock& clock = dynamic_cast<test::ManualClock&>(platform::Runtime::instance().clock());
        clock.advance(GameLevelForm::INTERSTITIAL_ANSWER_CAP_MS - 1);
        test::pumpFrames(2);
        EXPECT_TRUE(opened->empty()) << "still waiting for the advertising side";
        clock.advance(1);
    }
    test::pumpFrames(3);
    EXPECT_GT(musicFactor(), 0);
    ASSERT_EQ(opened->size(), 1u);
    const auto& next = opened->front();
    EXPECT_EQ(next.name, c.expectedForm);
    ASSERT_TRUE(next.params && next.params->size() == 2);
    // Both screens take two parameters with different contents: the result gets the steps and the
    // timer as doubles, the wheel gets false and the string "result".
    if (next.name == "result") {
        EXPECT_EQ(number((*next.params)[0]), 7);
        EXPECT_EQ(number((*next.params)[1]), 250);
    } else {
        EXPECT_EQ(std::any_cast<bool>((*next.params)[0]), false);
        EXPECT_EQ(std::any_cast<std::string>((*next.params)[1]), "result");
    }
    // A late answer from the advertising side changes nothing.
    adverts->answerAll();
    // For the timed-out cases this was the first report of a closed advert, for the others a
    // second one; either way the log must stay at one entry.
    test::pumpFrames(3);
    EXPECT_EQ(opened->size(), 1u);
}
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelGameOverTest,
    ::testing::Values(GameOverCase{"NoSpinsGoesToTheResult", 0, true, "result"},
                      GameOverCase{"SpinsHeldGoToTheWheel", 2, true, "fartune"},
                      GameOverCase{"SilentAdvertSideTimesOutToTheResult", 0, false, "result"},
                      GameOverCase{"SilentAdvertSideTimesOutToTheWheel", 1, false, "fartune"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameLevelFormTest, WheelReturningResultOpensTheResultTwentyFramesLaterWithoutASecondAdvert) {
    game::GameStore::instance().setWheelOfFortune(1);
    ASSERT_NO_FATAL_FAILURE(openLevel("2"));
    step(4);
    loseLife();
    test::pumpFrames(GameLevelForm::GAME_OVER_DELAY);
    adverts->answerAll();
    test::pumpFrames(2);
    ASSERT_EQ(opened->back().name, "fartune");
    closeLast("result");
    // The wait allows for the wheel's own closing fade and the delay of that fade on top of the
    // level's twenty frames, with five to spare.
    test::pumpFrames(GameLevelForm::RESULT_AFTER_WHEEL_DELAY + Form::POPUP_CLOSE_FADE_FRAMES +
                     Form::POPUP_CLOSE_FADE_DELAY + 5);
    ASSERT_EQ(opened->back().name, "result");
    // The four steps scored before the game over must survive the detour through the wheel.
    EXPECT_EQ(number((*opened->back().params)[0]), 4);
    EXPECT_EQ(adverts->shown(), 1);
}

TEST_F(GameLevelFormTest, ContinueKeepsStepsAndCoinsAndASecondGameOverWithinAMinuteShowsNoAdvert) {
    game::GameStore::instance().setCoints(0);
    ASSERT_NO_FATAL_FAILURE(openLevel("2"));
    step(5);
    loseLife();
    test::pumpFrames(GameLevelForm::GAME_OVER_DELAY);
    adverts->answerAll();
    test::pumpFrames(2);
    ASSERT_EQ(opened->back().name, "result");
    closeLast("continue");
    test::pumpFrames(Form::POPUP_CLOSE_FADE_FRAMES + Form::POPUP_CLOSE_FADE_DELAY + 5);
    EXPECT_FALSE(level()->game()->paused());
    // Two steps on top of the earlier five make 7 for both the counter and the coins, so a
    // continue that restarted either would show 2.
    step(2);
    EXPECT_EQ(steps(), "7");
    EXPECT_EQ(game::GameStore::instance().getCoints(), 7);

    // Half a minute keeps the second game over inside the sixty seconds. With no advert there is
    // no answer to wait for, so the result is due soon after the delay.
    dynamic_cast<test::ManualClock&>(platform::Runtime::instance().clock()).advance(30000);
    loseLife();
    test::pumpFrames(GameLevelForm::GAME_OVER_DELAY + 2);
    EXPECT_EQ(adverts->shown(), 1) << "no second advert within 60 s";
    ASSERT_EQ(opened->size(), 2u);
    EXPECT_EQ(number((*opened->back().params)[0]), 7);
}

TEST_F(GameLevelFormTest, ClosedScreenDisposesTheRoundAndItsPendingGameOverDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(openLevel("2"));
    // Held weakly so that the test does not keep the round alive itself; at the end a freed round
    // and a disposed one both pass.
    std::weak_ptr<game::Game> round = level()->game();
    loseLife();
    level()->close();
    // Runs past the frame on which the advert would have been shown, had the level stayed open.
    test::pumpFrames(GameLevelForm::GAME_OVER_DELAY + 5);
    EXPECT_EQ(adverts->shown(), 0);
    EXPECT_TRUE(opened->empty());
    auto stillThere = round.lock();
    EXPECT_TRUE(!stillThere || stillThere->disposed());
}

}  // namespace
