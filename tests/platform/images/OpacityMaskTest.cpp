/*
 * Checks that a mask made from a picture reports a rectangle as covered only when it lies inside
 * the picture, holds at least one pixel and has no alpha below 255. Several holes sit at the edges
 * of 64-pixel words, where an error in the bit handling would show.
 */
#include "platform/images/OpacityMask.hpp"

#include <gtest/gtest.h>

namespace {

using platform::Bitmap;
using platform::OpacityMask;

constexpr int NO_HOLE = -1;

// A 130 x 3 picture (three words a row), opaque but for the pixel at (`holeX`, 1).
Bitmap withHoleAt(int holeX) {
    Bitmap pixels{130, 3, std::vector<std::uint8_t>(130 * 3 * 4, 255)};
    // The byte index skips one whole row, then takes the alpha of the pixel: for holeX 70 it is
    // (130 + 70) * 4 + 3 = 803. 254 is the slightest translucency there is.
    if (holeX != NO_HOLE) pixels.rgba[(static_cast<std::size_t>(130) + static_cast<std::size_t>(holeX)) * 4 + 3] = 254;
    return pixels;
}

TEST(OpacityMask, CoversExactlyTheRectanglesWithoutATranslucentPixel) {
    struct Case {
        const char* what;
        int holeX;
        // Right and bottom are exclusive, so 0 to 70 stops just short of a hole at 70.
        int left, top, right, bottom;
        bool covered;
    };
    const Case cases[] = {
        {"the whole picture", 70, 0, 0, 130, 3, false},
        {"left of the hole", 70, 0, 0, 70, 3, true},
        {"right of the hole", 70, 71, 0, 130, 3, true},
        {"the hole alone", 70, 70, 1, 71, 2, false},
        {"the rows above and below", 70, 0, 0, 130, 1, true},
        {"a hole on the last bit of a word", 63, 0, 0, 63, 3, true},
        {"a span across a word boundary with the hole", 63, 60, 1, 66, 2, false},
        {"a span ending on a word boundary", 64, 0, 0, 64, 3, true},
        {"a hole in the last, partial word", 129, 0, 1, 130, 2, false},
        {"reaching past the right edge", NO_HOLE, 0, 0, 131, 3, false},
        {"reaching past the bottom", NO_HOLE, 0, 0, 10, 4, false},
        {"an empty rectangle", NO_HOLE, 5, 0, 5, 3, false},
    };
    for (const Case& c : cases) {
        const OpacityMask mask(withHoleAt(c.holeX));
        EXPECT_EQ(mask.covers(c.left, c.top, c.right, c.bottom), c.covered) << c.what;
    }
}

TEST(OpacityMask, OfNoPixelsCoversNothing) {
    EXPECT_TRUE(OpacityMask(Bitmap{}).empty());
    EXPECT_FALSE(OpacityMask(Bitmap{}).covers(0, 0, 1, 1));
    EXPECT_FALSE(OpacityMask(Bitmap{4, 4, {}}).covers(0, 0, 1, 1)) << "a size without its pixels";
}

}  // namespace
