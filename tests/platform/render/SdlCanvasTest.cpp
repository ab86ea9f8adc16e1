#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/render/SdlCanvas.hpp"

using platform::Bitmap;
using platform::GpuImage;
using platform::Matrix;
using platform::Rect;
using platform::SdlCanvas;

namespace {

using Rgba = std::array<int, 4>;

const Rgba kNavy{0, 0, 128, 255};
const Rgba kRed{255, 0, 0, 255};
const Rgba kGreen{0, 255, 0, 255};
const Rgba kBlue{0, 0, 255, 255};
const Rgba kWhite{255, 255, 255, 255};

Bitmap bitmapOf(int width, int height, const std::vector<Rgba>& pixels) {
    Bitmap bitmap{width, height, {}};
    for (const Rgba& p : pixels)
        for (int c : p) bitmap.rgba.push_back(static_cast<std::uint8_t>(c));
    return bitmap;
}

Bitmap solid(int width, int height, const Rgba& colour) {
    return bitmapOf(width, height, std::vector<Rgba>(static_cast<std::size_t>(width * height), colour));
}

// Quarters of `half` x `half` pixels, red, green / blue, white: each tells which way the
// image was mapped.
Bitmap checker(int half = 1) {
    const Rgba quarters[4] = {kRed, kGreen, kBlue, kWhite};
    std::vector<Rgba> pixels;
    for (int y = 0; y < 2 * half; ++y)
        for (int x = 0; x < 2 * half; ++x) pixels.push_back(quarters[(y / half) * 2 + x / half]);
    return bitmapOf(2 * half, 2 * half, pixels);
}

Rgba pixelAt(const Bitmap& bitmap, int x, int y) {
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap.width) + static_cast<std::size_t>(x)) * 4;
    return {bitmap.rgba[at], bitmap.rgba[at + 1], bitmap.rgba[at + 2], bitmap.rgba[at + 3]};
}

testing::AssertionResult near(const Rgba& seen, const Rgba& expected, int tolerance = 2) {
    for (std::size_t c = 0; c < 4; ++c) {
        if (std::abs(seen[c] - expected[c]) > tolerance) {
            return testing::AssertionFailure() << "saw (" << seen[0] << ", " << seen[1] << ", " << seen[2] << ", "
                                               << seen[3] << "), expected (" << expected[0] << ", " << expected[1]
                                               << ", " << expected[2] << ", " << expected[3] << ")";
        }
    }
    return testing::AssertionSuccess();
}

Rect whole(const GpuImage& image) {
    return {0, 0, static_cast<double>(image.width()), static_cast<double>(image.height())};
}

// Draws `image` over the canvas, read back at pixel (0, 0).
Rgba drawnColour(SdlCanvas& canvas, const GpuImage& image) {
    canvas.begin(0x000000);
    canvas.drawImage(image, whole(image), canvas.pixelWidth(), canvas.pixelHeight(), Matrix{}, 1, false);
    canvas.finish();
    return pixelAt(*canvas.readPixels(), 0, 0);
}

// Draws a black-white pair of texels over a 64 x 16 canvas twice in one frame, nearest
// above and smoothed below: each draw must keep its own sampling.
void expectSamplingPerDraw(SdlCanvas& canvas) {
    GpuImage ramp(bitmapOf(2, 1, {{0, 0, 0, 255}, kWhite}));
    canvas.begin(0x000000);
    canvas.drawImage(ramp, whole(ramp), 64, 8, Matrix{}, 1, false);
    canvas.drawImage(ramp, whole(ramp), 64, 8, Matrix::translation(0, 8), 1, true);
    const Bitmap pixels = *canvas.readPixels();
    EXPECT_TRUE(near(pixelAt(pixels, 30, 4), {0, 0, 0, 255}, 0)) << "nearest, left of the middle";
    EXPECT_TRUE(near(pixelAt(pixels, 33, 4), kWhite, 0)) << "nearest, right of the middle";
    const int smoothed = pixelAt(pixels, 32, 12)[0];
    EXPECT_GT(smoothed, 64) << "linear, the middle";
    EXPECT_LT(smoothed, 192) << "linear, the middle";
}

struct ProbeCase {
    const char* what;
    int x;
    int y;
    Rgba colour;
};

}  // namespace

TEST(SdlCanvasTest, HeadlessCanvasHasItsSizeAndNeedsOne) {
    auto canvas = SdlCanvas::headless(40, 30);
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->pixelWidth(), 40);
    EXPECT_EQ(canvas->pixelHeight(), 30);
    EXPECT_FALSE(SdlCanvas::headless(0, 30));
    EXPECT_FALSE(SdlCanvas::headless(40, -1));
}

TEST(SdlCanvasTest, ReadPixelsGivesStraightRgbaInMemoryOrder) {
    auto canvas = SdlCanvas::headless(3, 2);
    canvas->begin(0x102030);
    canvas->fillRect(1, 1, Matrix::translation(2, 1), 0xA0B0C0, 1);
    canvas->finish();
    std::optional<Bitmap> pixels = canvas->readPixels();
    ASSERT_TRUE(pixels);
    ASSERT_EQ(pixels->width, 3);
    ASSERT_EQ(pixels->height, 2);
    ASSERT_EQ(pixels->rgba.size(), 3u * 2u * 4u);
    EXPECT_EQ(pixels->rgba[0], 0x10);
    EXPECT_EQ(pixels->rgba[1], 0x20);
    EXPECT_EQ(pixels->rgba[2], 0x30);
    EXPECT_EQ(pixels->rgba[3], 0xFF);
    EXPECT_TRUE(near(pixelAt(*pixels, 2, 1), {0xA0, 0xB0, 0xC0, 0xFF}, 0));
}

TEST(SdlCanvasTest, DrawsAKnownScene) {
    auto canvas = SdlCanvas::headless(96, 96);
    GpuImage board(checker());
    // SDL's software triangles sample up to a texel short of the far edges, so the turned
    // image is one whose texels are smaller than that error matters for.
    GpuImage fineBoard(checker(8));
    canvas->begin(0x000080);
    // A plain rectangle at (4, 4), 16 x 8.
    canvas->fillRect(16, 8, Matrix::translation(4, 4), 0xFF0000, 1);
    // The checker blown up eight times with nearest sampling, at (32, 0).
    canvas->drawImage(board, whole(board), 2, 2, Matrix::scaling(8, 8).concat(Matrix::translation(32, 0)), 1, false);
    // The same, turned a quarter clockwise about its origin, then moved to (80, 0).
    canvas->drawImage(fineBoard, whole(fineBoard), 16, 16,
                      Matrix::rotation(std::numbers::pi / 2).concat(Matrix::translation(80, 0)), 1, false);
    // A 14 x 14 square turned 45 degrees: a diamond standing on its corner at (20, 40).
    canvas->fillRect(14, 14, Matrix::rotation(std::numbers::pi / 4).concat(Matrix::translation(20, 40)), 0x00FF00, 1);
    // Half-transparent white and half-transparent red image over the navy background.
    canvas->fillRect(8, 8, Matrix::translation(60, 60), 0xFFFFFF, 0.5);
    canvas->drawImage(board, {0, 0, 1, 1}, 8, 8, Matrix::translation(76, 60), 0.5, false);
    canvas->finish();
    const Bitmap pixels = *canvas->readPixels();

    const ProbeCase probes[] = {
        {"left of the rectangle", 2, 8, kNavy},
        {"inside the rectangle", 5, 5, kRed},
        {"rectangle's far corner", 19, 11, kRed},
        {"past the rectangle", 21, 13, kNavy},
        {"checker top left", 35, 3, kRed},
        {"checker top right", 44, 3, kGreen},
        {"checker bottom left", 35, 12, kBlue},
        {"checker bottom right", 44, 12, kWhite},
        {"past the checker", 49, 8, kNavy},
        // A quarter turn clockwise (y down) puts the image's top edge on the right.
        {"turned checker, top right", 76, 3, kRed},
        {"turned checker, bottom right", 76, 12, kGreen},
        {"turned checker, top left", 68, 3, kBlue},
        {"turned checker, bottom left", 68, 12, kWhite},
        {"diamond centre", 20, 50, kGreen},
        {"diamond's bounding box corner", 12, 42, kNavy},
        {"diamond's other bounding box corner", 28, 57, kNavy},
        {"half white over navy", 64, 64, {128, 128, 192, 255}},
        {"half red over navy", 80, 64, {128, 0, 64, 255}},
    };
    for (const ProbeCase& probe : probes)
        EXPECT_TRUE(near(pixelAt(pixels, probe.x, probe.y), probe.colour)) << probe.what;
}

TEST(SdlCanvasTest, TintMultipliesTheImageColour) {
    auto canvas = SdlCanvas::headless(16, 8);
    GpuImage board(checker());
    canvas->begin(0x000000);
    canvas->drawImage(board, {1, 1, 1, 1}, 8, 8, Matrix{}, 1, false, 0x00FF00);
    canvas->drawImage(board, {0, 0, 1, 1}, 8, 8, Matrix::translation(8, 0), 1, false, 0x808080);
    canvas->finish();
    const Bitmap pixels = *canvas->readPixels();
    EXPECT_TRUE(near(pixelAt(pixels, 4, 4), kGreen)) << "white tinted green";
    EXPECT_TRUE(near(pixelAt(pixels, 12, 4), {128, 0, 0, 255})) << "red tinted grey";
}

TEST(SdlCanvasTest, SmoothingBlendsNeighboursAndNearestDoesNot) {
    auto canvas = SdlCanvas::headless(64, 16);
    expectSamplingPerDraw(*canvas);
}

TEST(SdlCanvasTest, NothingIsDrawnForAnEmptyImageOrNoOpacity) {
    auto canvas = SdlCanvas::headless(8, 8);
    GpuImage empty(Bitmap{});
    GpuImage torn(Bitmap{4, 4, std::vector<std::uint8_t>(7, 255)});
    GpuImage white(solid(1, 1, kWhite));
    canvas->begin(0x000080);
    canvas->drawImage(empty, {0, 0, 1, 1}, 8, 8, Matrix{}, 1, false);
    canvas->drawImage(torn, {0, 0, 4, 4}, 8, 8, Matrix{}, 1, false);
    canvas->drawImage(white, whole(white), 8, 8, Matrix{}, 0, false);
    canvas->fillRect(8, 8, Matrix{}, 0xFFFFFF, -1);
    canvas->finish();
    EXPECT_TRUE(near(pixelAt(*canvas->readPixels(), 4, 4), kNavy, 0));
}

TEST(SdlCanvasTest, AChangedSourceIsUploadedAgainOnEveryCanvas) {
    Bitmap source = solid(1, 1, kRed);
    GpuImage image(source, [&source] { return std::optional<Bitmap>(source); });
    auto first = SdlCanvas::headless(4, 4);
    auto second = SdlCanvas::headless(4, 4);
    EXPECT_TRUE(near(drawnColour(*first, image), kRed));
    EXPECT_TRUE(near(drawnColour(*second, image), kRed));
    source = solid(1, 1, kBlue);
    const std::uint64_t before = image.revision();
    image.sourceChanged();
    EXPECT_NE(image.revision(), before);
    EXPECT_TRUE(near(drawnColour(*first, image), kBlue));
    EXPECT_TRUE(near(drawnColour(*second, image), kBlue));
}

TEST(SdlCanvasTest, ImageOutlivesItsCanvasAndDrawsOnTheNext) {
    auto image = std::make_unique<GpuImage>(solid(1, 1, kRed));
    auto first = SdlCanvas::headless(4, 4);
    EXPECT_TRUE(near(drawnColour(*first, *image), kRed));
    first.reset();
    // The texture died with the first renderer: nothing may use or free it again, which
    // SDL (built without the sanitizer) would only notice as an invalid texture.
    SDL_ClearError();
    auto second = SdlCanvas::headless(4, 4);
    EXPECT_TRUE(near(drawnColour(*second, *image), kRed));
    second.reset();
    image.reset();
    EXPECT_STREQ(SDL_GetError(), "");
}

TEST(SdlCanvasTest, CanvasOutlivesItsImages) {
    // Each round's image is freed while the canvas lives, and the next is likely made in
    // its place: only the new pixels may show.
    auto canvas = SdlCanvas::headless(4, 4);
    for (int round = 0; round < 3; ++round) {
        auto image = std::make_unique<GpuImage>(solid(1, 1, round % 2 == 0 ? kRed : kGreen));
        EXPECT_TRUE(near(drawnColour(*canvas, *image), round % 2 == 0 ? kRed : kGreen)) << round;
    }
    GpuImage last(solid(1, 1, kBlue));
    EXPECT_TRUE(near(drawnColour(*canvas, last), kBlue));
}

// A texel promised opaque but half transparent over navy shows which way each draw went:
// a copy keeps its alpha, a blend mixes it with the navy below, and an added draw keeps
// the navy and gains red by the alpha, on the copy path and the geometry path alike.
TEST(SdlCanvasTest, OpaqueDrawsAreCopiedOthersBlendedAndAddedOnesBrighten) {
    using platform::BlendMode;
    const Rgba halfRed{255, 0, 0, 128};
    const Matrix filled = Matrix::scaling(8, 8);
    const Matrix turned = Matrix::rotation(0.1).concat(filled);
    const Matrix mirrored = Matrix::scaling(-8, -8).concat(Matrix::translation(8, 8));
    struct Case {
        const char* what;
        BlendMode blend;
        bool opaque;
        double alpha;
        Matrix placed;
        Rgba seen;
    };
    const Case cases[] = {
        {"opaque at full alpha: copied", BlendMode::Normal, true, 1, filled, halfRed},
        {"not promised opaque: blended", BlendMode::Normal, false, 1, filled, {128, 0, 64, 255}},
        {"opaque at half alpha: blended", BlendMode::Normal, true, 0.5, filled, {64, 0, 96, 255}},
        {"opaque but turned: blended", BlendMode::Normal, true, 1, turned, {128, 0, 64, 255}},
        {"opaque and mirrored: copied", BlendMode::Normal, true, 1, mirrored, halfRed},
        {"added mirrored copy", BlendMode::Add, true, 1, mirrored, {128, 0, 128, 255}},
        {"added copy", BlendMode::Add, false, 1, filled, {128, 0, 128, 255}},
        {"added copy promised opaque", BlendMode::Add, true, 1, filled, {128, 0, 128, 255}},
        {"added copy at half alpha", BlendMode::Add, false, 0.5, filled, {64, 0, 128, 255}},
        {"added geometry", BlendMode::Add, false, 1, turned, {128, 0, 128, 255}},
    };
    GpuImage texel(bitmapOf(1, 1, {halfRed}));
    for (const Case& c : cases) {
        auto canvas = SdlCanvas::headless(8, 8);
        canvas->begin(0x000080);
        canvas->drawImage(texel, whole(texel), 1, 1, c.placed, c.alpha, false, 0xFFFFFF, c.opaque, c.blend);
        canvas->finish();
        EXPECT_TRUE(near(pixelAt(*canvas->readPixels(), 3, 3), c.seen)) << c.what;
    }
}

TEST(SdlCanvasTest, FillsAtFullAlphaReplaceAndTranslucentOnesBlend) {
    auto canvas = SdlCanvas::headless(8, 4);
    canvas->begin(0x000080);
    canvas->fillRect(4, 4, Matrix{}, 0xFF0000, 1);
    canvas->fillRect(4, 4, Matrix::translation(4, 0), 0xFF0000, 0.5);
    canvas->finish();
    const Bitmap pixels = *canvas->readPixels();
    EXPECT_TRUE(near(pixelAt(pixels, 1, 1), kRed, 0));
    EXPECT_TRUE(near(pixelAt(pixels, 5, 1), {128, 0, 64, 255}));
}

TEST(SdlCanvasTest, QuadsMeetingAtAFractionalEdgeLeaveNoGap) {
    // Two copies of an image and two fills, each pair meeting at x = 10.5 of a 3:4 scale.
    auto canvas = SdlCanvas::headless(24, 8);
    GpuImage red(solid(2, 2, kRed));
    const Matrix scale = Matrix::scaling(0.75, 0.75);
    canvas->begin(0x000080);
    canvas->drawImage(red, whole(red), 14, 5, scale, 1, true, 0xFFFFFF, true);
    canvas->drawImage(red, whole(red), 14, 5, Matrix::translation(14, 0).concat(scale), 1, true, 0xFFFFFF, true);
    canvas->fillRect(14, 5, Matrix::translation(0, 5).concat(scale), 0xFF0000, 1);
    canvas->fillRect(14, 5, Matrix::translation(14, 5).concat(scale), 0xFF0000, 1);
    canvas->finish();
    const Bitmap pixels = *canvas->readPixels();
    for (int x = 0; x < 21; ++x) {
        EXPECT_TRUE(near(pixelAt(pixels, x, 2), kRed, 0)) << "images, column " << x;
        EXPECT_TRUE(near(pixelAt(pixels, x, 5), kRed, 0)) << "fills, column " << x;
    }
    EXPECT_TRUE(near(pixelAt(pixels, 21, 2), kNavy, 0)) << "past the far edge at 21";
}

TEST(SdlCanvasTest, BatchedDrawsKeepTheirOwnSampling) {
    // A window's renderer queues draws until it presents; the software one on SDL's
    // display-less driver does too, so it shows what a GPU renderer would.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!video) GTEST_SKIP() << "no dummy video driver";
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 64, 16, 0);
    ASSERT_NE(window, nullptr);
    {
        auto canvas = SdlCanvas::forWindow(window);
        ASSERT_TRUE(canvas);
        expectSamplingPerDraw(*canvas);
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(SdlCanvasTest, AWindowKeepsTheFrameItWasAskedToKeep) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!video) GTEST_SKIP() << "no dummy video driver";
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 16, 8, 0);
    ASSERT_NE(window, nullptr);
    {
        auto canvas = SdlCanvas::forWindow(window);
        ASSERT_TRUE(canvas);
        canvas->keepNextFrame();
        canvas->begin(0x000080);
        canvas->fillRect(8, 8, Matrix{}, 0xFF0000, 1);
        canvas->finish();
        // Drawn over after it was shown: the kept frame is still what readPixels gives.
        canvas->fillRect(16, 8, Matrix{}, 0x00FF00, 1);
        const std::optional<Bitmap> kept = canvas->readPixels();
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->width, 16);
        EXPECT_TRUE(near(pixelAt(*kept, 2, 2), kRed, 0));
        EXPECT_TRUE(near(pixelAt(*kept, 12, 2), kNavy, 0));
        // A frame finished without asking keeps nothing: the buffer is read as it is.
        canvas->finish();
        EXPECT_TRUE(near(pixelAt(*canvas->readPixels(), 12, 2), kGreen, 0));
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(SdlCanvasTest, ReloadableImageIsHeldByTheCanvasAloneAndReloadedForTheNext) {
    int reloads = 0;
    GpuImage page(solid(2, 2, kRed), [&reloads] {
        ++reloads;
        return std::optional<Bitmap>(solid(2, 2, kRed));
    });
    auto first = SdlCanvas::headless(4, 4);
    first->upload(page);
    EXPECT_TRUE(page.pixels().rgba.empty()) << "the texture holds the page now";
    EXPECT_EQ(page.width(), 2);
    EXPECT_TRUE(near(drawnColour(*first, page), kRed));
    EXPECT_EQ(reloads, 0);

    // A resized headless screen is a new canvas: it reloads the page once for its own texture.
    first.reset();
    auto second = SdlCanvas::headless(4, 4);
    EXPECT_TRUE(near(drawnColour(*second, page), kRed));
    EXPECT_TRUE(near(drawnColour(*second, page), kRed));
    EXPECT_EQ(reloads, 1);
    EXPECT_TRUE(page.pixels().rgba.empty());

    // An image made without a reload (a rendered text) keeps its pixels.
    GpuImage text(solid(1, 1, kGreen));
    second->upload(text);
    EXPECT_FALSE(text.pixels().rgba.empty());
}

TEST(SdlCanvasTest, FailedReloadDrawsNothingAndIsNotRetriedEveryFrame) {
    struct Case {
        const char* what;
        std::optional<Bitmap> reloaded;
    };
    const Case cases[] = {{"file gone", std::nullopt}, {"other size", solid(3, 2, kRed)}};
    for (const Case& c : cases) {
        int reloads = 0;
        GpuImage page(solid(2, 2, kRed), [&] {
            ++reloads;
            return c.reloaded;
        });
        auto first = SdlCanvas::headless(4, 4);
        first->upload(page);
        first.reset();
        auto second = SdlCanvas::headless(4, 4);
        for (int frame = 0; frame < 3; ++frame) {
            second->begin(0x000080);
            second->drawImage(page, whole(page), 4, 4, Matrix{}, 1, false);
            second->finish();
            EXPECT_TRUE(near(pixelAt(*second->readPixels(), 1, 1), kNavy, 0)) << c.what;
        }
        EXPECT_EQ(reloads, 1) << c.what;
    }
}

// A large picture turned by 0.8 radians, taken from a large page (as the wheel of fortune
// is): every pixel well inside a cell of its 64-texel checker shows that cell's colour.
// Drawn as one pair of triangles, SDL's software renderer sampled stripes from the wrong
// rows over most of it.
TEST(SdlCanvasTest, ALargeTurnedPictureFromALargePageSamplesItsOwnTexels) {
    constexpr int PAGE = 2048, CELL = 64, CANVAS = 512;
    constexpr double ANGLE = 0.8, SIDE = 800, SOURCE = 1400;
    std::vector<Rgba> pixels;
    pixels.reserve(static_cast<std::size_t>(PAGE) * PAGE);
    for (int y = 0; y < PAGE; ++y)
        for (int x = 0; x < PAGE; ++x) pixels.push_back(((x / CELL + y / CELL) % 2) ? kRed : kGreen);
    GpuImage page(bitmapOf(PAGE, PAGE, pixels));
    const Rect source{200, 200, SOURCE, SOURCE};
    // Centred on the canvas and turned about its middle.
    const Matrix placed = Matrix::translation(-SIDE / 2, -SIDE / 2)
                              .concat(Matrix::rotation(ANGLE))
                              .concat(Matrix::translation(CANVAS / 2.0, CANVAS / 2.0));
    auto canvas = SdlCanvas::headless(CANVAS, CANVAS);
    canvas->begin(0x000000);
    canvas->drawImage(page, source, SIDE, SIDE, placed, 1, false);
    canvas->finish();
    std::optional<Bitmap> drawn = canvas->readPixels();
    ASSERT_TRUE(drawn);

    int checked = 0, wrong = 0;
    for (int y = 0; y < CANVAS; ++y) {
        for (int x = 0; x < CANVAS; ++x) {
            // Back from the canvas to the picture, then to the page's texel.
            const double dx = x + 0.5 - CANVAS / 2.0, dy = y + 0.5 - CANVAS / 2.0;
            const double px = dx * std::cos(ANGLE) + dy * std::sin(ANGLE) + SIDE / 2;
            const double py = -dx * std::sin(ANGLE) + dy * std::cos(ANGLE) + SIDE / 2;
            const double tx = source.x + px / SIDE * SOURCE, ty = source.y + py / SIDE * SOURCE;
            const double inCellX = std::fmod(tx, CELL), inCellY = std::fmod(ty, CELL);
            if (inCellX < 4 || inCellX > CELL - 4 || inCellY < 4 || inCellY > CELL - 4) continue;
            const Rgba expected = ((static_cast<int>(tx) / CELL + static_cast<int>(ty) / CELL) % 2) ? kRed : kGreen;
            ++checked;
            if (!near(pixelAt(*drawn, x, y), expected, 8)) ++wrong;
        }
    }
    EXPECT_GT(checked, CANVAS * CANVAS / 2);
    EXPECT_EQ(wrong, 0) << "of " << checked << " pixels";
}
