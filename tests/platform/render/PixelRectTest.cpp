/*
 * Checks the arithmetic that turns a placed rectangle into whole canvas pixels or whole image
 * texels. Axis-aligned quads must have each edge rounded down on its own, so neighbours share an
 * edge; sources must already lie on whole texels inside their image; turned quads get a box that
 * holds them. Where no exact rectangle applies, the expected result is an empty optional.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string>

#include "platform/render/PixelRect.hpp"

using platform::Matrix;
using platform::PixelRect;
using platform::Rect;

namespace {

struct SnapCase {
    const char* name;
    double width;
    double height;
    Matrix toCanvas;
    std::optional<PixelRect> pixels;
};

// GoogleTest finds this through the type's namespace and prints the case's name instead of its raw
// bytes.
void PrintTo(const SnapCase& row, std::ostream* out) { *out << row.name; }

class AxisAlignedPixels : public testing::TestWithParam<SnapCase> {};

// Two empty results match and an empty one never matches a rectangle; testing both first keeps the
// dereferences below valid.
bool same(const std::optional<PixelRect>& a, const std::optional<PixelRect>& b) {
    if (!a || !b) return !a && !b;
    return a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height;
}

}  // namespace

TEST_P(AxisAlignedPixels, SnapsEachEdgeToThePixelEdgeAtOrBelowIt) {
    const SnapCase& c = GetParam();
    EXPECT_TRUE(same(platform::axisAlignedPixels(c.width, c.height, c.toCanvas), c.pixels));
}

// The size is the difference of the two snapped edges, not a rounded size: 0.6 and 10.6 give 0 and
// 10, so 10 pixels. Edges go down, not towards zero: -3.5 becomes -4. A quad from 5.1 to 5.3 still
// gives a rectangle, of width 0, while one without any area gives none.
INSTANTIATE_TEST_SUITE_P(
    Cases, AxisAlignedPixels,
    testing::Values(SnapCase{"whole_pixels", 16, 8, Matrix::translation(4, 2), PixelRect{4, 2, 16, 8}},
                    SnapCase{"fractional_edges", 10, 10, Matrix::translation(0.6, 2.4), PixelRect{0, 2, 10, 10}},
                    // 10.7 wide from 3.5: the far edge 14.2 falls in pixel 14, so 11 pixels.
                    SnapCase{"fractional_size", 10.7, 1, Matrix::translation(3.5, 0), PixelRect{3, 0, 11, 1}},
                    SnapCase{"scaled", 100, 50, Matrix::scaling(0.728, 0.728), PixelRect{0, 0, 72, 36}},
                    SnapCase{"above_the_canvas", 10, 10, Matrix::translation(-3.5, -20.25), PixelRect{-4, -21, 10, 10}},
                    SnapCase{"thinner_than_a_pixel", 0.2, 4, Matrix::translation(5.1, 0), PixelRect{5, 0, 0, 4}},
                    SnapCase{"turned", 10, 10, Matrix::rotation(std::numbers::pi / 2), std::nullopt},
                    SnapCase{"mirrored_across", 10, 10, Matrix::scaling(-1, 1), PixelRect{-10, 0, 10, 10}},
                    // Mirrored up from 20.5 by 2: its edges 0.5 and 20.5 snap down to 0 and 20.
                    SnapCase{"mirrored_down_at_fractional_edges", 4, 10, Matrix{1, 0, 0, -2, 3, 20.5},
                             PixelRect{3, 0, 4, 20}},
                    SnapCase{"squashed_flat", 10, 10, Matrix::scaling(0, 1), std::nullopt},
                    SnapCase{"no_area", 0, 10, Matrix{}, std::nullopt},
                    SnapCase{"not_a_number", std::numeric_limits<double>::quiet_NaN(), 10, Matrix{}, std::nullopt}),
    [](const testing::TestParamInfo<SnapCase>& info) { return std::string(info.param.name); });

TEST(PixelRectTest, QuadsThatMeetShareTheirPixelEdge) {
    // Copies stacked at a fractional scale: each one's bottom is the next one's top.
    const double scale = 993.0 / 1364.0;
    for (int i = 0; i < 8; ++i) {
        // The offset is applied before the scale, so it counts in unscaled units. For the first
        // copy the top is -273 * 0.728 = -198.7, snapped to -199, and the bottom is 239 * 0.728 =
        // 173.99, snapped to 173, which must also be the second copy's top.
        const Matrix at = Matrix::translation(0, 512.0 * i - 273).concat(Matrix::scaling(scale, scale));
        const Matrix next = Matrix::translation(0, 512.0 * (i + 1) - 273).concat(Matrix::scaling(scale, scale));
        const auto here = platform::axisAlignedPixels(768, 512, at);
        const auto below = platform::axisAlignedPixels(768, 512, next);
        ASSERT_TRUE(here && below);
        EXPECT_EQ(here->bottom(), below->y) << i;
    }
}

TEST(PixelRectTest, WholeTexelsOnlyForWholeSourcesInsideTheImage) {
    struct Case {
        const char* what;
        Rect source;
        bool whole;
    };
    // The image is 16 x 8, and a source may end exactly on its edge but not beyond: 14 + 4 = 18
    // passes the right edge and 6 + 3 = 9 the bottom.
    const Case cases[] = {{"inside", {2, 3, 4, 5}, true},
                          {"the whole image", {0, 0, 16, 8}, true},
                          {"fractional", {0.5, 0, 4, 4}, false},
                          {"past the right edge", {14, 0, 4, 4}, false},
                          {"past the bottom", {0, 6, 4, 3}, false},
                          {"before the left edge", {-1, 0, 4, 4}, false},
                          {"empty", {0, 0, 0, 4}, false}};
    for (const Case& c : cases) {
        // The casts lose nothing, as they run only for cases whose source is whole.
        const std::optional<PixelRect> expected =
            c.whole ? std::optional<PixelRect>(PixelRect{static_cast<int>(c.source.x), static_cast<int>(c.source.y),
                                                         static_cast<int>(c.source.width),
                                                         static_cast<int>(c.source.height)})
                    : std::nullopt;
        EXPECT_TRUE(same(platform::wholeTexels(c.source, 16, 8), expected)) << c.what;
    }
}

TEST(PixelRectTest, TouchedPixelsHoldTheWholeTurnedQuad) {
    // A 10 x 10 square turned 45 degrees about its corner at (20, 20).
    const Matrix turned = Matrix::rotation(std::numbers::pi / 4).concat(Matrix::translation(20, 20));
    const PixelRect box = platform::touchedPixels(10, 10, turned);
    // Half the diagonal, about 7.07. The corners reach from x = 12.93 to 27.07 and down to y =
    // 34.14, so the box must span at least 12 to 28 and end at 35 or lower; a looser box passes on
    // those three sides, but the top must be exactly 20.
    const double half = 10 * std::sqrt(0.5);
    EXPECT_LE(box.x, std::floor(20 - half));
    EXPECT_GE(box.right(), std::ceil(20 + half));
    EXPECT_EQ(box.y, 20);
    EXPECT_GE(box.bottom(), std::ceil(20 + 2 * half));
}
