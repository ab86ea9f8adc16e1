/*
 * Times the two halves of putting text on screen, laying out and drawing, on one sample paragraph
 * in one box. Each benchmark reaches its own FontCache through a lambda that asks for a pixel
 * size. BM_TextLayout builds a TextLayout in every iteration, while BM_TextRaster builds it once
 * before the loop, so only raster() is timed.
 */
#include <benchmark/benchmark.h>

#include "platform/pyrel/FontCache.hpp"
#include "platform/pyrel/TextLayout.hpp"

namespace {

constexpr const char* DEJAVU_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Cyrillic and Latin text together, so one layout has to fetch glyphs of both scripts.
constexpr const char* PARAGRAPH =
    "Поздравляем! Вы установили новый рекорд. Congratulations, a new best score has been set in this game.";

pyrel::TextLayout::Options options(double contentScale, bool autoScale) {
    pyrel::TextLayout::Options result;
    result.fontSize = 30;
    result.boxWidth = 400;
    result.boxHeight = 120;
    result.contentScale = contentScale;
    result.autoScale = autoScale;
    return result;
}

}  // namespace

// Laying out a wrapped paragraph (arg 1: shrink to fit, which lays it out several times).
static void BM_TextLayout(benchmark::State& state) {
    pyrel::FontCache cache;
    auto fonts = [&cache](int pixelSize) { return cache.font(DEJAVU_BOLD, pixelSize, false); };
    for (auto _ : state) {
        pyrel::TextLayout layout(fonts, PARAGRAPH, options(1, state.range(0) != 0));
        benchmark::DoNotOptimize(layout.lines().data());
    }
}
BENCHMARK(BM_TextLayout)->Arg(0)->Arg(1);

// Drawing the laid-out paragraph into pixels at content scale 1 and 2.
static void BM_TextRaster(benchmark::State& state) {
    pyrel::FontCache cache;
    auto fonts = [&cache](int pixelSize) { return cache.font(DEJAVU_BOLD, pixelSize, false); };
    pyrel::TextLayout layout(fonts, PARAGRAPH, options(static_cast<double>(state.range(0)), false));
    for (auto _ : state) {
        // The bitmap is local to the iteration, so its release is timed too.
        platform::Bitmap bitmap = layout.raster();
        benchmark::DoNotOptimize(bitmap.rgba.data());
    }
}
BENCHMARK(BM_TextRaster)->Arg(1)->Arg(2);
