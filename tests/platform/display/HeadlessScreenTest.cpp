#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/HeadlessScreen.hpp"
#include "tests/platform/display/RecordingScreenListener.hpp"

using platform::HeadlessScreen;

using test::RecordingScreenListener;

namespace {
using Heard = std::vector<std::string>;
}  // namespace

TEST(HeadlessScreenTest, HasItsSizeAndReportsNothingByItself) {
    HeadlessScreen screen(120, 200);
    RecordingScreenListener listener;
    screen.poll(listener);
    EXPECT_TRUE(listener.heard.empty());
    EXPECT_EQ(screen.width(), 120);
    EXPECT_EQ(screen.height(), 200);
    EXPECT_EQ(screen.canvas().pixelWidth(), 120);

    HeadlessScreen degenerate(0, -4);
    EXPECT_EQ(degenerate.width(), 1);
    EXPECT_EQ(degenerate.height(), 1);
}

TEST(HeadlessScreenTest, LifecycleIsReportedInOrderOnTheNextPoll) {
    HeadlessScreen screen(120, 200);
    RecordingScreenListener listener;
    screen.restore();  // not minimised: nothing to restore
    screen.resize(60, 40);
    screen.minimise();
    screen.minimise();
    screen.restore();
    EXPECT_TRUE(listener.heard.empty());
    screen.poll(listener);
    EXPECT_EQ(listener.heard, (Heard{"resized", "minimised", "restored"}));
    listener.heard.clear();
    screen.poll(listener);
    EXPECT_TRUE(listener.heard.empty());
}

TEST(HeadlessScreenTest, ResizeGivesACanvasOfTheNewSize) {
    HeadlessScreen screen(120, 200);
    screen.resize(30, 20);
    EXPECT_EQ(screen.width(), 30);
    EXPECT_EQ(screen.height(), 20);
    screen.canvas().begin(0x112233);
    screen.canvas().finish();
    std::optional<platform::Bitmap> pixels = screen.canvas().readPixels();
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width, 30);
    EXPECT_EQ(pixels->height, 20);
    EXPECT_EQ(pixels->rgba[0], 0x11);
}

TEST(HeadlessScreenTest, ChangesMadeWhileReportingWaitForTheNextPoll) {
    HeadlessScreen screen(120, 200);
    RecordingScreenListener listener;
    listener.onResized = [&screen] { screen.minimise(); };
    screen.resize(60, 40);
    screen.poll(listener);
    EXPECT_EQ(listener.heard, (Heard{"resized"}));
    screen.poll(listener);
    EXPECT_EQ(listener.heard, (Heard{"resized", "minimised"}));
}
