/*
 * Checks how text is split into lines, sized, aligned and turned into pixels within a fixed box.
 * Most tests build their options with box(), pass them through layOut(), which takes fonts from
 * the fixture's cache, and query the finished layout. Bounds and font size are in design units
 * while the raster is in pixels, with the content scale between them. coverageOf() ties the two
 * together by looking for pixels outside the reported bounds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pyrel/FontCache.hpp"
#include "platform/pyrel/TextLayout.hpp"

using pyrel::FontCache;
using pyrel::HAlign;
using pyrel::TextLayout;
using pyrel::VAlign;

namespace {

constexpr const char* DEJAVU_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Long enough to overflow a box of 200 x 60 at size 30, and one of 30 x 10 even at the smallest
// size.
constexpr const char* LONG_CYRILLIC = "Рекорд побит! Поздравляем с новым лучшим результатом в этой игре";

struct Coverage {
    int opaque = 0;          // pixels with alpha above half
    int outsideBounds = 0;   // pixels with any alpha outside the reported bounds
};

class TextLayoutTest : public testing::Test {
protected:
    // The layout receives a function instead of a font because the pixel size follows from the
    // font size, the content scale and any shrinking: size 20 at scale 2 asks for 40 pixels.
    TextLayout layOut(const std::string& text, TextLayout::Options options) {
        return TextLayout([this](int pixelSize) { return _cache.font(DEJAVU_BOLD, pixelSize, false); }, text, options);
    }

    // Leaves alignment, auto scale and content scale at their defaults, which the tests rely on as
    // centred, off and 1.
    static TextLayout::Options box(double width, double height, double fontSize = 20) {
        TextLayout::Options options;
        options.boxWidth = width;
        options.boxHeight = height;
        options.fontSize = fontSize;
        return options;
    }

    // The scale must be the content scale the layout was made with, or the bounds and the pixels
    // do not match.
    static Coverage coverageOf(const TextLayout& layout, double scale) {
        platform::Bitmap bitmap = layout.raster();
        platform::Rect bounds = layout.bounds();
        Coverage coverage;
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                int alpha = bitmap.rgba[(static_cast<std::size_t>(y) * bitmap.width + x) * 4 + 3];
                if (alpha > 128) ++coverage.opaque;
                // Bounds are turned into pixels, and the right and bottom edges are exclusive: a
                // span from 10 to 15 covers pixels 10 to 14 at scale 1 and 20 to 29 at scale 2.
                bool inside = x >= bounds.x * scale && x < bounds.right() * scale && y >= bounds.y * scale &&
                              y < bounds.bottom() * scale;
                if (alpha > 0 && !inside) ++coverage.outsideBounds;
            }
        }
        return coverage;
    }

    static void expectInside(const platform::Rect& inner, double width, double height) {
        EXPECT_GE(inner.x, 0);
        EXPECT_GE(inner.y, 0);
        EXPECT_LE(inner.right(), width);
        EXPECT_LE(inner.bottom(), height);
    }

    // Lives as long as the fixture, so the fonts it hands out outlast the layouts made within a
    // test.
    FontCache _cache;
};

TEST_F(TextLayoutTest, ShortTextSitsCentredInTheBox) {
    TextLayout layout = layOut("Play", box(300, 100));
    ASSERT_TRUE(layout.hasFont());
    ASSERT_EQ(layout.lines().size(), 1u);
    EXPECT_EQ(layout.lines()[0].text, "Play");
    EXPECT_TRUE(layout.fits());
    EXPECT_DOUBLE_EQ(layout.fontSize(), 20);

    platform::Rect bounds = layout.bounds();
    EXPECT_GT(bounds.width, 20);
    EXPECT_GT(bounds.height, 15);
    expectInside(bounds, 300, 100);
    // Equal margins on opposite sides mean centred; one unit is allowed for whole pixels.
    EXPECT_NEAR(bounds.x, 300 - bounds.right(), 1);
    EXPECT_NEAR(bounds.y, 100 - bounds.bottom(), 1);
}

TEST_F(TextLayoutTest, WrapsAtSpacesKeepingEveryWord) {
    const std::string text = "one two three four five six seven";
    TextLayout layout = layOut(text, box(120, 300));
    ASSERT_GE(layout.lines().size(), 3u);
    std::string joined;
    for (const auto& line : layout.lines()) {
        EXPECT_LE(line.width, 120) << line.text;
        EXPECT_NE(line.text.front(), ' ') << line.text;
        // The space at which a line breaks belongs to neither line. Putting one back between lines
        // must therefore restore the text, which also shows that no word was lost or repeated.
        joined += (joined.empty() ? "" : " ") + line.text;
    }
    EXPECT_EQ(joined, text);
    // Lines stack downwards one line height apart.
    for (std::size_t i = 1; i < layout.lines().size(); ++i) {
        EXPECT_EQ(layout.lines()[i].y - layout.lines()[i - 1].y, layout.lineHeight());
    }
}

TEST_F(TextLayoutTest, BreaksAWordWiderThanTheBoxBetweenCharacters) {
    const std::string word = "Непревзойдённый";
    TextLayout layout = layOut(word, box(60, 400));
    ASSERT_GE(layout.lines().size(), 2u);
    std::string joined;
    for (const auto& line : layout.lines()) {
        EXPECT_LE(line.width, 60) << line.text;
        EXPECT_FALSE(line.text.empty());
        // A break inside a word drops nothing and adds no hyphen, so the pieces are joined without
        // a separator.
        joined += line.text;
    }
    EXPECT_EQ(joined, word);
}

TEST_F(TextLayoutTest, ExplicitLineBreaks) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    // CR, LF and the pair CR LF each count as one break. Two breaks in a row keep the empty line
    // between them, and a break at the end leaves an empty last line.
    const Case cases[] = {
        {"up\ndown", {"up", "down"}},
        {"up\rdown", {"up", "down"}},
        {"up\r\ndown", {"up", "down"}},
        {"up\n\ndown", {"up", "", "down"}},
        {"up\n", {"up", ""}},
    };
    for (const Case& c : cases) {
        TextLayout layout = layOut(c.text, box(500, 500));
        std::vector<std::string> lines;
        for (const auto& line : layout.lines()) lines.push_back(line.text);
        // PrintToString shows the control characters as escapes, so a failing case can be told
        // from the others.
        EXPECT_EQ(lines, c.lines) << testing::PrintToString(c.text);
    }
}

TEST_F(TextLayoutTest, CyrillicRendersGlyphPixelsWithinItsBounds) {
    for (const char* text : {"Привет, мир", "Рекорд"}) {
        TextLayout layout = layOut(text, box(300, 60, 24));
        ASSERT_EQ(layout.lines().size(), 1u) << text;
        EXPECT_EQ(layout.lines()[0].text, text);
        platform::Bitmap bitmap = layout.raster();
        // The raster has the size of the box, not of the text in it.
        EXPECT_EQ(bitmap.width, 300);
        EXPECT_EQ(bitmap.height, 60);
        Coverage coverage = coverageOf(layout, 1);
        // Without this minimum a blank raster would pass the check for pixels outside the bounds.
        EXPECT_GT(coverage.opaque, 50) << text;
        EXPECT_EQ(coverage.outsideBounds, 0) << text;
    }
}

TEST_F(TextLayoutTest, RasterFollowsTheContentScale) {
    TextLayout single = layOut("Рекорд", box(200, 50, 20));
    TextLayout::Options doubled = box(200, 50, 20);
    doubled.contentScale = 2;
    TextLayout sharp = layOut("Рекорд", doubled);

    platform::Bitmap bitmap = sharp.raster();
    EXPECT_EQ(bitmap.width, 400);
    EXPECT_EQ(bitmap.height, 100);
    EXPECT_EQ(sharp.pixelSize(), 40);
    // The bounds stay in design units, whatever the pixels per unit.
    EXPECT_NEAR(sharp.bounds().width, single.bounds().width, 2);
    EXPECT_NEAR(sharp.bounds().height, single.bounds().height, 1);
    Coverage coverage = coverageOf(sharp, 2);
    // Twice the scale gives about four times the pixels, and the test asks for more than half of
    // that: with 300 opaque pixels at scale 1, over 600 are needed where about 1200 are likely.
    EXPECT_GT(coverage.opaque, 4 * coverageOf(single, 1).opaque / 2);
    EXPECT_EQ(coverage.outsideBounds, 0);
}

TEST_F(TextLayoutTest, AutoScaleShrinksLongTextToFitAndLeavesShortTextAlone) {
    TextLayout::Options options = box(200, 60, 30);
    TextLayout overflowing = layOut(LONG_CYRILLIC, options);
    // With auto scale off, text that is too long keeps its font size and the layout only reports
    // that it does not fit.
    EXPECT_FALSE(overflowing.fits());
    EXPECT_DOUBLE_EQ(overflowing.fontSize(), 30);

    options.autoScale = true;
    TextLayout shrunk = layOut(LONG_CYRILLIC, options);
    EXPECT_TRUE(shrunk.fits());
    EXPECT_LT(shrunk.fontSize(), 30);
    EXPECT_GE(shrunk.fontSize(), TextLayout::MIN_FONT_SIZE);
    expectInside(shrunk.bounds(), 200, 60);
    // The largest size that fits: one pixel more no longer does.
    TextLayout::Options larger = box(200, 60, shrunk.fontSize() + 1);
    // These options have auto scale off, so the size is tried as given. With it on, the layout
    // would shrink the text again and hide the overflow.
    EXPECT_FALSE(layOut(LONG_CYRILLIC, larger).fits());

    TextLayout shortText = layOut("Рекорд", options);
    EXPECT_DOUBLE_EQ(shortText.fontSize(), 30);
}

TEST_F(TextLayoutTest, AutoScaleStopsAtTheSmallestSize) {
    // Even the smallest size is too big for this box. Shrinking then ends at that size with the
    // text still overflowing, so a caller has to look at fits() as well.
    TextLayout::Options options = box(30, 10, 30);
    options.autoScale = true;
    TextLayout layout = layOut(LONG_CYRILLIC, options);
    EXPECT_FALSE(layout.fits());
    EXPECT_DOUBLE_EQ(layout.fontSize(), TextLayout::MIN_FONT_SIZE);
}

TEST_F(TextLayoutTest, AlignmentMovesTheBounds) {
    struct Case {
        HAlign h;
        VAlign v;
    };
    const Case cases[] = {{HAlign::LEFT, VAlign::TOP},     {HAlign::RIGHT, VAlign::BOTTOM},
                          {HAlign::CENTER, VAlign::CENTER}, {HAlign::RIGHT, VAlign::TOP},
                          {HAlign::LEFT, VAlign::BOTTOM}};
    for (const Case& c : cases) {
        TextLayout::Options options = box(300, 120);
        options.hAlign = c.h;
        options.vAlign = c.v;
        platform::Rect bounds = layOut("Score", options).bounds();
        // Derived from the measured width, so the expectation does not depend on font metrics:
        // text 60 wide belongs at 0, 240 or 120 for left, right and centre.
        double expectedX = c.h == HAlign::LEFT ? 0 : c.h == HAlign::RIGHT ? 300 - bounds.width : (300 - bounds.width) / 2;
        double expectedY =
            c.v == VAlign::TOP ? 0 : c.v == VAlign::BOTTOM ? 120 - bounds.height : (120 - bounds.height) / 2;
        EXPECT_NEAR(bounds.x, expectedX, 1) << static_cast<int>(c.h);
        EXPECT_NEAR(bounds.y, expectedY, 1) << static_cast<int>(c.v);
    }
}

TEST_F(TextLayoutTest, SanitisesInvalidUtf8) {
    const std::string fffd = "\xEF\xBF\xBD";
    struct Case {
        std::string in;
        std::string out;
    };
    // Each offending byte becomes its own U+FFFD, so a bad sequence of three bytes gives three,
    // and a zero byte is removed. The literal after 0xFF is split because a hex escape would take
    // the letter b as another digit. The last input passes its length, as the string would
    // otherwise end at the zero.
    const Case cases[] = {
        {"Рекорд 😀", "Рекорд 😀"},
        {"a\xFF" "b", "a" + fffd + "b"},
        {"\xC0\xAF", fffd + fffd},                // overlong '/'
        {"\xED\xA0\x80", fffd + fffd + fffd},     // a UTF-16 surrogate
        {"\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},  // past U+10FFFF
        {"ok\xD0", "ok" + fffd},                  // cut short at the end
        {"\xE2\x82" "x", fffd + fffd + "x"},      // cut short before a letter
        {std::string("a\0b", 3), "ab"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextLayout::sanitizeUtf8(c.in), c.out) << testing::PrintToString(c.in);
}

TEST_F(TextLayoutTest, InvalidUtf8IsDrawnWithReplacementGlyphs) {
    TextLayout layout = layOut("\xFF\xFE\xD0 \xC3\x28 ok", box(300, 60));
    ASSERT_EQ(layout.lines().size(), 1u);
    EXPECT_GT(coverageOf(layout, 1).opaque, 0);
}

TEST_F(TextLayoutTest, NoFontMeansNothingToDraw) {
    // A null font stands for one that could not be opened. The layout must still be usable, with
    // its queries giving empty results.
    TextLayout layout([](int) -> TTF_Font* { return nullptr; }, "Рекорд", box(100, 40));
    EXPECT_FALSE(layout.hasFont());
    EXPECT_TRUE(layout.lines().empty());
    EXPECT_TRUE(layout.bounds().empty());
    EXPECT_EQ(layout.raster().width, 0);
}

TEST_F(TextLayoutTest, BoxWithoutPixelsRastersNothing) {
    // The font is available here; it is the box that has no width. The raster is then empty, and
    // the text counts as not fitting.
    TextLayout layout = layOut("Рекорд", box(0, 40));
    EXPECT_EQ(layout.raster().width, 0);
    EXPECT_FALSE(layout.fits());
}

}  // namespace
