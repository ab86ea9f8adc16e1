/*
 * Checks the layer of still decorations and short-lived debris that lies over the piano field's
 * background. The tests script the random draws, build the layer with create(), drive it with
 * udpateSpeed() or by pumping frames, and read the clips back through bg() and hits(). Decorations
 * stay with the layer and wrap to a newly drawn place, while debris comes from initSkin() and
 * removes itself after a fade or at the end of its animation. Draws come in order from one queue,
 * so numbers must be pushed just before the call meant to use them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "game/GameEngine.hpp"
#include "game/games/piano/GameBgElements.hpp"
#include "platform/pyrel/Renderer.hpp"
#include "platform/tween/Tweener.hpp"
#include "tests/game/piano/FieldLayersWorld.hpp"
#include "tests/support/TraceCapture.hpp"

using game::GameBgElements;
using World = test::FieldLayersWorld;

namespace {

// Height of the screen. A third of it, H / 3, is the span within which a decoration's y is drawn.
constexpr double H = 1364;

class GameBgElementsTest : public testing::Test {
protected:
    // Built anew for each test. The layers are locals of the test bodies, so they are released
    // before this member is destroyed.
    test::FieldLayersWorld world;

    // ASSERT macros need a void function, so a failed create() is only recorded here and null is
    // returned. Callers assert again before they use the layer.
    std::shared_ptr<GameBgElements> make() {
        auto layer = GameBgElements::create();
        EXPECT_NE(layer, nullptr);
        return layer;
    }
    static pyrel::AnimationClock& clock() { return platform::Runtime::instance().renderer()->animationClock(); }
};

}  // namespace

TEST_F(GameBgElementsTest, PlacesOneStillDecorationInEachThirdOfTheScreen) {
    // Each decoration draws its x, then its frame, then its y.
    world.random->push({0.0, 0.99, 0.0, 0.5, 0.3, 0.5, 0.999, 0.6, 0.999});
    // The expected frames are floor(draw * 4): 0.99 gives 3, 0.3 gives 1 and 0.6 gives 2. A y is
    // the top of its third plus draw * H / 3, so the second decoration lands at 454.67 + 227.33 =
    // 682.
    auto layer = make();
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->bg().size(), 3u);
    ASSERT_EQ(layer->numChildren(), 3u);
    struct Expected {
        double x;
        std::size_t frame;
        double y;
    };
    const Expected expected[] = {
        {0, 3, 0}, {0.5 * 728, 1, H / 3 + 0.5 * H / 3}, {0.999 * 728, 2, 2 * H / 3 + 0.999 * H / 3}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& clip = *layer->bg()[i];
        EXPECT_EQ(layer->childAt(i).get(), &clip);
        EXPECT_DOUBLE_EQ(clip.x(), expected[i].x);
        EXPECT_EQ(clip.currentFrame(), expected[i].frame);
        EXPECT_DOUBLE_EQ(clip.y(), expected[i].y);
    }
    // Still pictures: the clock never moves them on.
    EXPECT_FALSE(clock().contains(layer->bg()[0].get()));
    test::pumpFrames(30);
    EXPECT_EQ(layer->bg()[0]->currentFrame(), 3u);
}

TEST_F(GameBgElementsTest, DecorationsWrapByTheRuleOfTheirDirection) {
    struct Case {
        const char* name;
        double y;
        double shift;
        bool wraps;
        double yAfter;  // with 0.25 drawn for the new place
    };
    const double h = World::DECO_HEIGHT;
    // Decorations move by half the shift. 1359 + 5 = 1364 stays and 1360 + 5 = 1365 wraps, so the
    // limit itself still counts as on screen, and -20 does the same at the top. The sign of the
    // shift picks the edge that is tested, which is why -499 and 1499 stay.
    const Case cases[] = {
        {"down, still on screen", 1359, 10, false, 1364},
        {"down, past the bottom", 1360, 10, true, -H - h - 0.25 * H / 3},
        {"up, still on screen", -15, -10, false, -20},
        {"up, past the top", -16, -10, true, H + 0.25 * H / 3},
        {"down never wraps above the top", -500, 2, false, -499},
        {"up never wraps below the bottom", 1500, -2, false, 1499},
        {"no shift", 5000, 0, false, 5000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto layer = make();
        ASSERT_NE(layer, nullptr);
        auto& clip = *layer->bg()[1];
        clip.setY(c.y);
        const double x = clip.x();
        // Empties the queue so that the next draw is the 0.25 pushed below. A wrap draws y first,
        // unlike creation, which draws it last.
        world.random->clear();
        world.random->push({0.25, 0.75, 0.8});  // new y, then new x and frame
        layer->udpateSpeed(c.shift);
        EXPECT_DOUBLE_EQ(clip.y(), c.yAfter);
        if (c.wraps) {
            EXPECT_DOUBLE_EQ(clip.x(), 0.75 * (768 - World::DECO_WIDTH));
            EXPECT_EQ(clip.currentFrame(), 3u);
        } else {
            EXPECT_DOUBLE_EQ(clip.x(), x);
        }
    }
}

TEST_F(GameBgElementsTest, DebrisSitsOnItsTileAndAlternatesItsMirroring) {
    auto layer = make();
    ASSERT_NE(layer, nullptr);
    struct Case {
        bool direction;
        double scaleSign;
        double rotation;
    };
    // The mirroring follows the number of clips placed so far, not the direction. The direction
    // sets only the rotation.
    const Case cases[] = {
        {true, 1, 0}, {true, -1, 0}, {false, 1, std::numbers::pi}, {false, -1, std::numbers::pi}, {true, 1, 0}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const double x = 192.0 * static_cast<double>(i % 4);
        ASSERT_TRUE(layer->initSkin(World::DEBRIS_SINGLE, x, 100, 192, 256, cases[i].direction));
        ASSERT_EQ(layer->hits().size(), i + 1);
        const auto& clip = *layer->hits().back();
        EXPECT_EQ(layer->childAt(layer->numChildren() - 1).get(), &clip);  // above the decorations
        // The clip's position is the centre of the tile, 100 + 256 / 2 = 228 for y, so turning or
        // mirroring it leaves the covered area unchanged.
        EXPECT_DOUBLE_EQ(clip.x(), x + 96);
        EXPECT_DOUBLE_EQ(clip.y(), 228);
        EXPECT_EQ(std::signbit(clip.scaleX()), cases[i].scaleSign < 0);
        EXPECT_EQ(clip.rotation(), cases[i].rotation);
        EXPECT_DOUBLE_EQ(clip.fps(), GameBgElements::DEBRIS_FPS);
        // Centred on the tile and as large as it, whatever its mirroring and turn.
        const pyrel::Rect bounds = clip.getBounds(layer.get());
        EXPECT_NEAR(bounds.x, x, 1e-9);
        EXPECT_NEAR(bounds.y, 100, 1e-9);
        EXPECT_NEAR(bounds.width, 192, 1e-9);
        EXPECT_NEAR(bounds.height, 256, 1e-9);
    }
}

TEST_F(GameBgElementsTest, EmptyOrUnknownSkinsPlaceNothing) {
    auto layer = make();
    ASSERT_NE(layer, nullptr);
    test::TraceCapture trace;
    EXPECT_FALSE(layer->initSkin("", 0, 0, 10, 10, true));
    // An unknown name still returns true, so the result does not tell whether debris was placed;
    // hits() does.
    EXPECT_TRUE(layer->initSkin("p9_die_nothing_", 0, 0, 10, 10, true));
    EXPECT_TRUE(layer->hits().empty());
    EXPECT_EQ(layer->numChildren(), 3u);
    EXPECT_TRUE(trace.contains("GameBgElements: no debris frames 'p9_die_nothing_'"));
    // Neither counted as a placed clip: the next one is still unmirrored.
    layer->initSkin(World::DEBRIS_SINGLE, 0, 0, 10, 10, true);
    EXPECT_GT(layer->hits().front()->scaleX(), 0);
}

TEST_F(GameBgElementsTest, SingleFrameDebrisStaysHalfASecondThenFadesOutOverHalfASecond) {
    auto layer = make();
    ASSERT_NE(layer, nullptr);
    const auto hold = game::GameEngine::instance().getNewFrames(30);
    ASSERT_EQ(hold, 30u);
    layer->initSkin(World::DEBRIS_SINGLE, 0, 0, 50, 50, true);
    // Holds a pointer of its own, so the clip can still be inspected after the layer has dropped
    // it.
    const auto clip = layer->hits().front();
    EXPECT_FALSE(clock().contains(clip.get()));
    test::pumpFrames(hold);
    EXPECT_EQ(clip->alpha(), 1);
    test::pumpFrames(1);
    EXPECT_LT(clip->alpha(), 1);
    // The fade began on frame 31. These 28 frames lead to frame 59, the last with any alpha left,
    // and frame 60 removes the clip.
    test::pumpFrames(hold - 2);
    EXPECT_GT(clip->alpha(), 0);
    EXPECT_EQ(layer->hits().size(), 1u);
    test::pumpFrames(1);
    EXPECT_TRUE(layer->hits().empty());
    EXPECT_EQ(layer->numChildren(), 3u);
    EXPECT_TRUE(clip->disposed());

    // With no frames to wait (the game in the background), the debris goes at once.
    platform::Runtime::instance().nativeStage().setFrameRate(0);
    // The call still succeeds, although the clip is gone again by the time it returns.
    EXPECT_TRUE(layer->initSkin(World::DEBRIS_SINGLE, 0, 0, 50, 50, true));
    EXPECT_TRUE(layer->hits().empty());
    EXPECT_EQ(layer->numChildren(), 3u);
}

TEST_F(GameBgElementsTest, AnimatedDebrisPlaysOnceOnTheClockAndGoesAtItsEnd) {
    auto layer = make();
    ASSERT_NE(layer, nullptr);
    layer->initSkin(World::DEBRIS_MULTI, 0, 0, 50, 50, true);
    const auto clip = layer->hits().front();
    ASSERT_EQ(clip->numFrames(), static_cast<std::size_t>(World::DEBRIS_FRAMES));
    EXPECT_TRUE(clock().contains(clip.get()));
    EXPECT_FALSE(clip->loop());
    // Three frames at 24 per second: the last has had its time after 8 frames at 60.
    test::pumpFrames(3);
    // 3 ticks * 24 / 60 = 1.2, hence index 1. After 7 ticks it is 2.8, index 2, and the 8th gives
    // 3.2, past the last frame.
    EXPECT_EQ(clip->currentFrame(), 1u);
    test::pumpFrames(4);
    EXPECT_EQ(clip->currentFrame(), 2u);
    EXPECT_EQ(layer->hits().size(), 1u);
    test::pumpFrames(1);
    EXPECT_TRUE(layer->hits().empty());
    EXPECT_EQ(layer->numChildren(), 3u);
    EXPECT_FALSE(clock().contains(clip.get()));
}

TEST_F(GameBgElementsTest, DebrisFollowsTheShareOfTheShiftAndKeepsItsFramesWhenItWraps) {
    // Zeros put the decorations at the tops of their thirds, the lowest at 909.33. The two shifts
    // add 55 to that, so no decoration wraps and takes the 0.5 meant for the debris.
    world.random->push({0, 0, 0, 0, 0, 0, 0, 0, 0});
    auto layer = make();
    ASSERT_NE(layer, nullptr);
    layer->initSkin(World::DEBRIS_MULTI, 0, 1300, 50, 50, true);
    const auto clip = layer->hits().front();
    test::pumpFrames(3);
    ASSERT_EQ(clip->currentFrame(), 1u);
    const double decoration = layer->bg()[2]->y();
    layer->udpateSpeed(10);
    EXPECT_DOUBLE_EQ(clip->y(), 1330);
    EXPECT_DOUBLE_EQ(layer->bg()[2]->y(), decoration + 5);
    world.random->push({0.5});
    layer->udpateSpeed(100);  // the centre passes the bottom edge
    // 1330 + 50 = 1380 is beyond 1364, so the clip goes to -1364 - 50 - 227.33 = -1641.33, above
    // the screen by its tile's height and the drawn part of a third.
    EXPECT_DOUBLE_EQ(clip->y(), -H - 50 - 0.5 * H / 3);
    EXPECT_EQ(clip->currentFrame(), 1u);
}

TEST_F(GameBgElementsTest, DisposeRemovesDebrisMidwayAndCancelsItsFades) {
    auto layer = make();
    ASSERT_NE(layer, nullptr);
    layer->initSkin(World::DEBRIS_SINGLE, 0, 0, 50, 50, true);
    layer->initSkin(World::DEBRIS_MULTI, 0, 0, 50, 50, false);
    const auto faded = layer->hits()[0];
    const auto played = layer->hits()[1];
    // Copied before dispose() empties the list, so that the clips can be checked afterwards.
    const auto decorations = layer->bg();
    test::pumpFrames(2);
    layer->dispose();
    EXPECT_TRUE(layer->hits().empty());
    EXPECT_TRUE(layer->bg().empty());
    // The disposed decorations remain children of the layer; just the debris is taken out.
    EXPECT_EQ(layer->numChildren(), 3u);
    for (const auto& decoration : decorations) EXPECT_TRUE(decoration->disposed());
    EXPECT_FALSE(tween::Tweener::instance().isTweening(faded.get()));
    EXPECT_FALSE(clock().contains(played.get()));
    EXPECT_TRUE(faded->disposed() && played->disposed());
    layer.reset();
    // 70 frames outlast the 30 of waiting and 30 of fading, so a surviving tween would have
    // lowered the alpha.
    test::pumpFrames(70);
    EXPECT_EQ(faded->alpha(), 1);
}

TEST_F(GameBgElementsTest, WithoutItsFramesTheLayerIsNotMade) {
    test::TraceCapture trace;
    game::GameEngine::instance().setCurrentPackID("2");
    EXPECT_EQ(GameBgElements::create(), nullptr);
    // One report for the whole layer, not one for each decoration.
    EXPECT_EQ(trace.count("GameBgElements: no decoration frames 'p2_deco_lamp_'"), 1u);
}
