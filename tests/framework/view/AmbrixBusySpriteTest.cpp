/*
 * Checks the busy overlay: a black quad that dims the design area and a spinner above it, both
 * faded in and the spinner turned as frames pass. The fixture starts the hub and registers the
 * spinner symbol; a test then creates an overlay, pumps frames and reads alpha and rotation. Other
 * tests send taps to a button underneath, or dispose the overlay and check that nothing goes on
 * moving.
 */
#include "framework/view/AmbrixBusySprite.hpp"

#include <gtest/gtest.h>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "platform/pyrel/Button.hpp"
#include "platform/pyrel/Renderer.hpp"
#include "tests/platform/pyrel/TextureFixtures.hpp"
#include "tests/support/BusySpinner.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/HubStart.hpp"

using ambrix::AmbrixBusySprite;

namespace {

constexpr double kDesignWidth = 768;
constexpr double kDesignHeight = 1364;

// The hub of a 768 x 1364 game with a spinner symbol of odd size (41 x 31 pixels), so
// that its pivot shows whether the halves are whole numbers.
class BusySpriteTest : public testing::Test {
protected:
    void SetUp() override {
        test::startPortraitHub();
        test::registerBusySpinner(41, 31);
    }

    static pyrel::Renderer& renderer() { return *ambrix::AmbrixGameFrameworkAddons::instance().pyrel(); }
    static pyrel::Stage& stage() { return renderer().stage(); }
    // The overlay adds the quad first and the spinner second, so the index tells them apart. Both
    // helpers need an overlay that found its spinner, because without it there are no children.
    static std::shared_ptr<pyrel::DisplayObject> dim(const AmbrixBusySprite& overlay) { return overlay.childAt(0); }
    static std::shared_ptr<pyrel::DisplayObject> spinner(const AmbrixBusySprite& overlay) { return overlay.childAt(1); }

    static void tap(double x, double y) {
        renderer().stageTouch(0, pyrel::TouchPhase::BEGAN, x, y);
        renderer().stageTouch(0, pyrel::TouchPhase::ENDED, x, y);
        test::pumpFrames(1);
    }
};

void expectRect(const platform::Rect& actual, const platform::Rect& expected) {
    EXPECT_DOUBLE_EQ(actual.x, expected.x);
    EXPECT_DOUBLE_EQ(actual.y, expected.y);
    EXPECT_DOUBLE_EQ(actual.width, expected.width);
    EXPECT_DOUBLE_EQ(actual.height, expected.height);
}

}  // namespace

TEST_F(BusySpriteTest, WithoutAHostItGoesOnTopOfTheGpuStageWithTheSpinnerCentred) {
    const std::size_t before = stage().numChildren();
    auto overlay = AmbrixBusySprite::create();

    ASSERT_EQ(stage().numChildren(), before + 1);
    // The child at the old count is the last one, and the last child is drawn on top.
    EXPECT_EQ(stage().childAt(before), overlay);
    ASSERT_EQ(overlay->numChildren(), 2u);
    auto quad = std::dynamic_pointer_cast<pyrel::Quad>(dim(*overlay));
    ASSERT_NE(quad, nullptr);
    EXPECT_EQ(quad->color(), 0x000000u);
    expectRect(quad->getBounds(&stage()), {0, 0, kDesignWidth, kDesignHeight});
    // Half of 41 x 31 is 20.5 x 15.5, and the pivot drops the fractions: 20 and 15. The position
    // is the centre of the design area, 768 / 2 = 384 and 1364 / 2 = 682.
    EXPECT_EQ(spinner(*overlay)->pivotX(), 20);
    EXPECT_EQ(spinner(*overlay)->pivotY(), 15);
    EXPECT_EQ(spinner(*overlay)->x(), 384);
    EXPECT_EQ(spinner(*overlay)->y(), 682);
    EXPECT_EQ(quad->alpha(), 0);
    EXPECT_EQ(spinner(*overlay)->alpha(), 0);
}

TEST_F(BusySpriteTest, WithAHostItCoversTheDesignAreaFromTheHostsOriginAboveTheHostsChildren) {
    auto host = std::make_shared<pyrel::Sprite>();
    host->setPosition(100, 50);
    // Gives the host a child of its own, so that index 1 below proves the overlay was added above
    // it.
    host->addChild(std::make_shared<pyrel::Quad>(10, 10));
    stage().addChild(host);
    const std::size_t onStage = stage().numChildren();

    auto overlay = AmbrixBusySprite::create(host);

    EXPECT_EQ(stage().numChildren(), onStage);
    ASSERT_EQ(host->numChildren(), 2u);
    EXPECT_EQ(host->childAt(1), overlay);
    // The area moves with the host but keeps its full size, so on the stage it reaches to x = 868
    // and y = 1414.
    expectRect(dim(*overlay)->getBounds(&stage()), {100, 50, kDesignWidth, kDesignHeight});
}

TEST_F(BusySpriteTest, DimsAndShowsTheSpinnerOverTenFramesAfterFiveAndTurnsItEveryFrame) {
    auto overlay = AmbrixBusySprite::create();

    test::pumpFrames(5);
    EXPECT_EQ(dim(*overlay)->alpha(), 0);
    EXPECT_EQ(spinner(*overlay)->alpha(), 0);
    // Frame 6 is the first to change the alpha. Nine more bring the count to 15, the five of
    // waiting plus the ten of fading, where both values must be exactly at their targets.
    test::pumpFrames(1);
    EXPECT_GT(dim(*overlay)->alpha(), 0);
    EXPECT_LT(dim(*overlay)->alpha(), AmbrixBusySprite::DIM_ALPHA);
    test::pumpFrames(9);
    EXPECT_EQ(dim(*overlay)->alpha(), 0.5);
    EXPECT_EQ(spinner(*overlay)->alpha(), 0.9);
    EXPECT_FALSE(tween::Tweener::instance().isTweening(dim(*overlay).get()));
    EXPECT_FALSE(tween::Tweener::instance().isTweening(spinner(*overlay).get()));
    // The turn doesn't wait for the fade: 15 frames have given 15 steps. With the 21 below that
    // makes 36 steps and one full turn, compared with a small tolerance because the steps are
    // added up in floating point.
    EXPECT_DOUBLE_EQ(spinner(*overlay)->rotation(), 15 * AmbrixBusySprite::SPIN_STEP);
    test::pumpFrames(21);
    EXPECT_NEAR(spinner(*overlay)->rotation(), 2 * std::numbers::pi, 1e-12) << "a full turn in 36 frames";
}

TEST_F(BusySpriteTest, DisposedDuringItsFadeInItLeavesNoFadeOrTurnRunningAndLeavesItsHost) {
    auto overlay = AmbrixBusySprite::create();
    // Taken before dispose(), so that the parts can still be read after the overlay has ended.
    auto quad = dim(*overlay);
    auto image = spinner(*overlay);
    // Seven frames are two into the fade, so the fade and the turn are both running when the
    // overlay is disposed. The ten frames pumped later would have finished the fade.
    test::pumpFrames(7);
    const double alpha = quad->alpha();
    const double rotation = image->rotation();

    overlay->dispose();

    EXPECT_TRUE(overlay->disposed());
    EXPECT_EQ(overlay->parent(), nullptr);
    EXPECT_FALSE(tween::Tweener::instance().isTweening(quad.get()));
    EXPECT_FALSE(tween::Tweener::instance().isTweening(image.get()));
    test::pumpFrames(10);
    EXPECT_EQ(quad->alpha(), alpha);
    EXPECT_EQ(image->rotation(), rotation);
}

TEST_F(BusySpriteTest, TakesTouchesOverTheCoveredAreaFromItsFirstFrameUntilDisposed) {
    auto button = std::make_shared<pyrel::Button>(test::solidTexture(100, 50));
    button->setPosition(100, 200);
    stage().addChild(button);
    int triggers = 0;
    auto triggered = button->addEventListener(pyrel::Button::TRIGGERED, [&triggers](const platform::Event&) { ++triggers; });
    // Created after the button was added, so the overlay lies above it.
    auto overlay = AmbrixBusySprite::create();

    tap(150, 225);
    EXPECT_EQ(triggers, 0) << "the quad is still fully transparent, and takes the tap";
    test::pumpFrames(20);
    tap(150, 225);
    EXPECT_EQ(triggers, 0);

    overlay->dispose();
    // The same tap now reaches the button, which also shows that the two zeros above came from the
    // overlay and not from a missed position.
    tap(150, 225);
    EXPECT_EQ(triggers, 1);
}

// A plain TEST, because the fixture would register the spinner symbol whose absence is the point
// here.
TEST(BusySpriteFailure, WithoutItsSpinnerItShowsNothingAndCanStillBeDisposed) {
    test::startPortraitHub();
    auto& stage = ambrix::AmbrixGameFrameworkAddons::instance().pyrel()->stage();
    const std::size_t before = stage.numChildren();

    auto overlay = AmbrixBusySprite::create();

    EXPECT_EQ(stage.numChildren(), before);
    EXPECT_EQ(overlay->numChildren(), 0u);
    EXPECT_EQ(tween::Tweener::instance().activeCount(), 0u);
    overlay->dispose();
    EXPECT_TRUE(overlay->disposed());
}
