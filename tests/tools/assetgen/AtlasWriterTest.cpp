/*
 * Tests how pieces are packed onto a page, how the page is written as a description with two image
 * sizes, and what the framework's own atlas contains. The writer tests run the whole path: pieces
 * are added with drawing functions, render() returns the files, the images are decoded again, and
 * the description is parsed by the same TextureAtlas class the engine offers. Pixels are then
 * compared at the places the description names, so an error in packing, drawing or describing
 * shows up as a wrong colour. Bad input is expected to give no result together with an error text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/images/ImageDecoder.hpp"
#include "platform/pyrel/TextureAtlas.hpp"
#include "tools/assetgen/AtlasPacker.hpp"
#include "tools/assetgen/AtlasWriter.hpp"
#include "tools/assetgen/FrameworkAtlas.hpp"

namespace {

using assetgen::AtlasPacker;
using assetgen::AtlasWriter;
using assetgen::PackSize;

// Treats rectangles as half-open, so ones that merely touch don't overlap: a piece from 0 with
// width 10 and another starting at 10 give 10 < 10, which is false.
bool overlaps(int ax, int ay, int aw, int ah, int bx, int by, int bw, int bh) {
    return ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah;
}

TEST(AtlasPackerTest, KeepsPiecesApartAndInsideThePage) {
    const int padding = 2;
    std::vector<PackSize> sizes;
    // Spreads the sizes without randomness, so each run packs the same set. Widths stay within 10
    // to 99 and heights within 6 to 75; the first three pieces are 10x6, 47x59 and 84x42.
    for (int i = 0; i < 40; ++i) sizes.push_back({10 + (i * 37) % 90, 6 + (i * 53) % 70});
    sizes.push_back({196, 4});  // exactly as wide as a shelf can hold
    const auto page = AtlasPacker(200, padding).pack(sizes);
    ASSERT_TRUE(page);
    // Positions are matched to sizes by index, so the counts must agree before the loop reads
    // them.
    ASSERT_EQ(page->positions.size(), sizes.size());
    EXPECT_LE(page->width, 200);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const auto [x, y] = page->positions[i];
        EXPECT_GE(x, padding);
        EXPECT_GE(y, padding);
        EXPECT_LE(x + sizes[i].width + padding, page->width);
        EXPECT_LE(y + sizes[i].height + padding, page->height);
        for (std::size_t j = 0; j < i; ++j) {
            const auto [ox, oy] = page->positions[j];
            // Growing one piece by the padding on all sides turns the gap rule into an overlap
            // test. With a padding of 2, a piece ending at 12 grows to 14: a neighbour at 14
            // passes, one at 13 fails.
            EXPECT_FALSE(overlaps(x - padding, y - padding, sizes[i].width + 2 * padding, sizes[i].height + 2 * padding, ox, oy,
                                  sizes[j].width, sizes[j].height))
                << "pieces " << i << " and " << j << " are closer than the padding";
        }
    }
}

TEST(AtlasPackerTest, RefusesPiecesThatCannotBePlaced) {
    const AtlasPacker packer(100, 2);
    // The limit is exact: 97 + 2 * 2 = 101 exceeds the page's 100, while the 96 in the last check
    // comes to 100 and fits. One piece that can't be placed fails the whole pack.
    EXPECT_FALSE(packer.pack({{10, 10}, {97, 10}}));  // too wide with the padding on both sides
    // Empty and negative sizes are refused as well, not skipped.
    EXPECT_FALSE(packer.pack({{10, 0}}));
    EXPECT_FALSE(packer.pack({{-4, 10}}));
    EXPECT_TRUE(packer.pack({{96, 10}}));
}

// A piece of one flat colour. The red values differ between swatches, so a pixel tells which piece
// was drawn there.
struct Swatch {
    std::string name;
    int width;
    int height;
    std::uint8_t red;
};

// Returns the four RGBA bytes of one pixel from rows stored one after another: on a page 10 wide,
// (3, 2) starts at byte (2 * 10 + 3) * 4 = 92. There is no range check, so the point must lie on
// the bitmap.
std::vector<std::uint8_t> pixel(const platform::Bitmap& bitmap, int x, int y) {
    const auto at = static_cast<std::size_t>((y * bitmap.width + x) * 4);
    return {bitmap.rgba.begin() + static_cast<std::ptrdiff_t>(at), bitmap.rgba.begin() + static_cast<std::ptrdiff_t>(at) + 4};
}

TEST(AtlasWriterTest, PageDescriptionAndHalfSizeSetAgree) {
    const std::vector<Swatch> swatches{{"wide", 120, 20, 40}, {"tall", 30, 90, 80}, {"dot_0001", 8, 8, 120},
                                       {"dot_0002", 8, 8, 160}, {"block", 64, 64, 200}};
    AtlasWriter writer("test_page");
    for (const Swatch& swatch : swatches) {
        const double red = swatch.red / 255.0;
        // Captures `red` by value, because the stored function can outlive this turn of the loop.
        writer.add({swatch.name, swatch.width, swatch.height, [red](cairo_t* cr) {
                        cairo_set_source_rgb(cr, red, 0.5, 1.0);
                        cairo_paint(cr);  // the writer clips each piece to its own region
                    }});
    }
    EXPECT_EQ(writer.xmlPath(), "dep/xml/test_page.xml");
    EXPECT_EQ(writer.highPath(), "dep/png/x2/test_page_opt.png");
    EXPECT_EQ(writer.lowPath(), "dep/png/x1/test_page_opt.png");

    std::string error;
    const auto files = writer.render(error);
    ASSERT_TRUE(files) << error;
    const auto high = platform::ImageDecoder::decode(files->highPng);
    const auto low = platform::ImageDecoder::decode(files->lowPng);
    ASSERT_TRUE(high && low);
    // The low page must be exactly half the high one, since positions in the low set are found by
    // halving those of the description.
    EXPECT_EQ(low->width * 2, high->width);
    EXPECT_EQ(low->height * 2, high->height);

    pyrel::TextureAtlas atlas(pyrel::Texture::fromBitmap(*high), files->xml);
    ASSERT_EQ(atlas.size(), swatches.size()) << "every entry parses and lies on the page:\n" << files->xml;
    EXPECT_EQ(atlas.getNames("dot"), (std::vector<std::string>{"dot_0001", "dot_0002"}));
    for (const Swatch& swatch : swatches) {
        SCOPED_TRACE(swatch.name);
        const auto texture = atlas.getTexture(swatch.name);
        ASSERT_TRUE(texture);
        const platform::Rect region = texture->region();
        EXPECT_EQ(region.width, swatch.width);
        EXPECT_EQ(region.height, swatch.height);
        // The pieces are stored untrimmed, so no separate frame is expected.
        EXPECT_FALSE(texture->frame());
        // The piece was drawn where the description says, in both sets.
        const int x = static_cast<int>(region.x);
        const int y = static_cast<int>(region.y);
        // The green of 0.5 comes back as 128, and the full alpha shows that the piece covers its
        // first pixel.
        EXPECT_EQ(pixel(*high, x, y), (std::vector<std::uint8_t>{swatch.red, 128, 255, 255}));
        // The opposite corners are checked: the last pixel inside still has the piece's colour,
        // and the next one diagonally outside is transparent.
        EXPECT_EQ(pixel(*high, x + swatch.width - 1, y + swatch.height - 1)[0], swatch.red);
        EXPECT_EQ(pixel(*high, x + swatch.width, y + swatch.height)[3], 0) << "nothing spills past the region";
        EXPECT_EQ(pixel(*low, x / 2, y / 2)[0], swatch.red);
        // The end is halved before stepping back one pixel. A piece 120 wide at x 2 would cover 1
        // to (2 + 120) / 2 - 1 = 60 in the low set.
        EXPECT_EQ(pixel(*low, (x + swatch.width) / 2 - 1, (y + swatch.height) / 2 - 1)[0], swatch.red);
    }
}

TEST(AtlasWriterTest, ABorderedPieceRepeatsItsEdgesAroundItInBothSets) {
    // A piece whose four edges have their own colours, beside a plain one that keeps the
    // page's transparent padding.
    AtlasWriter writer("bordered");
    // Leaves rows 0-1 red, 2-3 blue and 4-5 green. Bands two rows high keep their pure colours at
    // half size, where they become one row each.
    writer.add({"strip", 8, 6,
                [](cairo_t* cr) {
                    cairo_set_source_rgb(cr, 0, 0, 1);
                    cairo_paint(cr);
                    cairo_set_source_rgb(cr, 1, 0, 0);
                    cairo_rectangle(cr, 0, 0, 8, 2);  // the top rows red
                    cairo_fill(cr);
                    cairo_set_source_rgb(cr, 0, 1, 0);
                    cairo_rectangle(cr, 0, 4, 8, 2);  // the bottom rows green
                    cairo_fill(cr);
                },
                assetgen::AtlasPiece::EDGE_BORDER});
    writer.add({"plain", 8, 6, [](cairo_t* cr) {
                    cairo_set_source_rgb(cr, 1, 1, 1);
                    cairo_paint(cr);
                }});
    std::string error;
    const auto files = writer.render(error);
    ASSERT_TRUE(files) << error;
    const auto high = platform::ImageDecoder::decode(files->highPng);
    const auto low = platform::ImageDecoder::decode(files->lowPng);
    ASSERT_TRUE(high && low);
    pyrel::TextureAtlas atlas(pyrel::Texture::fromBitmap(*high), files->xml);
    const platform::Rect strip = atlas.getTexture("strip")->region();
    EXPECT_EQ(strip.width, 8);
    EXPECT_EQ(strip.height, 6);
    const int border = assetgen::AtlasPiece::EDGE_BORDER;
    struct Set {
        const char* name;
        const platform::Bitmap& page;
        int divisor;
    };
    // Runs the same checks on both pages, with the divisor turning the description's coordinates
    // into each page's own. The strip's last row is y + 5 in the high set and y + 6 / 2 - 1 = y +
    // 2 in the low one.
    for (const Set& set : {Set{"high", *high, 1}, Set{"low", *low, 2}}) {
        SCOPED_TRACE(set.name);
        const int x = static_cast<int>(strip.x) / set.divisor;
        const int y = static_cast<int>(strip.y) / set.divisor;
        const int right = x + 8 / set.divisor - 1;
        const int bottom = y + 6 / set.divisor - 1;
        // Looks at the outermost pixel of the border, so a border drawn too thin fails.
        const int ring = border / set.divisor;
        EXPECT_EQ(pixel(set.page, x, y - ring), (std::vector<std::uint8_t>{255, 0, 0, 255})) << "above: the top row";
        EXPECT_EQ(pixel(set.page, x, bottom + ring), (std::vector<std::uint8_t>{0, 255, 0, 255})) << "below: the bottom row";
        EXPECT_EQ(pixel(set.page, x - ring, y + 1), pixel(set.page, x, y + 1)) << "left";
        // The corner is reached diagonally, so it must be filled too and not only the four sides.
        EXPECT_EQ(pixel(set.page, right + ring, bottom + ring), pixel(set.page, right, bottom)) << "the far corner";
    }
    const platform::Rect plain = atlas.getTexture("plain")->region();
    EXPECT_EQ(pixel(*high, static_cast<int>(plain.x) - 1, static_cast<int>(plain.y))[3], 0) << "the plain piece's padding";
}

TEST(AtlasWriterTest, RefusesPiecesThatMakeNoValidPage) {
    // The defaults are valid, so each case below spells out mainly what makes it bad.
    struct Piece {
        std::string name;
        int width;
        int height = 10;
        int border = 0;
    };
    // In turn: an odd width, an odd border, one name used twice, a piece wider than the page, and
    // two that fit singly but not together. In the last case 10 more pixels don't fit beside
    // MAX_PAGE_WIDTH - 4, so the pieces must be stacked, and two half heights leave no room for
    // padding. The huge piece adds 2 so that its width stays even.
    const std::vector<Piece> cases[] = {{{"odd", 11}},
                                        {{"odd border", 10, 10, 1}},
                                        {{"twice", 10}, {"twice", 12}},
                                        {{"huge", AtlasWriter::MAX_PAGE_WIDTH + 2}},
                                        {{"tall", 10, AtlasWriter::MAX_PAGE_HEIGHT / 2}, {"wide", AtlasWriter::MAX_PAGE_WIDTH - 4, AtlasWriter::MAX_PAGE_HEIGHT / 2}}};
    for (const std::vector<Piece>& pieces : cases) {
        AtlasWriter writer("bad");
        // The drawing functions do nothing, so a refusal can only come from names and sizes.
        for (const Piece& piece : pieces) writer.add({piece.name, piece.width, piece.height, [](cairo_t*) {}, piece.border});
        std::string error;
        EXPECT_FALSE(writer.render(error));
        EXPECT_FALSE(error.empty());
    }
}

// A repeated frame is stored once and described under both names; an alias of no piece,
// or one named like a piece, makes no page.
TEST(AtlasWriterTest, AnAliasNamesAPiecesRegionAgain) {
    AtlasWriter writer("aliases");
    // The order doesn't matter because the alias is matched to its piece by name when the page is
    // rendered.
    writer.addAlias("hop_0003", "hop_0001");  // before its piece is added
    for (const char* name : {"hop_0001", "hop_0002"}) writer.add({name, 20, 10, [](cairo_t*) {}});
    std::string error;
    const auto files = writer.render(error);
    ASSERT_TRUE(files) << error;
    const auto high = platform::ImageDecoder::decode(files->highPng);
    ASSERT_TRUE(high);
    pyrel::TextureAtlas atlas(pyrel::Texture::fromBitmap(*high), files->xml);
    EXPECT_EQ(atlas.getNames("hop"), (std::vector<std::string>{"hop_0001", "hop_0002", "hop_0003"}));
    const platform::Rect first = atlas.getTexture("hop_0001")->region();
    const platform::Rect again = atlas.getTexture("hop_0003")->region();
    EXPECT_EQ(again.x, first.x);
    EXPECT_EQ(again.y, first.y);
    EXPECT_EQ(again.width, first.width);
    // Three pieces side by side would need at least 60 pixels, and two with their padding stay
    // below that.
    EXPECT_LT(high->width, 3 * 20) << "two pieces stored, not three";

    // The first alias points at no piece, the second takes the name of an existing one. fits()
    // must agree with render() on both.
    for (const auto& [alias, of] : {std::pair<std::string, std::string>{"lost", "nothing"}, {"hop_0002", "hop_0001"}}) {
        AtlasWriter bad("bad_aliases");
        for (const char* name : {"hop_0001", "hop_0002"}) bad.add({name, 20, 10, [](cairo_t*) {}});
        bad.addAlias(alias, of);
        EXPECT_FALSE(bad.render(error)) << alias;
        EXPECT_FALSE(bad.fits()) << alias;
    }
}

TEST(FrameworkAtlasTest, HoldsTheSpinnerFramesTheCloseButtonStatesAndTheMoreGamesPictures) {
    std::string error;
    const auto files = assetgen::FrameworkAtlas::page().render(error);
    ASSERT_TRUE(files) << error;
    const auto high = platform::ImageDecoder::decode(files->highPng);
    ASSERT_TRUE(high);
    pyrel::TextureAtlas atlas(pyrel::Texture::fromBitmap(*high), files->xml);
    const std::vector<std::string> spinner = atlas.getNames("AssetPreloader");
    // Stops the test on a wrong count, since front() and back() may not be called on an empty
    // list.
    ASSERT_EQ(spinner.size(), 8u);
    EXPECT_EQ(spinner.front(), "AssetPreloader_0001");
    EXPECT_EQ(spinner.back(), "AssetPreloader_0008");
    EXPECT_EQ(atlas.getNames("AssetCloseButton"), (std::vector<std::string>{"AssetCloseButton_0001", "AssetCloseButton_0002"}));
    for (const char* name : {"AssetNotification", "AssetBg1", "AssetBg2", "AssetItem", "AssetItemFoo", "AssetShadow",
                             "AssetUpdateGameButton", "AssetNew"})
        EXPECT_TRUE(atlas.getTexture(name)) << name;
    // The 8 spinner frames, 2 button states and 8 single pictures make 18, so an extra entry on
    // the page fails here.
    EXPECT_EQ(atlas.size(), 18u);

    // Each frame shows the spinner turned one step on: no two frames have the same pixels.
    std::vector<std::vector<std::uint8_t>> frames;
    for (const std::string& name : spinner) {
        const platform::Rect region = atlas.getTexture(name)->region();
        std::vector<std::uint8_t> pixels;
        for (int y = 0; y < region.height; ++y)
            for (int x = 0; x < region.width; ++x) {
                const auto p = pixel(*high, static_cast<int>(region.x) + x, static_cast<int>(region.y) + y);
                pixels.insert(pixels.end(), p.begin(), p.end());
            }
        // Compares with all earlier frames and not just the previous one, so a spinner that
        // repeats after a few steps fails too.
        for (const auto& earlier : frames) EXPECT_NE(pixels, earlier) << name;
        frames.push_back(pixels);
    }
}

}  // namespace
