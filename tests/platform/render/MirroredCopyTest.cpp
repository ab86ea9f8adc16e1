#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/render/SdlCanvas.hpp"
#include "tests/support/CaseName.hpp"

using platform::Bitmap;
using platform::GpuImage;
using platform::Matrix;
using platform::SdlCanvas;

namespace {

constexpr int kCanvasWidth = 48;
constexpr int kCanvasHeight = 40;
constexpr std::uint32_t kBackground = 0x000080;
// SDL's stretch rounds its samples this far from exact arithmetic at most.
constexpr int kBlendRounding = 2;

// A mirrored picture: `scaleX` and `scaleY` carry the mirroring (a negative sign) and the
// texture's scale factor; (x, y) is where the picture's own origin lands on the canvas.
struct MirrorCase {
    const char* name;
    double scaleX;
    double scaleY;
    double x;
    double y;
    bool smoothing;
};

void PrintTo(const MirrorCase& row, std::ostream* out) { *out << row.name; }

// 16 x 12 texels, each of its own colour, so any texel taken from the wrong place shows.
Bitmap distinctTexels() {
    constexpr int WIDTH = 16, HEIGHT = 12;
    Bitmap bitmap{WIDTH, HEIGHT, {}};
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            for (int c : {15 + 15 * x, 10 + 20 * y, (x * 7 + y * 13) % 16 * 16, 255})
                bitmap.rgba.push_back(static_cast<std::uint8_t>(c));
        }
    }
    return bitmap;
}

Bitmap drawn(const GpuImage& picture, const Matrix& toCanvas, bool smoothing) {
    auto canvas = SdlCanvas::headless(kCanvasWidth, kCanvasHeight);
    canvas->begin(kBackground);
    canvas->drawImage(picture, {0, 0, static_cast<double>(picture.width()), static_cast<double>(picture.height())},
                      picture.width(), picture.height(), toCanvas, 1, smoothing);
    canvas->finish();
    return *canvas->readPixels();
}

Bitmap drawnMirrored(const Bitmap& texels, const MirrorCase& c) {
    return drawn(GpuImage(texels), Matrix{c.scaleX, 0, 0, c.scaleY, c.x, c.y}, c.smoothing);
}

int channelAt(const Bitmap& bitmap, int x, int y, int c) {
    return bitmap.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.width) + x) * 4 + c];
}

// What the mapping shows at each pixel's centre, sampled exactly: the texel under it
// (nearest), or its four nearest texels weighed by distance (smoothed); the background
// where the picture is not.
Bitmap sampledExactly(const Bitmap& texels, const MirrorCase& c) {
    Bitmap canvas{kCanvasWidth, kCanvasHeight, {}};
    auto texel = [&texels](double u, double v, int ch) {
        const int x = std::clamp(static_cast<int>(std::floor(u)), 0, texels.width - 1);
        const int y = std::clamp(static_cast<int>(std::floor(v)), 0, texels.height - 1);
        return static_cast<double>(channelAt(texels, x, y, ch));
    };
    const int background[4] = {kBackground >> 16 & 0xFF, kBackground >> 8 & 0xFF, kBackground & 0xFF, 255};
    for (int y = 0; y < kCanvasHeight; ++y) {
        for (int x = 0; x < kCanvasWidth; ++x) {
            const double u = (x + 0.5 - c.x) / c.scaleX;
            const double v = (y + 0.5 - c.y) / c.scaleY;
            const bool inside = u >= 0 && u < texels.width && v >= 0 && v < texels.height;
            for (int ch = 0; ch < 4; ++ch) {
                double value = background[ch];
                if (inside && !c.smoothing) value = texel(u, v, ch);
                if (inside && c.smoothing) {
                    const double left = std::floor(u - 0.5), top = std::floor(v - 0.5);
                    const double fx = u - 0.5 - left, fy = v - 0.5 - top;
                    value = (texel(left, top, ch) * (1 - fx) + texel(left + 1, top, ch) * fx) * (1 - fy) +
                            (texel(left, top + 1, ch) * (1 - fx) + texel(left + 1, top + 1, ch) * fx) * fy;
                }
                canvas.rgba.push_back(static_cast<std::uint8_t>(std::lround(value)));
            }
        }
    }
    return canvas;
}

class MirroredCopyTest : public testing::TestWithParam<MirrorCase> {};

}  // namespace

// The copy, flipped, must show at each pixel what the mapping samples there or around
// it: its colour within blend rounding, or where a texel edge lies within a pixel,
// anything between the neighbours' values (the copy snaps its edges to whole pixels).
// SDL's triangles are no reference here: mirrored, they take a texel twice and skip one.
// (Nearest sampling shrunk by a ratio like 3:4 is left out: the plain copy already picks
// other texels there than exact sampling does.)
TEST_P(MirroredCopyTest, ShowsWhatTheMappingSamples) {
    const MirrorCase& c = GetParam();
    const Bitmap texels = distinctTexels();
    const Bitmap copy = drawnMirrored(texels, c);
    const Bitmap expected = sampledExactly(texels, c);
    int pictured = 0;
    for (int y = 0; y < kCanvasHeight; ++y) {
        for (int x = 0; x < kCanvasWidth; ++x) {
            if (channelAt(copy, x, y, 2) != 0x80 || channelAt(copy, x, y, 0) != 0) ++pictured;
            for (int ch = 0; ch < 4; ++ch) {
                int low = 255, high = 0;
                for (int ny = std::max(0, y - 1); ny <= std::min(kCanvasHeight - 1, y + 1); ++ny) {
                    for (int nx = std::max(0, x - 1); nx <= std::min(kCanvasWidth - 1, x + 1); ++nx) {
                        low = std::min(low, channelAt(expected, nx, ny, ch));
                        high = std::max(high, channelAt(expected, nx, ny, ch));
                    }
                }
                const int seen = channelAt(copy, x, y, ch);
                if (seen >= low - kBlendRounding && seen <= high + kBlendRounding) continue;
                ADD_FAILURE() << "at (" << x << ", " << y << ") channel " << ch << " is " << seen << ", expected "
                              << low << ".." << high;
                break;
            }
        }
    }
    // The picture reached the canvas (a draw of nothing would match a background).
    EXPECT_GT(pictured, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Mirrors, MirroredCopyTest,
    testing::Values(MirrorCase{"flip_x_at_an_even_place", -2, 2, 40, 6, false},
                    MirrorCase{"flip_x_at_an_odd_place", -2, 2, 37, 5, false},
                    MirrorCase{"flip_y", 2, -2, 7, 31, false},
                    MirrorCase{"flip_both", -2, -2, 41, 33, false},
                    MirrorCase{"flip_x_at_a_fractional_place", -2, 2, 39.5, 6.25, false},
                    MirrorCase{"flip_x_scaled_up_by_a_fraction", -2.5, 2.5, 44, 3, false},
                    MirrorCase{"flip_both_at_half_the_page_size", -0.5, -0.5, 20, 15, false},
                    MirrorCase{"flip_x_at_three_quarters_smoothed", -0.75, 0.75, 30, 9, true},
                    MirrorCase{"flip_x_smoothed", -2.5, 2.5, 43, 4, true},
                    MirrorCase{"flip_both_smoothed", -1.5, -1.5, 30, 25, true},
                    MirrorCase{"flip_x_clipped_at_the_left_edge", -2, 2, 12, 6, false},
                    MirrorCase{"flip_y_clipped_at_the_top_edge", 2, -2, 8, 10, false},
                    MirrorCase{"flip_both_clipped_at_the_far_edges", -3, -3, 58, 49, false},
                    MirrorCase{"flip_x_clipped_and_smoothed", -2.5, 2.5, 57, 5, true}),
    [](const testing::TestParamInfo<MirrorCase>& info) { return test::caseName(info.param.name); });
