/*
 * Checks the pixel operations of BitmapData against worked-out colours: drawing through a matrix
 * with nearest or smooth sampling, clipping, source-over compositing, filling, and what is left
 * after dispose or when the pixels do not fit the size. Colours are written as ARGB words, which
 * pictureOf turns into the RGBA bytes of a Bitmap, and results are read back with getPixel32. The
 * last test instead draws onto canvases and checks that changed data shows up on both an old and a
 * new one.
 */
#include "platform/native/BitmapData.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/render/SdlCanvas.hpp"
#include "tests/support/TraceCapture.hpp"

using native::BitmapData;
using platform::Matrix;

namespace {

constexpr std::uint32_t RED = 0xFFFF0000;
constexpr std::uint32_t GREEN = 0xFF00FF00;
constexpr std::uint32_t BLUE = 0xFF0000FF;
constexpr std::uint32_t WHITE = 0xFFFFFFFF;
constexpr std::uint32_t CLEAR = 0x00000000;

// A picture from ARGB pixels, row by row.
platform::Bitmap pictureOf(int width, int height, const std::vector<std::uint32_t>& argb) {
    // The casts keep the lowest eight bits after each shift, so 0x80FF0000 becomes the bytes FF 00
    // 00 80.
    platform::Bitmap bitmap{width, height, {}};
    for (std::uint32_t p : argb) {
        bitmap.rgba.push_back(static_cast<std::uint8_t>(p >> 16));
        bitmap.rgba.push_back(static_cast<std::uint8_t>(p >> 8));
        bitmap.rgba.push_back(static_cast<std::uint8_t>(p));
        bitmap.rgba.push_back(static_cast<std::uint8_t>(p >> 24));
    }
    return bitmap;
}

// Red, green / blue, white: each quarter tells where a destination pixel sampled.
BitmapData checker() { return BitmapData(pictureOf(2, 2, {RED, GREEN, BLUE, WHITE})); }

// Compares the four channels one at a time, because a difference of one in red is 65,536 in the
// whole word. The tolerance of 1 leaves room for rounding.
testing::AssertionResult nearArgb(std::uint32_t seen, std::uint32_t expected, int tolerance = 1) {
    for (int shift = 0; shift < 32; shift += 8) {
        int a = static_cast<int>((seen >> shift) & 0xFF);
        int b = static_cast<int>((expected >> shift) & 0xFF);
        if (std::abs(a - b) > tolerance)
            return testing::AssertionFailure() << std::hex << "saw 0x" << seen << ", expected 0x" << expected;
    }
    return testing::AssertionSuccess();
}

struct ScaledPixel {
    int x, y;
    std::uint32_t nearest;
    std::uint32_t smooth;
};

// 2x2 scaled by 4: destination pixel centres map to (x + 0.5) / 4 in the source. Smoothing
// mixes the texels around that point (centres at half pixels), repeating the edges.
TEST(BitmapDataTest, ScaledDrawSamplesNearestOrBilinear) {
    // For x = 3 the sample point is 3.5 / 4 = 0.875, which lies 0.375 of the way from the texel
    // centre at 0.5 to the one at 1.5. So red is 0.625 * 255, or 0x9F, and green 0.375 * 255, or
    // 0x60. Nearest sampling takes the texel holding 0.875, the red one.
    const ScaledPixel cases[] = {
        {0, 0, RED, RED},            // beyond the first texel centre: the edge repeats
        {3, 0, RED, 0xFF9F6000},     // 0.625 red + 0.375 green
        {4, 0, GREEN, 0xFF609F00},   // 0.375 red + 0.625 green
        {3, 3, RED, 0xFF876060},     // all four: .390625 red, .234375 green and blue, .140625 white
        {7, 7, WHITE, WHITE},
        {0, 7, BLUE, BLUE},
    };
    BitmapData source = checker();
    for (bool smoothing : {false, true}) {
        BitmapData target(8, 8, true, CLEAR);
        target.draw(source, Matrix::scaling(4, 4), smoothing);
        for (const ScaledPixel& p : cases) {
            EXPECT_TRUE(nearArgb(target.getPixel32(p.x, p.y), smoothing ? p.smooth : p.nearest))
                << "pixel (" << p.x << ", " << p.y << ") smoothing " << smoothing;
        }
    }
}

TEST(BitmapDataTest, DrawIsClippedToTheTargetAndFollowsTheMatrix) {
    BitmapData target(8, 8, true, CLEAR);
    BitmapData red(4, 4, false, RED);
    // The 4 x 4 picture covers x from -2 to 1 and y from 6 to 9, so just the 2 x 2 corner at (0,
    // 6) is inside.
    target.draw(red, Matrix::translation(-2, 6));
    EXPECT_EQ(target.getPixel32(0, 6), RED);
    EXPECT_EQ(target.getPixel32(1, 7), RED);
    EXPECT_EQ(target.getPixel32(2, 6), CLEAR);
    EXPECT_EQ(target.getPixel32(0, 5), CLEAR);

    BitmapData untouched(8, 8, true, CLEAR);
    untouched.draw(red, Matrix::translation(100, -100));
    untouched.draw(red, Matrix::translation(-4, 0));  // ends exactly at the left edge
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) ASSERT_EQ(untouched.getPixel32(x, y), CLEAR) << x << ", " << y;

    // A mirror: the source's right column lands in the target's left one.
    BitmapData mirrored(2, 2, true, CLEAR);
    // Scaling comes first and the shift second, which maps x to 2 - x. In the other order the
    // picture would land left of the target.
    mirrored.draw(checker(), Matrix::scaling(-1, 1).concat(Matrix::translation(2, 0)));
    EXPECT_EQ(mirrored.getPixel32(0, 0), GREEN);
    EXPECT_EQ(mirrored.getPixel32(1, 0), RED);
    EXPECT_EQ(mirrored.getPixel32(0, 1), WHITE);
}

struct Compositing {
    const char* name;
    bool transparentTarget;
    std::uint32_t below;
    std::uint32_t source;
    std::uint32_t expected;
};

TEST(BitmapDataTest, DrawCompositesSourceOver) {
    // Half red over half blue, worked out: the alphas of 128 give 0.502 + 0.502 * 0.498 = 0.752,
    // or 0xC0. Red makes up 0.502 / 0.752 of that, which is 0xAA, and blue the rest, 0x55, since
    // stored colours are not multiplied by alpha.
    const Compositing cases[] = {
        {"half red over white", true, WHITE, 0x80FF0000, 0xFFFF7F7F},
        // No darkening by the colour of an empty pixel.
        {"half red over nothing", true, CLEAR, 0x80FF0000, 0x80FF0000},
        {"half red over half blue", true, 0x800000FF, 0x80FF0000, 0xC0AA0055},
        {"opaque source replaces", true, 0x800000FF, GREEN, GREEN},
        {"empty source keeps", true, 0x800000FF, 0x00FF0000, 0x800000FF},
        {"empty source leaves nothing as it was", true, CLEAR, 0x00FF0000, CLEAR},
        {"opaque target stays opaque", false, BLUE, 0x80FF0000, 0xFF80007F},
    };
    // A picture at its own size takes a shortcut past sampling; a scaled one samples.
    // Both must composite alike.
    const std::pair<const char*, Matrix> mappings[] = {{"own size", Matrix{}}, {"scaled", Matrix::scaling(2, 2)}};
    for (const auto& [mapping, toTarget] : mappings) {
        for (const Compositing& c : cases) {
            BitmapData target(1, 1, c.transparentTarget, c.below);
            // Under the doubled scale the one target pixel samples the source at 0.25, before its
            // texel centre, so the repeated edge gives the same colour as at own size.
            target.draw(BitmapData(pictureOf(1, 1, {c.source})), toTarget, true);
            EXPECT_TRUE(nearArgb(target.getPixel32(0, 0), c.expected)) << c.name << ", " << mapping;
        }
    }
}

TEST(BitmapDataTest, FillRectSetsClippedPixelsAndOpaqueDataIgnoresAlpha) {
    BitmapData transparent(4, 4, true, CLEAR);
    transparent.fillRect({-2, -2, 4, 4}, 0x40112233);
    EXPECT_EQ(transparent.getPixel32(0, 0), 0x40112233u);  // set, not blended
    EXPECT_EQ(transparent.getPixel32(1, 1), 0x40112233u);
    EXPECT_EQ(transparent.getPixel32(2, 1), CLEAR);
    EXPECT_EQ(transparent.getPixel32(-1, 0), 0u);

    BitmapData opaque(2, 2, false, 0x00112233);
    EXPECT_EQ(opaque.getPixel32(1, 1), 0xFF112233u);
    opaque.fillRect(opaque.rect(), 0x10445566);
    EXPECT_EQ(opaque.getPixel32(0, 0), 0xFF445566u);
}

TEST(BitmapDataTest, DisposedDataHasNoPixelsAndIgnoresDrawing) {
    BitmapData target(4, 4, true, WHITE);
    BitmapData gone(4, 4, true, RED);
    gone.dispose();
    EXPECT_TRUE(gone.disposed());
    EXPECT_EQ(gone.width(), 0);
    EXPECT_EQ(gone.height(), 0);
    EXPECT_EQ(gone.getPixel32(0, 0), 0u);

    auto before = target.revision();
    target.draw(gone);
    EXPECT_EQ(target.getPixel32(1, 1), WHITE);
    EXPECT_EQ(target.revision(), before);

    gone.draw(target);
    gone.fillRect({0, 0, 4, 4}, RED);
    EXPECT_EQ(gone.width(), 0);
    EXPECT_TRUE(gone.pixels().rgba.empty());
}

TEST(BitmapDataTest, DrawingIntoItselfReadsThePixelsAsTheyWere) {
    BitmapData strip(pictureOf(3, 1, {RED, GREEN, BLUE}));
    // Copying in place from left to right would spread red over the whole strip. Pixel 0 stays red
    // because nothing is drawn there, and blue falls off the end.
    strip.draw(strip, Matrix::translation(1, 0));
    EXPECT_EQ(strip.getPixel32(0, 0), RED);
    EXPECT_EQ(strip.getPixel32(1, 0), RED);
    EXPECT_EQ(strip.getPixel32(2, 0), GREEN);
}

TEST(BitmapDataTest, PixelsThatDoNotMatchTheirSizeGiveEmptyDataAndALogLine) {
    test::TraceCapture trace;
    // A 2 x 2 picture needs 16 bytes; this one has 3.
    platform::Bitmap broken{2, 2, std::vector<std::uint8_t>(3)};
    BitmapData data(std::move(broken));
    EXPECT_EQ(data.width(), 0);
    EXPECT_EQ(data.height(), 0);
    EXPECT_EQ(trace.lines().size(), 1u);
}

}  // namespace

TEST(BitmapDataTest, ShownDataFollowsItsChangesOnEveryCanvas) {
    // The canvas's image reads the pixels only when it uploads: each change, and each
    // new canvas (a resized headless screen), must still show what the data holds now.
    BitmapData data(2, 2, true, RED);
    auto shown = [&](platform::SdlCanvas& canvas) {
        canvas.begin(0);
        data.drawOn(canvas, Matrix{}, 1, false);
        canvas.finish();
        const auto pixels = canvas.readPixels();
        return std::vector<int>(pixels->rgba.begin(), pixels->rgba.begin() + 4);
    };
    auto first = platform::SdlCanvas::headless(2, 2);
    EXPECT_EQ(shown(*first), (std::vector<int>{255, 0, 0, 255}));
    data.fillRect(data.rect(), GREEN);
    EXPECT_EQ(shown(*first), (std::vector<int>{0, 255, 0, 255}));
    // The first canvas is gone before the second exists, so nothing uploaded to the old one can
    // serve the new one and the pixels have to be uploaded again.
    first.reset();
    auto second = platform::SdlCanvas::headless(2, 2);
    EXPECT_EQ(shown(*second), (std::vector<int>{0, 255, 0, 255}));
    data.fillRect(data.rect(), BLUE);
    EXPECT_EQ(shown(*second), (std::vector<int>{0, 0, 255, 255}));
}
