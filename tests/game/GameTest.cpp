/*
 * Plays whole game rounds by pumping frames and sending field events, then checks speed, timer,
 * clock text, sounds, melody notes and game-over reports. RoundHarness selects the pack and mode
 * on the engine, creates the round, puts it on a stage and records what it reports. The GameTest
 * fixture pairs that harness with a world whose field has no layers, so its tests send row events
 * straight to the round's piano. The GameOnField tests build a field with real rows and measure
 * how far these move. The world must be up before prepare() runs, and prepare() before a round is
 * made.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/media/AmbrixGameFrameworkSound.hpp"
#include "game/GameEngine.hpp"
#include "game/GameStore.hpp"
#include "game/games/Game.hpp"
#include "game/games/GameEvents.hpp"
#include "game/games/midi/GameMidiManager.hpp"
#include "game/games/midi/MelodyData.hpp"
#include "game/games/piano/GamePiano.hpp"
#include "game/games/piano/GameTile.hpp"
#include "game/games/piano/GameTiles.hpp"
#include "game/games/piano/GameTilesLine.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/Renderer.hpp"
#include "platform/pyrel/TextField.hpp"
#include "tests/framework/extensions/ScriptedExtensions.hpp"
#include "tests/game/PlayWorld.hpp"
#include "tests/game/piano/FieldLayersWorld.hpp"
#include "tests/game/piano/PlayFieldFixture.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/ManualClock.hpp"

using game::Game;
using game::GameEngine;
namespace Events = game::GameEvents;

namespace {

// Every world here registers these names, and the tests compare the list of sounds played against
// them, so a renamed sound has to change in both places.
const std::vector<std::string> SOUNDS{"AssetTikTak",     "AssetAlert",         "AssetMiss",        "AssetBonusSlow",
                                      "AssetBonusFarthune", "AssetRotateScreen", "AssetBoom",        "AssetAddCrystals",
                                      "AssetMinusCrystals", "AssetStompadon1",   "AssetStompadon2",  "AssetStompadon3",
                                      "AssetStompadon4",  "AssetStompadon5"};

using Notes = std::vector<std::string>;

// What a round tells its host, in order.
struct Reports {
    std::vector<std::uint32_t> steps;
    int firstSteps = 0;
    std::vector<std::pair<std::uint32_t, double>> overs;
    // Kept with the records they fill. The listeners capture this object's address, so it has to
    // stay in place for as long as a round can still dispatch; assigning a new harness over the
    // old one keeps that address.
    std::vector<platform::Subscription> tokens;

    void listen(Game& round) {
        tokens.push_back(round.addEventListener(Events::GAME_STEPS, [this](const platform::Event& event) {
            // A report without a step count is recorded as 999, so it fails a comparison instead
            // of passing as zero steps. The timer uses -1 in the same way.
            steps.push_back(event.record().get<std::uint32_t>(Events::STEPS).value_or(999));
        }));
        tokens.push_back(round.addEventListener(Events::GAME_PIANO_FIRST_STEP, [this](const platform::Event&) { ++firstSteps; }));
        tokens.push_back(round.addEventListener(Events::GAME_CHANGE_PIANO_GAME_OVER, [this](const platform::Event& event) {
            overs.emplace_back(event.record().get<std::uint32_t>(Events::STEPS).value_or(999),
                               event.record().get<double>(Events::TIMER).value_or(-1));
        }));
    }
};

// What every round runs on: a vibrator, a melody whose notes are recorded, the clock text
// of the host and the round's reports.
class RoundHarness {
public:
    RoundHarness() : _melodies(game::MelodyData::embedded()) {}

    // Call once the world is up.
    void prepare() {
        vibration = test::registerStandIn<test::ScriptedVibration>();
        auto& midi = game::GameMidiManager::instance();
        midi.initSound(game::GameMidiManager::MELODI_01);
        midi.setNotePlayer([this](const std::string& name) { notes.push_back(name); });
    }

    // Game::create() receives only the clock text, so pack and mode must already be set on the
    // engine. The listeners are attached after the round joins its parent, so anything dispatched
    // while it is being added is not recorded.
    std::shared_ptr<Game> round(const std::string& pack, const std::string& mode, pyrel::DisplayObjectContainer& parent) {
        auto& engine = GameEngine::instance();
        engine.setCurrentPackID(pack);
        engine.setCurrentModeID(mode);
        auto made = Game::create(clock);
        parent.addChild(made);
        reports.listen(*made);
        return made;
    }

    static std::shared_ptr<game::GamePiano> piano(const Game& round) {
        // Relies on the piano being the round's child 0. Any other type there gives null, which
        // send() would dereference.
        return std::dynamic_pointer_cast<game::GamePiano>(round.childAt(0));
    }
    // Dispatches on the piano as if the field had raised the event, so a test can complete or fail
    // a row without a tile being tapped.
    static void send(const Game& round, const char* type, platform::EventData data = {}) {
        piano(round)->dispatchEventWith(type, false, std::move(data));
    }

    // The notes of the first `count` steps of the melody.
    Notes steps(std::size_t count) const {
        // A step may hold several notes, so the result can be longer than `count`. Asking for more
        // steps than the melody has throws from at().
        Notes names;
        for (std::size_t i = 0; i < count; ++i)
            for (const auto& note : _melodies.at(game::GameMidiManager::MELODI_01).at(i))
                names.push_back(game::GameMidiManager::soundName(note));
        return names;
    }

    std::shared_ptr<test::ScriptedVibration> vibration;
    // The text starts as "--", so a test that still finds "--" at the end shows that the round put
    // no time on the clock.
    std::shared_ptr<pyrel::TextField> clock = std::make_shared<pyrel::TextField>(200, 50, "--");
    Notes notes;
    Reports reports;

private:
    game::MelodyTable _melodies;
};

pyrel::Stage& gpuStage() { return ambrix::AmbrixGameFrameworkAddons::instance().pyrel()->stage(); }
void frames(std::uint64_t count) { test::pumpFrames(count); }

// Rounds on a field without layers (the play-field store is missing), so nothing but the
// round's own clocks and the events sent on the field move it.
class GameTest : public testing::Test {
protected:
    GameTest() { harness.prepare(); }

    std::shared_ptr<Game> start(const std::string& pack, const std::string& mode = "easy") {
        return harness.round(pack, mode, gpuStage());
    }
    // Throws the world away and starts a new one at `frameRate`.
    void restart(double frameRate = 60) {
        // The old harness goes first, then the old world, then the singletons. The frame rate is
        // set after the reset and before the new world, so the next round is created at that rate.
        // prepare() comes last because it registers the vibrator and the note player with the new
        // world's singletons.
        harness = RoundHarness();
        world.reset();
        platform::Singletons::resetAll();
        platform::Runtime::instance().nativeStage().setFrameRate(frameRate);
        world = std::make_unique<test::PlayWorld>(SOUNDS);
        harness.prepare();
    }

    // Declared before the harness because members are built in this order: the world is already up
    // when the constructor body calls prepare(), and it outlives the harness on the way down.
    std::unique_ptr<test::PlayWorld> world = std::make_unique<test::PlayWorld>(SOUNDS);
    RoundHarness harness;
};

}  // namespace

TEST_F(GameTest, ARoundNeverTouchedNeverMovesTicksOrEnds) {
    struct Case {
        const char* pack;
        const char* clock;
    };
    // Pack "1" shows its full minute before play starts, while pack "2" leaves the clock text
    // alone. The 3000 frames are 50 seconds at 60 frames a second.
    for (const auto& c : {Case{"1", "01:00"}, Case{"2", "--"}}) {
        SCOPED_TRACE(c.pack);
        restart();
        auto round = start(c.pack);
        frames(3000);
        EXPECT_FALSE(round->activated());
        EXPECT_EQ(round->speed(), 0);
        // The timer starts at 1, not 0, which is why the arcade totals in the other tests are one
        // more than the frames played.
        EXPECT_EQ(round->timer(), 1);
        EXPECT_EQ(harness.clock->text(), c.clock);
        EXPECT_TRUE(test::PlayWorld::sounds().empty());
        EXPECT_EQ(harness.reports.firstSteps, 0);
        EXPECT_TRUE(harness.reports.overs.empty());
        EXPECT_EQ(GameEngine::instance().curretnGame(), round);
    }
}

TEST_F(GameTest, TheScheduleStartsAtTheFirstRowAndFollowsTheSecondsOfActivePlay) {
    // Pack "2", easy: key "0" is 6 over 1 s, keys "1" to "9" are missing, key "10" is 7 over 2 s.
    // Each key that applies roars once, its number drawn from the random source.
    auto random = std::make_unique<test::QueuedRandom>();
    // One number for each key that applies: 0.0 picks the first of the five roars for key "0" and
    // 0.99 the last for key "10". A missing key that drew a number would upset this order.
    random->push({0.0, 0.99});
    platform::Runtime::instance().setRandom(std::move(random));
    auto roar = [] {
        const auto* effect = ambrix::AmbrixGameFrameworkSound::instance().effect(Game::STOMPADON_CHANNEL);
        return effect ? effect->params.name_class : std::string();
    };
    auto round = start("2");
    // The first completed row activates the round, applies key "0" and reports the first step. The
    // second completed row must not report it again.
    RoundHarness::send(*round, Events::GAME_PIANO_LINE_DONE);
    EXPECT_TRUE(round->activated());
    EXPECT_EQ(harness.reports.firstSteps, 1);
    EXPECT_EQ(roar(), "AssetStompadon1");
    RoundHarness::send(*round, Events::GAME_PIANO_LINE_DONE);
    EXPECT_EQ(harness.reports.firstSteps, 1);

    // Key "0" takes one second to reach its speed, which is 60 frames: halfway the speed lies
    // strictly between 0 and 6, and after the other 30 frames it is exactly 6.
    frames(30);
    EXPECT_GT(round->speed(), 0);
    EXPECT_LT(round->speed(), 6);
    frames(30);
    EXPECT_EQ(round->speed(), 6);
    // 30 + 30 + 539 makes 599 frames, one short of the ten seconds at which key "10" applies.
    frames(539);  // the missing keys keep the speed
    EXPECT_EQ(round->speed(), 6);
    EXPECT_EQ(roar(), "AssetStompadon1");
    frames(1);  // ten seconds
    EXPECT_EQ(roar(), "AssetStompadon5");
    // The roar comes on frame 600 itself; the climb from 6 towards 7 is looked for one frame
    // later.
    frames(1);
    EXPECT_GT(round->speed(), 6);
}

TEST_F(GameTest, AContinueAppliesTheNextKeyAtOnceAndTheClocksStandStillWhileTheRoundIsOver) {
    auto round = start("2");
    RoundHarness::send(*round, Events::GAME_PIANO_LINE_DONE);
    frames(570);  // keys "0" to "9" consumed, "10" is next
    RoundHarness::send(*round, Events::GAME_PIANO_LINE_WRONG);
    ASSERT_EQ(harness.reports.overs.size(), 1u);
    // The timer's starting 1 plus 570 frames of play.
    EXPECT_EQ(harness.reports.overs[0].second, 571);
    EXPECT_TRUE(round->paused());
    // Ten more seconds would carry a running schedule past key "10". Speed and timer staying at 6
    // and 571 show that both clocks stop while the round is over.
    frames(600);
    EXPECT_EQ(round->speed(), 6);
    EXPECT_EQ(round->timer(), 571);

    std::size_t booms = test::PlayWorld::count("AssetBoom");
    // Cleared so that the comparison covers just what the continue plays. It equals the melody's
    // first step, so the melody had not advanced before.
    harness.notes.clear();
    round->continueGame();
    EXPECT_FALSE(round->paused());
    EXPECT_EQ(test::PlayWorld::count("AssetBoom"), booms + 1);  // the field is crushed
    EXPECT_EQ(harness.notes, harness.steps(1));
    EXPECT_EQ(harness.vibration->vibrations, std::vector<std::uint32_t>{500});
    // Only 571 frames have been played, and key "10" would normally wait for frame 600. The speed
    // rising now shows that the continue brought it forward.
    frames(1);
    EXPECT_GT(round->speed(), 6);
    EXPECT_EQ(round->timer(), 572);
}

TEST_F(GameTest, EachLifeEndsInOneGameOverReport) {
    struct Case {
        const char* name;
        const char* pack;
        const char* mode;
        std::function<void(Game&)> play;
        std::uint32_t steps;
        // The timer value in the game-over report. The cases expect 1 for a classic wrong tap, 0
        // when classic time runs out, and 1 plus the frames played in arcade rounds.
        double timer;
        std::size_t misses;
        const char* clock;
    };
    // Counts good taps directly on the round, without touching a tile. The cases below capture
    // this lambda by reference, which holds because they run inside the same test body.
    auto good = [](Game& round, int taps) {
        for (int i = 0; i < taps; ++i) round.handlerPianoTileDone(true);
    };
    // The first case fails a row before any was completed: the round still ends and reports, with
    // no steps and the timer at its starting 1.
    const std::vector<Case> cases{
        {"idle wrong tap", "2", "easy", [](Game& round) { RoundHarness::send(round, Events::GAME_PIANO_LINE_WRONG); }, 0, 1, 1, "--"},
        {"classic wrong tap", "1", "easy",
         [&](Game& round) {
             RoundHarness::send(round, Events::GAME_PIANO_LINE_DONE);
             good(round, 3);
             // Two seconds of the minute are used up, so the clock stops at 00:58.
             frames(120);
             RoundHarness::send(round, Events::GAME_PIANO_LINE_WRONG);
         },
         3, 1, 1, "00:58"},
        {"classic time-out", "1", "hard",
         [&](Game& round) {
             RoundHarness::send(round, Events::GAME_PIANO_LINE_DONE);
             good(round, 2);
             // The hard mode of this pack lasts 30 seconds, so these frames use up all of it.
             // Running out of time ends the round without the miss sound, hence zero misses.
             frames(30 * 60);
         },
         2, 0, 0, "00:00"},
        {"arcade row out of the screen", "2", "easy",
         [](Game& round) {
             RoundHarness::send(round, Events::GAME_PIANO_LINE_DONE);
             frames(120);
             RoundHarness::send(round, Events::GAME_PIANO_LINE_OUT_OF_SCREEN, {{Events::DY, 40.0}});
         },
         0, 121, 1, "--"},
        {"second wrong row of the same life", "2", "easy",
         [](Game& round) {
             RoundHarness::send(round, Events::GAME_PIANO_LINE_DONE);
             frames(60);
             // Three failing rows arrive in a row; the first ends the life, and the other two must
             // add neither a report nor a miss sound.
             RoundHarness::send(round, Events::GAME_PIANO_LINE_WRONG);
             RoundHarness::send(round, Events::GAME_PIANO_LINE_OUT_OF_SCREEN, {{Events::DY, 40.0}});
             RoundHarness::send(round, Events::GAME_PIANO_LINE_WRONG);
         },
         0, 61, 1, "--"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        auto round = start(c.pack, c.mode);
        c.play(*round);
        ASSERT_EQ(harness.reports.overs.size(), 1u);
        EXPECT_EQ(harness.reports.overs[0], std::make_pair(c.steps, c.timer));
        EXPECT_TRUE(round->paused());
        EXPECT_EQ(test::PlayWorld::count("AssetMiss"), c.misses);
        EXPECT_EQ(harness.clock->text(), c.clock);
        // Two more seconds make sure that nothing left running in the finished round sends a
        // second report.
        frames(120);
        EXPECT_EQ(harness.reports.overs.size(), 1u);
    }
}

TEST_F(GameTest, TheLastFiveSecondsTickAndZeroSoundsTheAlertOnce) {
    auto round = start("1", "hard");
    RoundHarness::send(*round, Events::GAME_PIANO_LINE_DONE);
    // After 24 of the 30 seconds the clock shows 00:06, the last value that must pass without a
    // tick.
    frames(24 * 60);
    EXPECT_EQ(harness.clock->text(), "00:06");
    EXPECT_EQ(test::PlayWorld::count("AssetTikTak"), 0u);
    frames(6 * 60);
    // Five ticks for the seconds 5 to 1, then the alert at zero. Comparing the whole list also
    // rules out any other sound, such as a miss.
    EXPECT_EQ(test::PlayWorld::sounds(), (std::vector<std::string>{"AssetTikTak", "AssetTikTak", "AssetTikTak",
                                                                   "AssetTikTak", "AssetTikTak", "AssetAlert"}));
}

TEST_F(GameTest, TheArcadeTimerCountsSixtiethsOfASecondOfActivePlayAtAnyFrameRate) {
    struct Case {
        double rate;
        std::uint64_t frames;
    };
    // Each case is two seconds long: 120, 60 and 240 frames. All must report 1 + 120 sixtieths, so
    // a frame adds 2 at rate 30 and 0.5 at rate 120.
    for (const auto& c : {Case{60, 120}, Case{30, 60}, Case{120, 240}}) {
        SCOPED_TRACE(c.rate);
        restart(c.rate);
        auto round = start("2");
        RoundHarness::send(*round, Events::GAME_PIANO_LINE_DONE);
        frames(c.frames);
        RoundHarness::send(*round, Events::GAME_PIANO_LINE_WRONG);
        ASSERT_EQ(harness.reports.overs.size(), 1u);
        EXPECT_DOUBLE_EQ(harness.reports.overs[0].second, 121);
    }
}

TEST_F(GameTest, ARoundMadeAtFrameRateZeroCountsAsAtSixty) {
    auto& stage = platform::Runtime::instance().nativeStage();
    stage.setFrameRate(0);
    auto round = start("2");
    RoundHarness::send(*round, Events::GAME_PIANO_LINE_DONE);
    // At rate 0 the schedule's change and the slow-down have no frames to run over.
    EXPECT_EQ(round->speed(), 6);
    round->handlerPianoBonusDone(Game::BONUS_SLOW);
    EXPECT_EQ(round->speedKof(), 1);
    stage.setFrameRate(60);
    // The round was made at rate 0, yet each of these frames adds one sixtieth, as for a round
    // made at 60: 1 + 60 gives the 61 expected below.
    frames(60);
    RoundHarness::send(*round, Events::GAME_PIANO_LINE_OUT_OF_SCREEN, {{Events::DY, 40.0}});
    ASSERT_EQ(harness.reports.overs.size(), 1u);
    EXPECT_EQ(harness.reports.overs[0].second, 61);
    EXPECT_EQ(round->getSpeed(), 6);
}

TEST_F(GameTest, TheSlowDownHalvesTheScrollForTwoSecondsAndRestartsFromFullSpeed) {
    auto round = start("2");
    RoundHarness::send(*round, Events::GAME_PIANO_LINE_DONE);
    // Lets the schedule reach speed 6 first, so that the halved scroll below is exactly 3.
    frames(60);
    round->handlerPianoBonusDone(Game::BONUS_SLOW);
    EXPECT_EQ(test::PlayWorld::count("AssetBonusSlow"), 1u);
    EXPECT_EQ(round->speedKof(), 1);
    // The factor falls from 1 to 0.5 over 60 frames, holds for 120 and climbs back over 300. The
    // checks sit on both sides of each boundary: 1 + 298 + 1 frames make up the climb.
    frames(60);
    EXPECT_EQ(round->speedKof(), 0.5);
    EXPECT_EQ(round->getSpeed(), 3);
    frames(120);
    EXPECT_EQ(round->speedKof(), 0.5);
    frames(1);
    EXPECT_GT(round->speedKof(), 0.5);
    frames(298);
    EXPECT_LT(round->speedKof(), 1);
    frames(1);
    EXPECT_EQ(round->speedKof(), 1);

    // A second slow-down within the first jumps back to full speed and halves it anew.
    round->handlerPianoBonusDone(Game::BONUS_SLOW);
    // 60 frames of falling and 40 of holding, so the second bonus arrives while the factor is 0.5.
    // It returns to 1 at once and needs the full 60 frames to fall again.
    frames(100);
    round->handlerPianoBonusDone(Game::BONUS_SLOW);
    EXPECT_EQ(round->speedKof(), 1);
    frames(59);
    EXPECT_GT(round->speedKof(), 0.5);
    frames(1);
    EXPECT_EQ(round->speedKof(), 0.5);
}

TEST_F(GameTest, BonusesApplyTheirEffects) {
    struct Case {
        double bonus;
        const char* sound;
        double crystalGain;
        std::uint32_t spinGain;
        std::size_t vibrations;
        std::size_t melodySteps;
    };
    // The bomb alone vibrates and plays a melody step. The last two rows are a number that matches
    // no bonus and a fraction; both must pass without sound or effect.
    const std::vector<Case> cases{{Game::BONUS_SLOW, "AssetBonusSlow", 0, 0, 0, 0},
                                  {Game::BONUS_BOMB, "AssetBoom", 0, 0, 1, 1},
                                  {Game::BONUS_CRYSTALS, "AssetAddCrystals", 25, 0, 0, 0},
                                  {Game::BONUS_ROTATE, "AssetRotateScreen", 0, 0, 0, 0},
                                  {Game::BONUS_WHEEL, "AssetBonusFarthune", 0, 1, 0, 0},
                                  {7, nullptr, 0, 0, 0, 0},
                                  {2.5, nullptr, 0, 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bonus);
        restart();
        auto round = start("2");
        auto& store = game::GameStore::instance();
        double crystals = store.getCrystals();
        std::uint32_t spins = store.getWheelOfFortune();
        // No row has been completed yet, so these effects do not depend on the round being under
        // way.
        round->handlerPianoBonusDone(c.bonus);
        auto sounds = test::PlayWorld::sounds();
        EXPECT_EQ(sounds, c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
        EXPECT_EQ(store.getCrystals(), crystals + c.crystalGain);
        EXPECT_EQ(store.getWheelOfFortune(), spins + c.spinGain);
        EXPECT_EQ(harness.vibration->vibrations.size(), c.vibrations);
        EXPECT_EQ(harness.notes, harness.steps(c.melodySteps));
        EXPECT_TRUE(harness.reports.steps.empty());  // the tile's own good tap counts the step
    }
}

TEST_F(GameTest, TurnsSlowTheScrollWhileTheyRunAndRowsRunningDownAnUpturnedFieldRunSlower) {
    // Pack "3" turns itself every 30 seconds.
    auto round = start("3");
    RoundHarness::send(*round, Events::GAME_PIANO_LINE_DONE);
    // One frame short of 30 seconds, so the scroll is still at its normal factor; the next frame
    // starts the turn.
    frames(30 * 60 - 1);
    EXPECT_EQ(round->rotationFlag(), 1);
    frames(1);
    EXPECT_EQ(round->rotationFlag(), Game::ROTATION_FLAG);
    EXPECT_EQ(test::PlayWorld::count("AssetRotateScreen"), 1u);
    // The speed is reduced by the turn factor alone here, so the slower factor for an upturned
    // field has not set in yet. It shows once the turn is over.
    EXPECT_DOUBLE_EQ(round->getSpeed(), round->speed() * Game::ROTATION_FLAG);
    // The turn's 60 updates begin in the frame after the tick that started it.
    frames(59);
    EXPECT_EQ(round->rotationFlag(), Game::ROTATION_FLAG);
    frames(1);
    EXPECT_EQ(round->rotationFlag(), 1);
    EXPECT_EQ(round->slowForBackKof(), Game::SLOW_FOR_BACK);

    // A second turn brings the field upright again, so the factor for rows running down an
    // upturned field returns to 1.
    round->handlerPianoBonusDone(Game::BONUS_ROTATE);
    EXPECT_EQ(round->rotationFlag(), Game::ROTATION_FLAG);
    frames(60);
    EXPECT_EQ(round->rotationFlag(), 1);
    EXPECT_EQ(round->slowForBackKof(), 1);
}

TEST_F(GameTest, DisposeClearsTheCurrentRoundAndNothingOfItRunsAfterwards) {
    auto round = start("2");
    RoundHarness::send(*round, Events::GAME_PIANO_LINE_DONE);
    frames(30);
    // The slow-down, the pull-back and the running clocks are all unfinished when the round is
    // disposed, so each has a chance to act afterwards if it is not stopped.
    round->handlerPianoBonusDone(Game::BONUS_SLOW);
    RoundHarness::send(*round, Events::GAME_PIANO_LINE_OUT_OF_SCREEN, {{Events::DY, 40.0}});  // its pull-back is pending
    ASSERT_EQ(harness.reports.overs.size(), 1u);
    round->continueGame();  // the clocks run again

    round->dispose();
    EXPECT_EQ(GameEngine::instance().curretnGame(), nullptr);
    EXPECT_EQ(round->numChildren(), 0u);
    round->removeFromParent();
    // Once the stage and this test have let go, the weak pointer expires only if no timer,
    // animation or listener still owns the round.
    std::weak_ptr<Game> gone = round;
    round.reset();
    std::size_t sounds = test::PlayWorld::sounds().size();
    frames(600);
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(test::PlayWorld::sounds().size(), sounds);
    EXPECT_EQ(harness.reports.overs.size(), 1u);

    // Disposing an older round leaves a newer one registered.
    auto older = start("2");
    auto newer = start("2");
    older->dispose();
    EXPECT_EQ(GameEngine::instance().curretnGame(), newer);
}

// Rounds on a real field: rows made from the pack, taps through the display list.
namespace {

// Positions come in the order of the row array, and movedBy() pairs two such lists by index. A row
// that jumps to the far end therefore counts as not moved by `dy`.
std::vector<double> rowsY(const Game& round) {
    std::vector<double> ys;
    for (const auto& row : RoundHarness::piano(round)->tiles()->tilesLineArray()) ys.push_back(row->y());
    return ys;
}

// How many rows moved by exactly `dy`.
std::size_t movedBy(const std::vector<double>& before, const std::vector<double>& after, double dy) {
    std::size_t moved = 0;
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
        if (std::abs(after[i] - before[i] - dy) < 1e-9) ++moved;
    return moved;
}

}  // namespace

TEST(GameOnField, RowsStandStillUntilTheFirstRowThenAClassicRoundAdvancesOneRowPerRow) {
    RoundHarness harness;
    test::PlayFieldFixture field("1");
    // This field comes without the sound list that GameTest hands to its world, so the sounds are
    // registered here, before the round is made.
    test::PlayWorld::registerSounds(SOUNDS);
    harness.prepare();
    auto round = harness.round("1", "easy", gpuStage());
    ASSERT_NE(RoundHarness::piano(*round)->tiles(), nullptr);
    auto before = rowsY(*round);
    frames(600);
    EXPECT_EQ(rowsY(*round), before);

    RoundHarness::send(*round, Events::GAME_PIANO_LINE_DONE);
    // The advance by one row, 1024 / 4 = 256, takes five frames: after four no row has covered the
    // full height, and the fifth completes it.
    frames(4);
    EXPECT_EQ(movedBy(before, rowsY(*round), 1024.0 / 4), 0u);
    frames(1);
    // Every row moved one row height down, but one that may have been recycled to the far end.
    EXPECT_GE(movedBy(before, rowsY(*round), 1024.0 / 4), before.size() - 1);
}

TEST(GameOnField, APullBackBookedAtFrameRateZeroMovesTheRowsOnceFramesResume) {
    RoundHarness harness;
    test::PlayFieldFixture field("2");
    test::PlayWorld::registerSounds(SOUNDS);
    harness.prepare();
    auto round = harness.round("2", "easy", gpuStage());
    ASSERT_NE(RoundHarness::piano(*round)->tiles(), nullptr);
    auto before = rowsY(*round);
    auto& stage = platform::Runtime::instance().nativeStage();
    stage.setFrameRate(0);
    RoundHarness::send(*round, Events::GAME_PIANO_LINE_OUT_OF_SCREEN, {{Events::DY, -40.0}});
    ASSERT_EQ(harness.reports.overs.size(), 1u);
    // At rate 0 the pull-back stays booked and the rows keep their places, though frames are
    // pumped. With the rate back at 60 it has to finish within 30 frames, each row having moved by
    // exactly -40.
    frames(3);
    EXPECT_EQ(rowsY(*round), before);
    stage.setFrameRate(60);
    frames(30);
    EXPECT_EQ(movedBy(before, rowsY(*round), -40), before.size());
}

TEST(GameOnField, ABombTapSoundsOneMelodyStepAndCountsOneStep) {
    RoundHarness harness;
    test::PlayFieldFixture field("2");
    test::PlayWorld::registerSounds(SOUNDS);
    // Installed before the round exists so that the test decides how much time passes between
    // melody steps.
    auto& clock = test::installManualClock();
    harness.prepare();
    auto round = harness.round("2", "easy", *field.stage);
    auto tiles = RoundHarness::piano(*round)->tiles();
    ASSERT_NE(tiles, nullptr);
    auto bomb = tiles->tilesLineArray().front()->tilesArray().front();
    // Turns an ordinary tile into a bomb, so the test does not depend on what the pack laid out.
    // The rectangle is read after the change and tapped in its middle.
    bomb->update(test::PlayFieldFixture::kind("bomb"));
    auto centre = bomb->getBounds(nullptr);

    clock.advance(1000);
    field.tap(centre.x + centre.width / 2, centre.y + centre.height / 2);
    // The bomb's effect and the good tap each call for a melody step at the same clock time, and
    // just one may sound. Moving the clock on by GUARD_MS lets the next good tap play the second
    // step.
    EXPECT_EQ(harness.notes, harness.steps(1));
    EXPECT_EQ(harness.reports.steps, std::vector<std::uint32_t>{1});
    EXPECT_EQ(harness.vibration->vibrations.size(), 1u);
    EXPECT_EQ(test::PlayWorld::count("AssetBoom"), 1u);

    clock.advance(game::GameMidiManager::GUARD_MS);
    round->handlerPianoTileDone(true);
    EXPECT_EQ(harness.notes, harness.steps(2));
}
