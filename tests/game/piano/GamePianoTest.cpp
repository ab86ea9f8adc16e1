/*
 * Checks the piano field, which stacks background, decorations and rows, passes shifts down to
 * them, and turns, shakes and crashes as a whole. Turn reports are heard on the framework's shared
 * bus, while the rows' reports are heard on the field itself. Turns and shakes advance only as
 * frames are pumped, so the tests stop one frame short of an end and then step over it. The last
 * tests dispose or release a field in mid-motion, or build it without art, and expect no late
 * reports and no failure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <string>
#include <vector>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/media/AmbrixGameFrameworkSound.hpp"
#include "game/GameEngine.hpp"
#include "game/games/GameEvents.hpp"
#include "game/games/piano/GameBg.hpp"
#include "game/games/piano/GameBgElements.hpp"
#include "game/games/piano/GamePiano.hpp"
#include "game/games/piano/GameTiles.hpp"
#include "platform/tween/Tweener.hpp"
#include "tests/game/piano/FieldLayersWorld.hpp"
#include "tests/support/TraceCapture.hpp"

using game::GamePiano;
namespace Events = game::GameEvents;

namespace {

// Compared with EXPECT_EQ, so a finished turn must land on exactly this double, not merely near
// it.
constexpr double PI = std::numbers::pi;

// The first pack's tile art, so that the rows can be made.
std::vector<test::FieldRegion> tileArt() {
    // Without these regions the rows cannot be made and tiles() would be null, which make()
    // reports as a failure.
    return {{"p1_tile_no", 10, 10},
            {"p1_skin_house_a_0001", 10, 10},
            {"p1_skin_house_b_0001", 10, 10},
            {"p1_skin_house_c_0001", 10, 10}};
}

// Records the turn reports from the bus in the order they arrive. busEvents is declared after
// heard, so the subscriptions are destroyed before the vector their handlers write to, and world
// outlives both.
class GamePianoTest : public testing::Test {
protected:
    GamePianoTest() : world(tileArt()) {
        auto& core = ambrix::AmbrixGameFramework::instance();
        for (const char* type : {Events::GAME_PIANO_ROTATION_START, Events::GAME_PIANO_ROTATION_STOP})
            busEvents.push_back(
                core.addEventListener(type, [this](const platform::Event& e) { heard.push_back(e.type); }));
    }

    // The checks are EXPECTs because ASSERT cannot be used in a function that returns a value. A
    // missing layer is therefore recorded, but the field is returned all the same.
    std::shared_ptr<GamePiano> make(bool direction = true) {
        auto piano = std::make_shared<GamePiano>(direction);
        EXPECT_NE(piano->bg(), nullptr);
        EXPECT_NE(piano->bgElements(), nullptr);
        EXPECT_NE(piano->tiles(), nullptr);
        return piano;
    }
    std::size_t count(const std::string& type) const {
        return static_cast<std::size_t>(std::count(heard.begin(), heard.end(), type));
    }
    // Counts the entries the sound singleton holds, not the moments of playing. The crash test
    // expects 2 after a gap of 20 frames, so an entry has to stay listed at least that long.
    static std::size_t booms() {
        const auto& effects = ambrix::AmbrixGameFrameworkSound::instance().effects();
        return static_cast<std::size_t>(std::count_if(effects.begin(), effects.end(), [](const auto& entry) {
            return entry.second->params.name_class == "AssetBoom";
        }));
    }
    // Asks for any tween on the field, so the tests read true as a shake only where no turn is
    // running.
    static bool shaking(const GamePiano& piano) { return tween::Tweener::instance().isTweening(&piano); }
    // Position equal to pivot is the field's rest state: the pivot then falls on the screen's
    // centre at any rotation. The comparison is exact, so a shake may leave no rounding residue.
    static bool onPivot(const GamePiano& piano) { return piano.x() == piano.pivotX() && piano.y() == piano.pivotY(); }

    test::FieldLayersWorld world;
    std::vector<std::string> heard;
    std::vector<platform::Subscription> busEvents;
};

}  // namespace

TEST_F(GamePianoTest, StacksItsLayersAboutTheScreenCentreAndHandsShiftsDown) {
    auto piano = make();
    ASSERT_EQ(piano->numChildren(), 3u);
    // Later children lie above earlier ones, so the order runs from the background at the back to
    // the rows in front.
    EXPECT_EQ(piano->childAt(0), piano->bg());
    EXPECT_EQ(piano->childAt(1), piano->bgElements());
    EXPECT_EQ(piano->childAt(2), piano->tiles());
    EXPECT_EQ(piano->pivotX(), 384);
    EXPECT_EQ(piano->pivotY(), 682);
    EXPECT_TRUE(onPivot(*piano));
    // Upright, the field's coordinates are the screen's.
    const auto screen = piano->transformationMatrix().apply(100, 200);
    EXPECT_DOUBLE_EQ(screen.x, 100);
    EXPECT_DOUBLE_EQ(screen.y, 200);

    // The first pack's background layers follow half of each shift, the rows all of it.
    const auto row = piano->tiles()->tilesLineArray().front();
    const double rowY = row->y();
    const double decorationY = piano->bgElements()->bg()[0]->y();
    // The decoration starts at y 0 or lower on the screen, so moving it up by 5 cannot wrap it and
    // the plain difference holds.
    piano->updateSpeed(-10);
    EXPECT_EQ(piano->bg()->currentY(), -5);
    EXPECT_DOUBLE_EQ(piano->bgElements()->bg()[0]->y(), decorationY - 5);
    EXPECT_DOUBLE_EQ(row->y(), rowY - 10);
}

TEST_F(GamePianoTest, SendsTheRowsReportsOnAsItsOwn) {
    auto piano = make();
    std::vector<std::string> got;
    std::vector<double> dys;
    std::vector<platform::Subscription> listening;
    for (const char* type :
         {Events::GAME_PIANO_LINE_DONE, Events::GAME_PIANO_LINE_WRONG, Events::GAME_PIANO_LINE_OUT_OF_SCREEN})
        listening.push_back(piano->addEventListener(type, [&](const platform::Event& e) {
            got.push_back(e.type);
            // Only the out-of-screen report below carries a DY, so the single entry expected in
            // dys shows that the event's data is passed on with its type.
            if (auto dy = e.record().number(Events::DY)) dys.push_back(*dy);
        }));
    piano->tiles()->dispatchEventWith(Events::GAME_PIANO_LINE_DONE);
    piano->tiles()->dispatchEventWith(Events::GAME_PIANO_LINE_OUT_OF_SCREEN, false,
                                      platform::EventData{{Events::DY, -262.0}});
    piano->tiles()->dispatchEventWith(Events::GAME_PIANO_LINE_WRONG);
    EXPECT_EQ(got, (std::vector<std::string>{Events::GAME_PIANO_LINE_DONE, Events::GAME_PIANO_LINE_OUT_OF_SCREEN,
                                             Events::GAME_PIANO_LINE_WRONG}));
    EXPECT_EQ(dys, std::vector<double>{-262});
}

TEST_F(GamePianoTest, HalfATurnEasesToExactlyPiAndReportsItsEnd) {
    auto piano = make();
    // Asks the engine for the length of the turn in frames, so the count follows the frame rate in
    // use.
    const auto frames = game::GameEngine::instance().getNewFrames(60);
    // The angle returned is the target. The field itself has not moved yet, as the check of
    // rotation() shows, though the start is already reported.
    EXPECT_EQ(piano->rotate(), PI);
    EXPECT_EQ(heard, std::vector<std::string>{Events::GAME_PIANO_ROTATION_START});
    EXPECT_EQ(piano->rotation(), 0);
    test::pumpFrames(frames - 1);
    EXPECT_NE(piano->rotation(), PI);
    EXPECT_EQ(count(Events::GAME_PIANO_ROTATION_STOP), 0u);
    test::pumpFrames(1);
    EXPECT_EQ(piano->rotation(), PI);
    EXPECT_EQ(count(Events::GAME_PIANO_ROTATION_STOP), 1u);
    // Turned, a point of the field shows at its mirror image about the centre.
    const auto screen = piano->transformationMatrix().apply(100, 200);
    // Half a turn about (384, 682) maps x to 768 - 100 = 668 and y to 1364 - 200 = 1164.
    EXPECT_NEAR(screen.x, 668, 1e-9);
    EXPECT_NEAR(screen.y, 1164, 1e-9);
    // A further full length of frames shows that the end is reported once and not repeated.
    test::pumpFrames(frames);
    EXPECT_EQ(count(Events::GAME_PIANO_ROTATION_STOP), 1u);
    // Each call aims at the other of the two angles, so from PI the target is 0.
    EXPECT_EQ(piano->rotate(), 0);
    test::pumpFrames(frames);
    EXPECT_EQ(piano->rotation(), 0);
    EXPECT_EQ(count(Events::GAME_PIANO_ROTATION_START), 2u);
    EXPECT_EQ(count(Events::GAME_PIANO_ROTATION_STOP), 2u);
}

TEST_F(GamePianoTest, ASecondTurnWithinTheFirstTurnsBackFromWhereTheFieldStands) {
    auto piano = make();
    const auto frames = game::GameEngine::instance().getNewFrames(60);
    EXPECT_EQ(piano->rotate(), PI);
    test::pumpFrames(40);
    const double midway = piano->rotation();
    ASSERT_GT(midway, 0.5);
    // The target flips from the last target, not from the present angle, so a call in the middle
    // of the turn to PI aims at 0.
    EXPECT_EQ(piano->rotate(), 0);
    EXPECT_EQ(piano->rotation(), midway);
    test::pumpFrames(1);
    EXPECT_NEAR(piano->rotation(), midway, 0.1);  // no jump: the new turn starts from here
    // Together with the frame above this makes frames - 1 since the second call. The first turn
    // would have been due well before that, so a count of 0 shows that it was replaced.
    test::pumpFrames(frames - 2);
    EXPECT_EQ(count(Events::GAME_PIANO_ROTATION_STOP), 0u);  // the first turn never ends
    test::pumpFrames(1);
    EXPECT_EQ(piano->rotation(), 0);
    test::pumpFrames(frames);
    // Two starts but one stop: a listener must not expect a stop for every start.
    EXPECT_EQ(count(Events::GAME_PIANO_ROTATION_START), 2u);
    EXPECT_EQ(count(Events::GAME_PIANO_ROTATION_STOP), 1u);
    EXPECT_EQ(piano->rotation(), 0);
}

TEST_F(GamePianoTest, ShakeJittersAboutThePivotAndEndsExactlyOnItUprightAndTurned) {
    const auto frames = game::GameEngine::instance().getNewFrames(10);
    // The rows' pulses draw from the same source, so every draw gives the same number.
    world.random->setFallback(0.1);
    // A draw r becomes an offset of 6 - 12 * r, so 0.1 gives 4.8 and the shaken field stands at
    // (388.8, 686.8).
    const double off = 6 - 12 * 0.1;
    for (bool turned : {false, true}) {
        SCOPED_TRACE(turned ? "turned" : "upright");
        auto piano = make();
        if (turned) {
            piano->rotate();
            test::pumpFrames(60);
            ASSERT_EQ(piano->rotation(), PI);
        }
        piano->vibration();
        // vibration() only starts the shake; the field first moves when frames are pumped.
        EXPECT_TRUE(onPivot(*piano));
        test::pumpFrames(2);
        EXPECT_DOUBLE_EQ(piano->x(), 384 + off);
        EXPECT_DOUBLE_EQ(piano->y(), 682 + off);
        // A second shake overlapping the first: the field is back once the last one ends.
        piano->vibration();
        // The second shake began 2 frames into the first, so by now the first has run out. The
        // field must still be off its pivot, or the older shake's end would have cut the newer one
        // short.
        test::pumpFrames(frames - 1);
        EXPECT_DOUBLE_EQ(piano->x(), 384 + off);
        EXPECT_EQ(piano->rotation(), turned ? PI : 0);
        test::pumpFrames(1);
        EXPECT_TRUE(onPivot(*piano));
        EXPECT_EQ(piano->rotation(), turned ? PI : 0);
        EXPECT_FALSE(shaking(*piano));
    }
}

TEST_F(GamePianoTest, ShakeDrawsFreshOffsetsOfUpToSixEitherWay) {
    // A field of the second pack, whose art the test atlas lacks: no layer draws numbers.
    game::GameEngine::instance().setCurrentPackID("2");
    auto piano = std::make_shared<GamePiano>(true);
    // Guards the draws below: a layer that took numbers from the queue would shift the ones meant
    // for the shake.
    ASSERT_EQ(piano->numChildren(), 0u);
    world.random->setFallback(0.999);
    // One pair for each frame, x before y. 0.0 gives +6 and 0.999 gives -5.988, then 0.25 gives +3
    // and 0.75 gives -3.
    world.random->push({0.0, 0.999, 0.25, 0.75});
    piano->vibration();
    test::pumpFrames(1);
    EXPECT_DOUBLE_EQ(piano->x(), 384 + 6);
    EXPECT_DOUBLE_EQ(piano->y(), 682 + 6 - 12 * 0.999);
    test::pumpFrames(1);
    EXPECT_DOUBLE_EQ(piano->x(), 384 + 3);
    EXPECT_DOUBLE_EQ(piano->y(), 682 - 3);
}

TEST_F(GamePianoTest, CrashBoomsShakesAndCrushesEveryTarget) {
    auto piano = make();
    // A new field already has a target row, so the null expected after the crash is a real change.
    ASSERT_NE(piano->tiles()->acitivatedLine(), nullptr);
    piano->crash(true);
    EXPECT_EQ(booms(), 1u);
    EXPECT_TRUE(shaking(*piano));
    EXPECT_EQ(piano->tiles()->acitivatedLine(), nullptr);
    // Once more on a field without targets: still the boom and the shake.
    test::pumpFrames(20);
    // The 20 frames before this outlast the 10-frame shake, so the shaking seen next belongs to
    // this second crash.
    piano->crash();
    EXPECT_EQ(booms(), 2u);
    EXPECT_TRUE(shaking(*piano));
}

TEST_F(GamePianoTest, DirectionChangeReachesTheRoundThenTheFieldThenTheRows) {
    auto& core = ambrix::AmbrixGameFramework::instance();
    std::shared_ptr<GamePiano> piano;
    std::vector<std::string> seen;
    // Captures piano by reference because it is still null when the first listener is registered.
    // The event must not be sent before piano is set, since the handler dereferences it.
    auto describe = [&](const char* who) {
        seen.push_back(std::string(who) + (shaking(*piano) ? " shaking" : " still") +
                       (piano->tiles()->direction() ? " down" : " up"));
    };
    // The round registers before it makes its field.
    auto round =
        core.addEventListener(Events::GAME_CHANGE_PIANO_DIRECTION, [&](const platform::Event&) { describe("round"); });
    // The field subscribes while it is being constructed, which places it between the two
    // listeners of this test.
    piano = make(true);
    auto after =
        core.addEventListener(Events::GAME_CHANGE_PIANO_DIRECTION, [&](const platform::Event&) { describe("after"); });
    core.dispatchEventWith(Events::GAME_CHANGE_PIANO_DIRECTION, false, platform::EventData{{Events::DIRECTION, false}});
    // Listeners run in the order they registered. The first sees the field untouched, and the last
    // sees it both shaking and with its rows reversed.
    EXPECT_EQ(seen, (std::vector<std::string>{"round still down", "after shaking up"}));
    EXPECT_EQ(piano->tiles()->acitivatedLine(), nullptr);  // the rows crushed their targets
    EXPECT_EQ(booms(), 0u);                                // a shake without the boom
    test::pumpFrames(10);
    EXPECT_TRUE(onPivot(*piano));
}

TEST_F(GamePianoTest, DisposeMidTurnAndMidShakeLeavesNothingRunning) {
    auto piano = make();
    // The layers are kept here because dispose() clears the field's own pointers, and their
    // disposed state is checked afterwards.
    const auto tiles = piano->tiles();
    const auto bg = piano->bg();
    piano->rotate();
    piano->vibration();
    test::pumpFrames(5);
    const double angle = piano->rotation();
    piano->dispose();
    EXPECT_EQ(piano->bg(), nullptr);
    EXPECT_EQ(piano->tiles(), nullptr);
    EXPECT_EQ(piano->numChildren(), 0u);
    EXPECT_TRUE(tiles->disposed() && bg->disposed());
    EXPECT_FALSE(shaking(*piano));
    // The position is taken as the shake left it; disposing need not bring the field back to its
    // pivot.
    const double x = piano->x();
    // Longer than both the turn and the shake, so anything still running would have changed the
    // angle or the position, or reported an end.
    test::pumpFrames(70);
    EXPECT_EQ(count(Events::GAME_PIANO_ROTATION_STOP), 0u);
    EXPECT_EQ(piano->rotation(), angle);
    EXPECT_EQ(piano->x(), x);
    // No longer listening: a direction change neither shakes nor reaches the field.
    ambrix::AmbrixGameFramework::instance().dispatchEventWith(Events::GAME_CHANGE_PIANO_DIRECTION, false,
                                                              platform::EventData{{Events::DIRECTION, false}});
    EXPECT_FALSE(shaking(*piano));
    // A disposed field ignores a direct call too, so no new tween can start on it.
    piano->vibration();
    EXPECT_FALSE(shaking(*piano));
}

TEST_F(GamePianoTest, AFieldReleasedMidTurnNeverReportsTheEnd) {
    auto piano = make();
    piano->rotate();
    piano->vibration();
    test::pumpFrames(5);
    // Releases the field without dispose(), so the turn and the shake have to end through its
    // destruction alone.
    piano.reset();
    test::pumpFrames(70);
    EXPECT_EQ(count(Events::GAME_PIANO_ROTATION_STOP), 0u);
    // Nothing is asserted after this: the point is that the event no longer reaches the released
    // field.
    ambrix::AmbrixGameFramework::instance().dispatchEventWith(Events::GAME_CHANGE_PIANO_DIRECTION, false,
                                                              platform::EventData{{Events::DIRECTION, false}});
}

TEST_F(GamePianoTest, GoesOnWithoutALayerThatCannotBeMade) {
    test::TraceCapture trace;
    game::GameEngine::instance().setCurrentPackID("2");  // none of pack 2's art is in the test atlas
    auto piano = std::make_shared<GamePiano>(true);
    EXPECT_EQ(piano->bg(), nullptr);
    EXPECT_EQ(piano->bgElements(), nullptr);
    EXPECT_EQ(piano->tiles(), nullptr);
    EXPECT_EQ(piano->numChildren(), 0u);
    EXPECT_TRUE(trace.contains("GamePiano: goes on without its background strip"));
    EXPECT_TRUE(trace.contains("GamePiano: goes on without its rows"));
    // These calls would go to layers that are null here, so each must pass over a missing one.
    piano->updateSpeed(10, true);
    piano->pause();
    piano->crash();
    // The boom and the turn belong to the field itself and work without any layer, down to the
    // report of the turn's end.
    EXPECT_EQ(booms(), 1u);
    EXPECT_EQ(piano->rotate(), PI);
    test::pumpFrames(60);
    EXPECT_EQ(count(Events::GAME_PIANO_ROTATION_STOP), 1u);
    piano->dispose();
}
