/*
 * Checks how Capture turns a tree of display nodes into pixels: draw paints the visible children
 * through their own transforms and alpha, and capture picks the area by itself. A child named
 * Capture::HINT fixes that area; without one the result is trimmed to the pixels that show, and an
 * area without pixels gives a null pointer.
 */
#include "platform/native/Capture.hpp"

#include <gtest/gtest.h>

#include "platform/native/Bitmap.hpp"
#include "platform/native/NativeMovieClip.hpp"
#include "platform/native/SimpleButton.hpp"

using native::BitmapData;
using native::Capture;
using platform::Matrix;
using platform::Rect;

namespace {

std::shared_ptr<BitmapData> filled(int w, int h, std::uint32_t argb) { return std::make_shared<BitmapData>(w, h, true, argb); }

std::shared_ptr<native::Bitmap> bitmapAt(std::shared_ptr<BitmapData> data, double x, double y) {
    auto node = std::make_shared<native::Bitmap>(std::move(data));
    node->setPosition(x, y);
    return node;
}

void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.width, expected.width);
    EXPECT_EQ(actual.height, expected.height);
}

}  // namespace

TEST(CaptureTest, DrawsTheTreeWithItsTransformsAlphaAndShownStates) {
    native::Sprite root;
    root.setPosition(100, 100);  // the node's own transform and alpha are left out
    root.setAlpha(0.1);
    root.addChild(bitmapAt(filled(2, 2, 0xFFFF0000), 0, 0));

    auto group = std::make_shared<native::Sprite>();
    group->setPosition(4, 0);
    group->setScaleX(2);
    group->setAlpha(0.5);
    group->addChild(bitmapAt(filled(1, 1, 0xFF0000FF), 0, 0));  // 2 px wide, half transparent
    root.addChild(group);

    auto hidden = bitmapAt(filled(2, 2, 0xFF00FF00), 0, 2);
    hidden->setVisible(false);
    root.addChild(hidden);

    auto button = std::make_shared<native::SimpleButton>(filled(1, 1, 0xFF111111), filled(1, 1, 0xFF222222));
    button->setPosition(0, 3);
    root.addChild(button);

    auto clip = std::make_shared<native::NativeMovieClip>(
        std::vector<std::shared_ptr<BitmapData>>{filled(1, 1, 0xFF0A0A0A), filled(1, 1, 0xFF0B0B0B)});
    clip->setPosition(2, 3);
    // Frames count from 1, so this shows the second picture.
    clip->gotoAndStop(2);
    root.addChild(clip);

    // An empty pixel here is 0x00FFFFFF, not 0, so an untouched pixel must keep exactly that
    // value.
    BitmapData target(8, 4, true, 0x00FFFFFF);
    // The shift moves everything one column right: the red square covers columns 1 and 2, and the
    // group at x = 4 covers 5 and 6. Column 7 must stay empty. Half alpha of 255 rounds to 128.
    Capture::draw(target, root, Matrix::translation(1, 0), false);
    EXPECT_EQ(target.getPixel32(0, 0), 0x00FFFFFFu);
    EXPECT_EQ(target.getPixel32(1, 0), 0xFFFF0000u);
    EXPECT_EQ(target.getPixel32(2, 1), 0xFFFF0000u);
    EXPECT_EQ(target.getPixel32(5, 0) >> 24, 128u) << "the group's alpha applies";
    EXPECT_EQ(target.getPixel32(6, 0) >> 24, 128u) << "and its scale";
    EXPECT_EQ(target.getPixel32(7, 0), 0x00FFFFFFu);
    EXPECT_EQ(target.getPixel32(1, 2), 0x00FFFFFFu) << "an invisible child is not drawn";
    EXPECT_EQ(target.getPixel32(1, 3), 0xFF111111u) << "the button's up state";
    EXPECT_EQ(target.getPixel32(3, 3), 0xFF0B0B0Bu) << "the clip's current frame";

    // Invisible children still count in the node's area.
    expectRect(Capture::localRect(root), Rect{0, 0, 6, 4});
}

TEST(CaptureTest, VisibleBoundsHoldEveryPixelThatShows) {
    BitmapData pixels(10, 6, true, 0x00FFFFFF);
    expectRect(Capture::visibleBounds(pixels), Rect{});
    // Alpha 1 is the faintest pixel there is, and it has to count. With the second fill the box
    // runs from x 2 to 7 and y 1 to 4, so 6 by 4.
    pixels.fillRect({2, 1, 1, 1}, 0x01000000);
    pixels.fillRect({6, 4, 2, 1}, 0xFF000000);
    expectRect(Capture::visibleBounds(pixels), Rect{2, 1, 6, 4});
}

TEST(CaptureTest, AHintGivesItsExactAreaUntrimmedWithTheHintHidden) {
    auto symbol = std::make_shared<native::Sprite>();
    auto hint = bitmapAt(filled(20, 10, 0xFF00FF00), -2.5, -1.5);
    hint->setName(Capture::HINT);
    hint->setScaleX(1.07);  // 21.4 px wide: the fraction is cut off
    symbol->addChild(hint);
    // The hint's corner is at (-2.5, -1.5), so this picture moves from (0.5, 0.5) to (3, 2) and
    // covers columns 3 to 6 and rows 2 to 5. That is why (5, 4) is red and (8, 4) is not.
    symbol->addChild(bitmapAt(filled(4, 4, 0xFFFF0000), 0.5, 0.5));

    auto capture = Capture::capture(*symbol);
    ASSERT_NE(capture, nullptr);
    EXPECT_EQ(capture->width(), 21);
    EXPECT_EQ(capture->height(), 10);
    EXPECT_FALSE(hint->visible()) << "the hint stays hidden";
    EXPECT_EQ(capture->getPixel32(0, 0), 0x00FFFFFFu) << "the hint does not show";
    EXPECT_EQ(capture->getPixel32(5, 4), 0xFFFF0000u) << "the drawing is shifted by the hint's corner";
    EXPECT_EQ(capture->getPixel32(8, 4), 0x00FFFFFFu);
}

TEST(CaptureTest, WithoutAHintTheCaptureIsTrimmedToItsVisiblePixels) {
    auto symbol = std::make_shared<native::Sprite>();
    auto frame = filled(10, 8, 0x00FFFFFF);
    frame->fillRect({3, 2, 4, 5}, 0xFF123456);
    symbol->addChild(bitmapAt(frame, 1, 1));

    // The picture sits at (1, 1) with a clear border around its filled part; neither the offset
    // nor the border may be left in the result.
    auto capture = Capture::capture(*symbol);
    ASSERT_NE(capture, nullptr);
    EXPECT_EQ(capture->width(), 4);
    EXPECT_EQ(capture->height(), 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(capture->getPixel32(x, y), 0xFF123456u) << x << "," << y;
}

TEST(CaptureTest, NothingVisibleOrNoAreaGivesNothing) {
    native::Sprite empty;
    EXPECT_EQ(Capture::capture(empty), nullptr);

    native::Sprite clear;
    clear.addChild(bitmapAt(filled(5, 5, 0x00FFFFFF), 0, 0));
    EXPECT_EQ(Capture::capture(clear), nullptr);

    native::Sprite thin;
    auto hint = bitmapAt(filled(10, 10, 0xFF000000), 0, 0);
    hint->setName(Capture::HINT);
    // Ten rows at this scale are 0.5 high, which cuts off to no rows at all, although the hint
    // itself is opaque.
    hint->setScaleY(0.5 / 10);  // half a pixel high
    thin.addChild(hint);
    EXPECT_EQ(Capture::capture(thin), nullptr);
}
