/*
 * Steps the shared Tweener by hand, frame by frame, to check that tweens on native nodes take the
 * right number of frames and land exactly on their targets. Each test runs its tweens to the end,
 * so none is left in the singleton for the next.
 */
#include "platform/native/NativeTweens.hpp"

#include <gtest/gtest.h>

#include "platform/loop/Runtime.hpp"
#include "platform/native/Bitmap.hpp"

namespace {

TEST(NativeTweensTest, HalfASecondFadeAtSixtyFramesASecondLandsAfterThirtyFrames) {
    // Set before the tween is made, because half a second is 30 frames only at a rate of 60.
    platform::Runtime::instance().nativeStage().setFrameRate(60);
    auto picture = std::make_shared<native::Bitmap>(std::make_shared<native::BitmapData>(4, 4));
    bool done = false;
    native::tweenTo(picture, native::NativeProperty::ALPHA, 0,
                    tween::Options::seconds(0.5).ease("linear").onComplete([&] { done = true; }));
    auto& tweener = tween::Tweener::instance();
    // One frame short of the 30: the callback must not have run, and the alpha must not have
    // reached 0.
    for (int frame = 0; frame < 29; ++frame) tweener.advanceFrame();
    EXPECT_FALSE(done);
    EXPECT_GT(picture->alpha(), 0);
    tweener.advanceFrame();
    EXPECT_TRUE(done);
    EXPECT_EQ(picture->alpha(), 0);
}

TEST(NativeTweensTest, TracksMoveEachPropertyOfAnyKindOfNode) {
    auto picture = std::make_shared<native::Bitmap>();
    using native::NativeProperty;
    tween::Tweener::instance().to(picture,
                                  {native::track(*picture, NativeProperty::X, 10),
                                   native::track(*picture, NativeProperty::Y, 20),
                                   native::track(*picture, NativeProperty::SCALE_X, 2),
                                   native::track(*picture, NativeProperty::SCALE_Y, 3),
                                   native::track(*picture, NativeProperty::ROTATION, 1.5)},
                                  tween::Options::frames(2));
    tween::Tweener::instance().advanceFrame();
    tween::Tweener::instance().advanceFrame();
    // Compared exactly and not within a tolerance, since the last frame has to set the target
    // itself and leave no rounding behind.
    EXPECT_EQ(picture->x(), 10);
    EXPECT_EQ(picture->y(), 20);
    EXPECT_EQ(picture->scaleX(), 2);
    EXPECT_EQ(picture->scaleY(), 3);
    EXPECT_EQ(picture->rotation(), 1.5);
}

}  // namespace
