#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "platform/display/HeadlessScreen.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/native/Bitmap.hpp"
#include "platform/native/BitmapData.hpp"
#include "platform/native/NativeDisplayObject.hpp"
#include "platform/native/NativeStage.hpp"
#include "platform/pyrel/Renderer.hpp"

namespace {

struct Pixel {
    int r, g, b;
};

Pixel pixelAt(const platform::Bitmap& bitmap, int x, int y) {
    const std::uint8_t* p = &bitmap.rgba[(static_cast<std::size_t>(y) * bitmap.width + x) * 4];
    return {p[0], p[1], p[2]};
}

void expectPixel(const platform::Bitmap& bitmap, int x, int y, Pixel expected) {
    Pixel seen = pixelAt(bitmap, x, y);
    EXPECT_NEAR(seen.r, expected.r, 2) << "at " << x << "," << y;
    EXPECT_NEAR(seen.g, expected.g, 2) << "at " << x << "," << y;
    EXPECT_NEAR(seen.b, expected.b, 2) << "at " << x << "," << y;
}

// A 200 x 400 design stage shown at half size 20 pixels down a 100 x 240 screen, with a
// native picture above it.
class RuntimeFrameTest : public testing::Test {
protected:
    void SetUp() override {
        auto& runtime = platform::Runtime::instance();
        runtime.setScreen(std::make_unique<platform::HeadlessScreen>(100, 240));
        renderer = std::make_unique<pyrel::Renderer>(nullptr, "auto", "baseline");
        renderer->stage().setStageSize(200, 400);
        renderer->stage().setColor(0x202020);
        renderer->createContext();
        renderer->setViewPort({0, 20, 100, 200});
        renderer->start();
        tile = std::make_shared<pyrel::Quad>(40, 40, 0xFF0000);
        tile->setPosition(20, 20);
        renderer->stage().addChild(tile);
        auto picture = std::make_shared<native::BitmapData>(10, 10, false, 0xFF0000FF);
        runtime.nativeStage().addChild(std::make_shared<native::Bitmap>(picture));
    }

    platform::Bitmap frame() {
        auto pixels = platform::Runtime::instance().screen()->canvas().readPixels();
        return pixels ? *pixels : platform::Bitmap{};
    }

    std::unique_ptr<pyrel::Renderer> renderer;
    std::shared_ptr<pyrel::Quad> tile;
};

}  // namespace

TEST_F(RuntimeFrameTest, DrawsTheStageThroughTheViewportAndTheNativeStageAbove) {
    platform::Runtime::instance().runPass();
    platform::Bitmap pixels = frame();
    ASSERT_EQ(pixels.width, 100);
    expectPixel(pixels, 5, 5, {0, 0, 255});     // native picture, above everything
    expectPixel(pixels, 50, 10, {0, 0, 0});     // above the viewport: the screen's own black
    expectPixel(pixels, 15, 35, {255, 0, 0});   // the tile: design (30, 30) -> screen (15, 35)
    expectPixel(pixels, 50, 120, {32, 32, 32});  // the stage colour inside the viewport
    expectPixel(pixels, 50, 230, {0, 0, 0});    // below the viewport
}

TEST_F(RuntimeFrameTest, AStageCoveringTheScreenShowsItsColourEverywhere) {
    // Cropped on both sides, as a "no border" fit can be: the frame begins in the stage's
    // colour rather than painting it, and must look the same.
    renderer->setViewPort({-10, -10, 120, 260});
    platform::Runtime::instance().runPass();
    platform::Bitmap pixels = frame();
    expectPixel(pixels, 50, 2, {32, 32, 32});
    expectPixel(pixels, 99, 239, {32, 32, 32});
    expectPixel(pixels, 5, 5, {0, 0, 255});  // the native picture still above
    renderer->stop(true);
    platform::Runtime::instance().drawFrame();
    expectPixel(frame(), 50, 120, {0, 0, 0});  // a suspended stage leaves the screen black
}

TEST_F(RuntimeFrameTest, UnchangedFramesAreSkippedWhenAsked) {
    auto& runtime = platform::Runtime::instance();
    renderer->skipUnchangedFrames = true;
    runtime.runPass();
    std::uint64_t drawn = runtime.framesDrawn();
    runtime.runPass();
    runtime.runPass();
    EXPECT_EQ(runtime.framesDrawn(), drawn);
    tile->setX(60);
    runtime.runPass();
    EXPECT_EQ(runtime.framesDrawn(), drawn + 1);
    expectPixel(frame(), 35, 35, {255, 0, 0});
    renderer->skipUnchangedFrames = false;
    runtime.runPass();
    EXPECT_EQ(runtime.framesDrawn(), drawn + 2);
}

// At frame rate 0 (the game in the background) a pass still serves posted answers and due
// timers, but sends no enter-frame notice and draws nothing; the frames resume with the
// rate.
TEST_F(RuntimeFrameTest, AtFrameRateZeroAPassServesAnswersAndTimersButRunsNoFrame) {
    auto& runtime = platform::Runtime::instance();
    auto listener = std::make_shared<native::NativeDisplayObject>();
    runtime.nativeStage().addChild(listener);
    int frames = 0;
    auto subscription = listener->addEventListener(native::NativeDisplayObject::ENTER_FRAME,
                                                   [&frames](const platform::Event&) { ++frames; });
    runtime.runPass();
    ASSERT_EQ(frames, 1);
    const std::uint64_t drawn = runtime.framesDrawn();

    runtime.nativeStage().setFrameRate(0);
    bool answered = false, timerRan = false;
    runtime.tasks().post([&answered] { answered = true; });
    auto timer = runtime.timers().once(0, [&timerRan] { timerRan = true; });
    runtime.runPass();
    EXPECT_TRUE(answered);
    EXPECT_TRUE(timerRan);
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(runtime.framesDrawn(), drawn);

    runtime.nativeStage().setFrameRate(60);
    runtime.runPass();
    EXPECT_EQ(frames, 2);
    EXPECT_GT(runtime.framesDrawn(), drawn);
}
