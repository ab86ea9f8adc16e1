/*
 * Builds a TextureAtlas from a page texture and an XML description, then checks which entries it
 * keeps, where their regions lie and how names are looked up. The page is itself a cut-out with a
 * scale, so regions must be shifted by its origin and sizes divided by 2. Skipped entries and
 * unreadable descriptions are counted through captured trace lines.
 */
#include <gtest/gtest.h>

#include "platform/pyrel/TextureAtlas.hpp"
#include "tests/platform/pyrel/TextureFixtures.hpp"
#include "tests/support/TraceCapture.hpp"

namespace {

using pyrel::TextureAtlas;
using Names = std::vector<std::string>;

// A 64 x 32 page cut out of a bigger image at (16, 8), with the design scale 2.
std::shared_ptr<pyrel::Texture> page() {
    return pyrel::Texture::fromTexture(test::solidTexture(128, 64, 2), {16, 8, 64, 32});
}

// The first six entries are valid. The last six each break one rule: a repeated name, no name, no
// width, over the right edge (60 + 8 = 68 on a page 64 wide), above the top, and rotated. The two
// that leave the page would still lie inside the bigger image, so they test the page's own bounds.
const char* const DESCRIPTION = R"(<TextureAtlas imagePath="page.png">
  <SubTexture name="die_2" x="0" y="0" width="8" height="8"/>
  <SubTexture name="die_10" x="8" y="0" width="8" height="8"/>
  <SubTexture name="die_02" x="16" y="0" width="8" height="8"/>
  <SubTexture name="die" x="24" y="0" width="8" height="8"/>
  <SubTexture name="dice" x="32" y="0" width="8" height="8"/>
  <SubTexture name="star" x="40" y="4" width="6" height="4" frameX="-1" frameY="-2" frameWidth="10" frameHeight="8"/>
  <SubTexture name="die_2" x="48" y="0" width="4" height="4"/>
  <SubTexture x="0" y="8" width="8" height="8"/>
  <SubTexture name="flat" x="0" y="16" width="0" height="8"/>
  <SubTexture name="spill" x="60" y="0" width="8" height="8"/>
  <SubTexture name="above" x="0" y="-1" width="8" height="8"/>
  <SubTexture name="turned" x="0" y="16" width="8" height="8" rotated="true"/>
</TextureAtlas>)";

TEST(AtlasTest, KeepsValidEntriesWithRegionsOnThePage) {
    test::TraceCapture trace;
    TextureAtlas atlas(page(), DESCRIPTION);

    EXPECT_EQ(atlas.getNames(), (Names{"dice", "die", "die_02", "die_10", "die_2", "star"}));
    EXPECT_EQ(trace.lines().size(), 6u);  // each skipped entry is reported

    auto die = atlas.getTexture("die_2");  // the first of the two
    ASSERT_TRUE(die);
    // Regions are in pixels of the whole image: the entry at (0, 0) starts at the page's origin
    // (16, 8). The width is in design units, 8 / 2 = 4, where the repeated entry would give 2.
    EXPECT_DOUBLE_EQ(die->region().x, 16);
    EXPECT_DOUBLE_EQ(die->region().y, 8);
    EXPECT_DOUBLE_EQ(die->width(), 4);
    EXPECT_EQ(die->image(), atlas.page()->image());

    auto star = atlas.getTexture("star");
    ASSERT_TRUE(star && star->frame());
    EXPECT_DOUBLE_EQ(star->frame()->x, -1);
    EXPECT_DOUBLE_EQ(star->frame()->y, -2);
    EXPECT_DOUBLE_EQ(star->width(), 5);  // the frame's 10 pixels at scale 2
    EXPECT_DOUBLE_EQ(star->height(), 4);
    // The page's origin plus the entry's own x, 16 + 40. The frame widens the reported size but
    // doesn't move the region.
    EXPECT_DOUBLE_EQ(star->region().x, 56);

    EXPECT_EQ(atlas.getTexture("flat"), nullptr);
    EXPECT_EQ(atlas.getTexture("di"), nullptr);  // exact names only
}

TEST(AtlasTest, PrefixLookupsAreInByteOrderOfNames) {
    TextureAtlas atlas(page(), DESCRIPTION);

    EXPECT_EQ(atlas.getNames("die_"), (Names{"die_02", "die_10", "die_2"}));
    // "dice" sorts just before "die" but lacks the prefix. Digits compare as characters, so
    // "die_10" comes before "die_2".
    EXPECT_EQ(atlas.getNames("die"), (Names{"die", "die_02", "die_10", "die_2"}));
    EXPECT_TRUE(atlas.getNames("dz").empty());
    auto textures = atlas.getTextures("die_");
    ASSERT_EQ(textures.size(), 3u);
    EXPECT_EQ(textures[0], atlas.getTexture("die_02"));
    EXPECT_EQ(textures[2], atlas.getTexture("die_2"));
    EXPECT_EQ(atlas.getTextures().size(), atlas.size());
}

TEST(AtlasTest, DescriptionThatDoesNotParseGivesAnEmptyAtlas) {
    test::TraceCapture trace;
    // Cut off inside a tag, empty, and well formed with another root. Each adds one line to the
    // same capture, which makes the 3 checked after the loop.
    for (const char* xml : {"<TextureAtlas><SubTexture name=\"a\" x=\"0\"", "", "<Other/>"}) {
        SCOPED_TRACE(xml);
        TextureAtlas atlas(page(), xml);
        EXPECT_EQ(atlas.size(), 0u);
        EXPECT_EQ(atlas.getTexture("a"), nullptr);
    }
    EXPECT_EQ(trace.lines().size(), 3u);
}

}  // namespace
