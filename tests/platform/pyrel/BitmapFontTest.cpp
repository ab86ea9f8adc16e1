/*
 * Takes the small "Blocks" font from its XML description to pixels on a canvas. Parsing is checked
 * first, with a table of damaged descriptions that must each give an error and no font. The parsed
 * font then feeds a TextLayout through a BitmapFace, where line widths and positions are compared
 * with sums of advances and kerning. Last, it is registered in the shared FontLibrary so that a
 * TextField can find it by face name and draw it.
 */
#include "platform/pyrel/BitmapFont.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pyrel/BitmapFace.hpp"
#include "platform/pyrel/FontLibrary.hpp"
#include "platform/pyrel/TextField.hpp"
#include "platform/pyrel/TextLayout.hpp"
#include "platform/render/SdlCanvas.hpp"
#include "tests/platform/pyrel/BitmapFontFixture.hpp"
#include "tests/support/CaseName.hpp"

using pyrel::BitmapFont;
using pyrel::TextLayout;
using test::BlocksFont;

namespace {

// A parse error is reported here but doesn't stop the test, and the font may then be null, so
// callers assert on the pointer before using it.
std::shared_ptr<const BitmapFont> blocks() {
    BitmapFont::Parsed parsed = BitmapFont::parse(BlocksFont::description(), BlocksFont::page());
    EXPECT_EQ(parsed.error, "");
    return parsed.font;
}

// `text` with the first `from` replaced by `to`; all of it replaced when `from` is empty.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    if (from.empty()) return to;
    // A text that isn't found fails the test. Otherwise a change to the fixture could leave a case
    // parsing the undamaged description.
    std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

}  // namespace

TEST(BitmapFont, ReadsFaceFiguresGlyphsAndKerning) {
    auto font = blocks();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->face(), "Blocks");
    EXPECT_EQ(font->size(), 10);
    EXPECT_EQ(font->lineHeight(), 12);

    // The region is the place on the page picture, with the clear right column counted in its
    // width of 6. The offsets only say where the picture goes relative to the pen.
    const BitmapFont::Glyph* b = font->glyph(U'B');
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->region.x, 4);
    EXPECT_EQ(b->region.width, 6);
    EXPECT_EQ(b->region.height, 8);
    EXPECT_EQ(b->xOffset, 1);
    EXPECT_EQ(b->yOffset, 2);
    EXPECT_EQ(b->xAdvance, 8);
    EXPECT_EQ(font->glyph(U'C')->xOffset, 0) << "offsets a char lacks read as 0";
    EXPECT_EQ(font->glyph(U'D'), nullptr) << "a character without a glyph";
    EXPECT_EQ(font->glyph(U'Ж'), nullptr);

    EXPECT_EQ(font->kerning(U'A', U'B'), -2);
    EXPECT_EQ(font->kerning(U'B', U'A'), 0) << "kerning is for the pair in its order";
}

// One way to damage the description, with the start of the error it must give. `what` also
// supplies the name of the generated test, so keep it distinct between cases.
struct RefusalCase {
    std::string what;
    std::string from;  // replaced in the fixture's description (all of it when empty)...
    std::string to;    // ...by this
    std::string reason;
};

class BitmapFontRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(BitmapFontRefusal, NamesTheReasonAndGivesNoFont) {
    const RefusalCase& c = GetParam();
    BitmapFont::Parsed parsed = BitmapFont::parse(replaced(BlocksFont::description(), c.from, c.to), BlocksFont::page());
    EXPECT_EQ(parsed.font, nullptr);
    // Compares only as much of the error as the case spells out, so a reason may be the beginning
    // of a longer message. The full text is printed on failure.
    EXPECT_EQ(parsed.error.substr(0, c.reason.size()), c.reason) << parsed.error;
}

// Each case changes the first match of its text, so that text has to point at the intended
// element: width="4" is found first in char 65, while x="10" occurs only in char 67. The page is
// 32 by 16, so x 31 with width 2 ends at 33 and height 17 goes one row too far. 1114112 is
// 0x110000, one past the last code point.
INSTANTIATE_TEST_SUITE_P(
    Descriptions, BitmapFontRefusal,
    testing::Values(
        RefusalCase{"not XML", "</font>", "", "description does not parse"},
        RefusalCase{"no font element", "<font>", "<fnt>", "description does not parse"},
        RefusalCase{"another root", "", R"(<atlas><info face="Blocks"/></atlas>)", "no font element"},
        RefusalCase{"no face", R"(face="Blocks")", "", "info has no face"},
        RefusalCase{"size not a number", R"(size="10")", R"(size="ten")", "info size is not a positive number"},
        RefusalCase{"size zero", R"(size="10")", R"(size="0")", "info size is not a positive number"},
        RefusalCase{"size infinite", R"(size="10")", R"(size="inf")", "info size is not a positive number"},
        RefusalCase{"no line height", R"(lineHeight="12")", "", "common lineHeight is not a positive number"},
        RefusalCase{"no common element", R"(<common lineHeight="12")", R"(<general lineHeight="12")",
                    "common lineHeight is not a positive number"},
        RefusalCase{"glyph without width", R"(width="4")", "", "char 65: x, y, width, height and xadvance must be numbers"},
        RefusalCase{"glyph without advance", R"(xadvance="3")", "", "char 67: x, y, width, height and xadvance"},
        RefusalCase{"glyph x not a number", R"(x="10")", R"(x="1O")", "char 67: x, y, width"},
        RefusalCase{"glyph outside the page", R"(x="10")", R"(x="31")", "char 67 lies outside the page"},
        RefusalCase{"glyph below the page", R"(height="10")", R"(height="17")", "char 67 lies outside the page"},
        RefusalCase{"glyph of negative width", R"(width="2")", R"(width="-2")", "char 67 lies outside the page"},
        RefusalCase{"glyph on another page", R"(xadvance="8" page="0")", R"(xadvance="8" page="1")",
                    "char 66 is not on page 0"},
        RefusalCase{"glyph given twice", R"(<char id="67")", R"(<char id="65")", "char 65 is given twice"},
        RefusalCase{"id not a code point", R"(id="67")", R"(id="-67")", "a char has no id that is a code point"},
        RefusalCase{"id past the last code point", R"(id="67")", R"(id="1114112")", "a char has no id"},
        RefusalCase{"no chars", "", R"(<font><info face="B" size="10"/><common lineHeight="12"/><chars/></font>)",
                    "no chars"},
        RefusalCase{"kerning without amount", R"( amount="-2")", "", "a kerning needs first, second and amount"},
        RefusalCase{"kerning of a non-character", R"(first="65")", R"(first="A")", "a kerning needs"}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return test::caseName(info.param.what); });

TEST(BitmapFont, RefusesADescriptionWithoutAPagePicture) {
    EXPECT_EQ(BitmapFont::parse(BlocksFont::description(), nullptr).error, "no page picture");
    auto torn = std::make_shared<platform::Bitmap>(*BlocksFont::page());
    // Leaves 16 bytes where the stated size needs 32 * 16 * 4 = 2048. Such a picture is refused
    // like a missing one, before glyphs could be read beyond its end.
    torn->rgba.resize(16);
    EXPECT_EQ(BitmapFont::parse(BlocksFont::description(), torn).error, "no page picture");
}

TEST(BitmapFontLayout, AdvancesByGlyphAndKerningAndStepsByTheLineHeight) {
    auto font = blocks();
    ASSERT_NE(font, nullptr);
    // The layout gets a factory and not a face, since it is the layout that settles the pixel size
    // to ask for.
    auto faces = [font](int pixelSize) -> std::unique_ptr<pyrel::LayoutFace> {
        return std::make_unique<pyrel::BitmapFace>(font, pixelSize);
    };
    // The box is 200 high, far more than the lines need, so that only the width limits the text.
    auto layOut = [&](const std::string& text, double fontSize, double boxWidth) {
        TextLayout::Options options;
        options.fontSize = fontSize;
        options.boxWidth = boxWidth;
        options.boxHeight = 200;
        options.hAlign = pyrel::HAlign::LEFT;
        options.vAlign = pyrel::VAlign::TOP;
        return TextLayout(faces, text, options);
    };
    auto widths = [](const TextLayout& layout) {
        std::vector<int> result;
        for (const auto& line : layout.lines()) result.push_back(line.width);
        return result;
    };

    EXPECT_EQ(widths(layOut("AB", 10, 100)), std::vector<int>{11}) << "5 + 8, kerned by -2";
    // The reversed pair has no kerning, so it is the plain sum 8 + 5.
    EXPECT_EQ(widths(layOut("BA", 10, 100)), std::vector<int>{13});
    // The skipped character adds no advance and doesn't part its neighbours: A and B are still
    // kerned as a pair.
    EXPECT_EQ(widths(layOut("AxB", 10, 100)), std::vector<int>{11}) << "a character without a glyph is passed over";
    EXPECT_EQ(widths(layOut("AB", 20, 100)), std::vector<int>{22}) << "twice the font's size, twice the figures";

    TextLayout lines = layOut("AB\nC\nBA", 10, 100);
    ASSERT_EQ(lines.lines().size(), 3u);
    EXPECT_EQ(lines.lineHeight(), 12);
    EXPECT_EQ(lines.lines()[1].y, 12);
    EXPECT_EQ(lines.lines()[2].y, 24);
    // Three lines of 12. The bounds count full line heights, not the height of the glyph pictures.
    EXPECT_EQ(lines.bounds().height, 36);
    EXPECT_EQ(layOut("AB\nC", 20, 100).lines()[1].y, 24);

    // "AB AB" would need 11 + 4 + 11 = 26 in a box of 14, so it breaks at the space, which isn't
    // counted in the line's width. Four C make 12 and a fifth would make 15, so the long word is
    // split after the fourth.
    TextLayout wrapped = layOut("AB AB CCCCC", 10, 14);
    EXPECT_EQ(widths(wrapped), (std::vector<int>{11, 11, 12, 3})) << "wrapped at spaces, a long word split";
    EXPECT_EQ(wrapped.lines()[2].text, "CCCC");
}

// "AB" then "C" on the next line, left and top in the box, drawn red on black.
TEST(BitmapFontLayout, ATextFieldInTheFontIsDrawnFromItsGlyphPictures) {
    // Has to come before the field is laid out, as the field knows the font by its face name
    // alone.
    pyrel::FontLibrary::instance().registerBitmapFont(blocks());
    pyrel::TextField field(40, 30, "AB\nC", BlocksFont::FACE, 10, 0xFF0000);
    field.setHAlign(pyrel::HAlign::LEFT);
    field.setVAlign(pyrel::VAlign::TOP);

    auto canvas = platform::SdlCanvas::headless(40, 30);
    ASSERT_NE(canvas, nullptr);
    canvas->begin(0x000000);
    // The identity matrix and a canvas of the field's own size make field coordinates and canvas
    // pixels the same, so the spots below can be worked out from the font's figures.
    pyrel::RenderState state{*canvas, platform::Matrix{}, 1};
    field.render(state);
    canvas->finish();
    std::optional<platform::Bitmap> pixels = canvas->readPixels();
    ASSERT_TRUE(pixels.has_value());
    // Tells glyph from ground and fails on anything between, such as a blurred edge from drawing
    // off the pixel grid or scaling.
    auto red = [&](int x, int y) {
        const std::uint8_t* p = &pixels->rgba[(static_cast<std::size_t>(y) * pixels->width + x) * 4];
        if (p[0] > 200 && p[1] < 30 && p[2] < 30) return true;
        EXPECT_TRUE(p[0] < 30 && p[1] < 30 && p[2] < 30) << "neither glyph nor ground at " << x << "," << y;
        return false;
    };
    struct Spot {
        int x, y;
        bool lit;
        const char* what;
    };
    // A fills columns 0 to 3 and rows 2 to 9. The pen then stands at 5 - 2 = 3, and B's offset of
    // 1 starts it at column 4, with 5 drawn columns up to 8. C begins at row 12 and is 10 high, so
    // it ends at row 21. The spots sit on both sides of these edges, so a shift of one pixel
    // shows.
    const Spot spots[] = {
        {0, 2, true, "A's top left, 2 below the line's top"},
        {3, 9, true, "A's bottom right"},
        {1, 1, false, "above A"},
        {1, 10, false, "below A"},
        {4, 5, true, "B, drawn 1 right of a pen kerned back to 3"},
        {8, 5, true, "B's last drawn column"},
        {9, 5, false, "B's clear column, from its picture"},
        {10, 5, false, "right of B"},
        {0, 11, false, "between the lines"},
        {0, 12, true, "C's top, one line height down"},
        {1, 21, true, "C's bottom"},
        {2, 15, false, "right of C"},
    };
    for (const Spot& spot : spots) EXPECT_EQ(red(spot.x, spot.y), spot.lit) << spot.what;
}
