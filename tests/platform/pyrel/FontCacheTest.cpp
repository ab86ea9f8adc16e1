/*
 * Opens real fonts through the cache and checks sharing, sizing, bold styling, failure reports and
 * eviction. Handles are compared by address to tell a cached font from a newly opened one, while
 * measured or rendered text shows that a handle works. The tests need the two DejaVu files at the
 * fixed paths below.
 */
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include "platform/pyrel/FontCache.hpp"
#include "tests/support/TraceCapture.hpp"

using pyrel::FontCache;

namespace {

constexpr const char* DEJAVU_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

TEST(FontCacheTest, OpensEachFontOnceAndItsSizeIsThePixelSize) {
    FontCache cache;
    TTF_Font* font = cache.font(DEJAVU_BOLD, 20, false);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(cache.font(DEJAVU_BOLD, 20, false), font);
    EXPECT_NE(cache.font(DEJAVU_BOLD, 40, false), font);
    EXPECT_EQ(cache.openCount(), 2u);
    int width20 = 0, width40 = 0, height = 0;
    TTF_SizeUTF8(cache.font(DEJAVU_BOLD, 20, false), "Рекорд", &width20, &height);
    TTF_SizeUTF8(cache.font(DEJAVU_BOLD, 40, false), "Рекорд", &width40, &height);
    // Glyph widths are rounded separately at each size, so double the size gives only about double
    // the width.
    EXPECT_NEAR(width40, 2 * width20, 3);
}

TEST(FontCacheTest, BoldThickensARegularFaceButNotABoldOne) {
    FontCache cache;
    // Sums the alpha of the rendered pixels as a measure of stroke weight. Blended surfaces have
    // 32-bit pixels with alpha in the top byte, and rows are stepped by pitch because they may be
    // padded.
    auto ink = [&](const char* file, bool bold) {
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(cache.font(file, 20, bold), "Рекорд", SDL_Color{255, 255, 255, 255});
        long total = 0;
        for (int y = 0; glyphs != nullptr && y < glyphs->h; ++y) {
            const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(glyphs->pixels) + y * glyphs->pitch);
            for (int x = 0; x < glyphs->w; ++x) total += row[x] >> 24;
        }
        SDL_FreeSurface(glyphs);
        return total;
    };
    long regular = ink(DEJAVU, false);
    ASSERT_GT(regular, 0);
    EXPECT_GT(ink(DEJAVU, true), regular * 5 / 4);
    EXPECT_EQ(ink(DEJAVU_BOLD, true), ink(DEJAVU_BOLD, false));
}

TEST(FontCacheTest, AFileThatCannotBeOpenedIsReportedOnce) {
    test::TraceCapture trace;
    FontCache cache;
    EXPECT_EQ(cache.font("/nonexistent/Missing.ttf", 20, false), nullptr);
    // Another size and style of the same missing file adds no second line, so reporting goes by
    // file and not by request.
    EXPECT_EQ(cache.font("/nonexistent/Missing.ttf", 30, true), nullptr);
    ASSERT_EQ(trace.lines().size(), 1u);
    EXPECT_NE(trace.lines()[0].find("/nonexistent/Missing.ttf"), std::string::npos);
    EXPECT_EQ(cache.openCount(), 0u);
}

TEST(FontCacheTest, KeepsAtMostItsCapacityOpenAndDropsTheLeastRecentlyUsed) {
    FontCache cache;
    TTF_Font* kept = cache.font(DEJAVU_BOLD, 10, false);
    // Opens four more sizes than the capacity besides the kept one, which forces evictions.
    for (int size = 11; size < 11 + static_cast<int>(FontCache::CAPACITY) + 4; ++size) {
        ASSERT_NE(cache.font(DEJAVU_BOLD, size, false), nullptr);
        EXPECT_EQ(cache.font(DEJAVU_BOLD, 10, false), kept);  // used again, so never the oldest
    }
    EXPECT_EQ(cache.openCount(), FontCache::CAPACITY);
    // Measuring through the old pointer shows that it still refers to an open font.
    EXPECT_EQ(TTF_FontHeight(kept), TTF_FontHeight(cache.font(DEJAVU_BOLD, 10, false)));
}

TEST(FontCacheTest, TwoCachesShareTheLibrarySafely) {
    auto first = std::make_unique<FontCache>();
    FontCache second;
    ASSERT_NE(first->font(DEJAVU_BOLD, 12, false), nullptr);
    // The second cache opens its first font only after the other cache is gone, so destroying one
    // must not shut the font library down for the other.
    first.reset();
    TTF_Font* font = second.font(DEJAVU_BOLD, 12, false);
    ASSERT_NE(font, nullptr);
    int width = 0, height = 0;
    EXPECT_EQ(TTF_SizeUTF8(font, "ok", &width, &height), 0);
    EXPECT_GT(width, 0);
}

}  // namespace
