/*
 * Checks the built play-field pages against the shipped configuration, from texture names down to
 * single pixels. The pages are decoded once for the suite and then only read, while each test
 * builds its own structure from the configuration. Tests take names from the configuration, find
 * the page that holds each one, and measure its textures or read pixels through their regions.
 * Regions are in high-page pixels, so reading a low page means halving them first. A test body
 * runs only when all three pages loaded, so the page list is used without checking its size again.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/GameData.hpp"
#include "game/games/structure/ConfigurationCheck.hpp"
#include "game/games/structure/GameStructure.hpp"
#include "platform/images/ImageDecoder.hpp"
#include "platform/pyrel/TextureAtlas.hpp"
#include "tools/assetgen/AtlasWriter.hpp"
#include "tools/assetgen/GameAtlas.hpp"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, not an error, which is why the suite setup
// tests for an empty description. Binary mode keeps the image bytes unchanged on platforms that
// translate line ends.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The low set has no atlas of its own: its regions are worked out from those of the high set.
struct Page {
    std::string name;
    platform::Bitmap high;
    platform::Bitmap low;
    std::shared_ptr<pyrel::TextureAtlas> atlas;  // over the high set
};

// The share of a region's pixels that are mostly opaque.
double coverage(const platform::Bitmap& bitmap, const platform::Rect& region) {
    int opaque = 0;
    for (int y = 0; y < region.height; ++y)
        for (int x = 0; x < region.width; ++x) {
            // Rows are as long as the whole bitmap, four bytes to a pixel. In a bitmap 100 wide, a
            // region at x 10, y 5 starts at byte (5 * 100 + 10) * 4 = 2040, with its alpha at
            // 2043.
            const auto at = static_cast<std::size_t>(((static_cast<int>(region.y) + y) * bitmap.width + static_cast<int>(region.x) + x) * 4);
            opaque += bitmap.rgba[at + 3] > 128 ? 1 : 0;
        }
    // The region must have an area, since an empty one would divide zero by zero.
    return static_cast<double>(opaque) / (region.width * region.height);
}

// Packs the region's rows together without the rest of the page, so two frames can be compared
// byte for byte wherever they lie.
std::vector<std::uint8_t> pixelsOf(const platform::Bitmap& bitmap, const platform::Rect& region) {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < region.height; ++y) {
        const auto row = static_cast<std::ptrdiff_t>(((static_cast<int>(region.y) + y) * bitmap.width + static_cast<int>(region.x)) * 4);
        pixels.insert(pixels.end(), bitmap.rgba.begin() + row, bitmap.rgba.begin() + row + static_cast<std::ptrdiff_t>(region.width) * 4);
    }
    return pixels;
}

// The play-field pages the build wrote beside the executable (AssetTreeTest shows they are
// what the generator makes), and the shipped configuration they are drawn for.
class GameAtlasTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        _pages = new std::vector<Page>;
        const fs::path root = fs::path(HULVENOR_EXECUTABLE).parent_path() / "assets";
        for (const assetgen::AtlasWriter& writer : assetgen::GameAtlas::pages()) {
            auto high = platform::ImageDecoder::decode(readFile(root / writer.highPath()));
            auto low = platform::ImageDecoder::decode(readFile(root / writer.lowPath()));
            const std::string xml = readFile(root / writer.xmlPath());
            // A page that is absent or does not decode is left out here, and the count in SetUp
            // then reports it.
            if (!high || !low || xml.empty()) continue;
            // Pages keep the generator's order, which the test that drops the last page relies on.
            // The atlas is built over the high bitmap, so its regions index that bitmap directly.
            _pages->push_back({writer.pageName(), *high, *low, std::make_shared<pyrel::TextureAtlas>(pyrel::Texture::fromBitmap(*high), xml)});
        }
    }
    static void TearDownTestSuite() {
        delete _pages;
        _pages = nullptr;
    }
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running.
        ASSERT_EQ(_pages->size(), 3u) << "the three pages and their descriptions are in the built tree";
        auto document = game::GameData::embeddedXml("game.xml");
        ASSERT_NE(document, nullptr);
        structure.emplace(document->child("game"));
    }

    // The pages holding any texture whose name begins with `prefix`.
    static std::vector<const Page*> pagesWith(const std::string& prefix) {
        // The pointers lead into the suite's list and stay valid until it is torn down. A name no
        // page holds gives an empty result, so front() needs a match first.
        std::vector<const Page*> found;
        for (const Page& page : *_pages)
            if (!page.atlas->getNames(prefix).empty()) found.push_back(&page);
        return found;
    }

    // Every sequence the configuration names, with the column count of a pack using it.
    std::map<std::string, int> sequences() const {
        // Keyed by name, so a sequence shared by several packs appears once, with the column count
        // of the last pack visited.
        std::map<std::string, int> names;
        for (const auto& [id, pack] : structure->packs()) {
            const int columns = static_cast<int>(pack->amontColons());
            names[pack->backgroundAsset()] = columns;
            names[pack->bgElemements()] = columns;
            names[pack->tileNo()] = columns;
            for (const auto& kind : pack->tilesSet())
                for (const char* member : {"skin", "die"}) names[kind.at(member).get<std::string>()] = columns;
        }
        return names;
    }

    static std::vector<Page>* _pages;
    // Empty until SetUp fills it; googletest makes a new fixture object for each test, so no test
    // sees another's structure.
    std::optional<game::GameStructure> structure;
};

std::vector<Page>* GameAtlasTest::_pages = nullptr;

TEST_F(GameAtlasTest, HoldsEveryTextureTheConfigurationNames) {
    // The inner lambda holds a reference to the vector it is given, so that vector must outlive
    // the check. Both callers pass one that does.
    auto onPages = [](const std::vector<Page>& pages) {
        return [&pages](const std::string& name) {
            for (const Page& page : pages)
                if (!page.atlas->getNames(name).empty()) return true;
            return false;
        };
    };
    EXPECT_EQ(game::ConfigurationCheck::run(*structure, onPages(*_pages)), std::vector<std::string>{});

    // The check does look at the pages: without the last one, packs 5 and 6 lose their art.
    const std::vector<Page> firstTwo(_pages->begin(), _pages->begin() + 2);
    const std::vector<std::string> problems = game::ConfigurationCheck::run(*structure, onPages(firstTwo));
    EXPECT_FALSE(problems.empty());
    // The loop alone would pass on an empty list, hence the expectation before it. A complaint
    // about packs 1 to 4 would mean their art had leaked onto the last page.
    for (const std::string& problem : problems)
        EXPECT_TRUE(problem.starts_with("pack 5: ") || problem.starts_with("pack 6: ")) << problem;
}

TEST_F(GameAtlasTest, EverySequenceLiesWholeOnOnePageInFrameOrder) {
    for (const auto& [sequence, columns] : sequences()) {
        SCOPED_TRACE(sequence);
        const std::vector<const Page*> pages = pagesWith(sequence);
        // Two pages here would mean a clip split between textures; none would mean the art is
        // absent.
        ASSERT_EQ(pages.size(), 1u);
        const pyrel::TextureAtlas& atlas = *pages.front()->atlas;
        const std::vector<std::string> frames = atlas.getNames(sequence);
        // A trailing underscore marks a numbered sequence. Without one, the name must be the
        // texture's full name and match nothing longer.
        if (!sequence.ends_with("_")) {
            EXPECT_EQ(frames, std::vector<std::string>{sequence}) << "a single texture has no frame number";
            continue;
        }
        // Frame numbers start at 1, and frameName is given the name without its underscore: for
        // "p1_bg_" the first frame is built from "p1_bg" and 1.
        for (std::size_t i = 0; i < frames.size(); ++i)
            EXPECT_EQ(frames[i], assetgen::AtlasWriter::frameName(sequence.substr(0, sequence.size() - 1), static_cast<int>(i + 1)));
        // Every frame is held to the size of the first, so a clip does not change size as it
        // plays.
        const auto first = atlas.getTexture(frames.front());
        for (const std::string& frame : frames) {
            EXPECT_EQ(atlas.getTexture(frame)->width(), first->width()) << frame;
            EXPECT_EQ(atlas.getTexture(frame)->height(), first->height()) << frame;
        }
        const std::size_t count = frames.size();
        // The kind is read from the name, and whatever is not a ground, decoration or die clip is
        // counted as a skin. A skin is either one still or 4 to 6 frames, so 2 or 3 frames fail.
        if (sequence.find("_bg_") != std::string::npos) {
            EXPECT_EQ(count, 1u);
            EXPECT_EQ(first->width(), 768);
        } else if (sequence.find("_deco_") != std::string::npos) {
            EXPECT_EQ(count, 3u) << "three decoration variants";
        } else if (sequence.find("_die_") != std::string::npos) {
            EXPECT_GE(count, 6u);
            EXPECT_LE(count, 8u);
        } else {
            EXPECT_TRUE(count == 1 || (count >= 4 && count <= 6)) << count << " skin frames";
        }
    }
}

TEST_F(GameAtlasTest, TargetsAndMarkersAreSizedForTheirPacksCell) {
    for (const auto& [id, pack] : structure->packs()) {
        const double columns = pack->amontColons();
        // The column count divides both sides: 8 columns give cells of 96 by 128. With 7 the cell
        // is 109.71 by 146.29, and even sizes of 110 by 146 are within the tolerance, as the
        // nearest even number is never more than 1 away.
        const double cellWidth = 768 / columns;
        const double cellHeight = 1024 / columns;
        // The marker comes first, then the skins. Kinds with a "bonus" entry are exempt from the
        // cell size.
        std::vector<std::string> names{pack->tileNo()};
        for (const auto& kind : pack->tilesSet())
            if (!kind.contains("bonus")) names.push_back(kind.at("skin").get<std::string>());
        for (const std::string& name : names) {
            SCOPED_TRACE(name);
            const auto pages = pagesWith(name);
            ASSERT_EQ(pages.size(), 1u);
            // Measuring the first frame is enough, because the sequence test holds the others to
            // the same size.
            const auto texture = pages.front()->atlas->getTextures(name).front();
            // Rounded to even pixels so that the half-size set halves exactly.
            EXPECT_NEAR(texture->width(), cellWidth, 1.01);
            EXPECT_NEAR(texture->height(), cellHeight, 1.01);
            EXPECT_EQ(static_cast<int>(texture->region().width) % 2, 0);
            EXPECT_EQ(static_cast<int>(texture->region().height) % 2, 0);
        }
    }
}

TEST_F(GameAtlasTest, LowPagesAreTheHighPagesAtHalfSize) {
    for (const Page& page : *_pages) {
        SCOPED_TRACE(page.name);
        EXPECT_LE(page.high.width, 2048);
        EXPECT_LE(page.high.height, 2048);
        EXPECT_EQ(page.low.width * 2, page.high.width);
        EXPECT_EQ(page.low.height * 2, page.high.height);
        // The same picture: a region's coverage is about the same in both sets.
        for (const std::string& name : page.atlas->getNames("")) {
            const platform::Rect region = page.atlas->getTexture(name)->region();
            // A 110 by 146 region becomes 55 by 73. Coverage is a share, not a count, so the two
            // sizes compare directly; the 0.05 leaves room for edge pixels that fall on different
            // sides of the alpha threshold.
            const platform::Rect half{region.x / 2, region.y / 2, region.width / 2, region.height / 2};
            EXPECT_NEAR(coverage(page.low, half), coverage(page.high, region), 0.05) << name;
        }
    }
}

// What a player sees: strong silhouettes inside a margin, moving clips that move, debris
// that breaks up and fades, grounds that tell the packs apart.
TEST_F(GameAtlasTest, TargetsStandOutMoveAndBreakApart) {
    for (const auto& [sequence, columns] : sequences()) {
        const bool skin = sequence.find("skin_") != std::string::npos;
        const bool die = sequence.find("die_") != std::string::npos;
        // Grounds and other still art are not judged as targets or debris.
        if (!skin && !die) continue;
        SCOPED_TRACE(sequence);
        const Page& page = *pagesWith(sequence).front();
        const auto textures = page.atlas->getTextures(sequence);
        const platform::Rect first = textures.front()->region();
        if (skin) {
            const double share = coverage(page.high, first);
            EXPECT_GT(share, 0.25) << "a target fills a good part of its cell";
            EXPECT_LT(share, 0.85);
            // The top two pixel rows. In a region 96 wide that is 192 pixels, of which at most 38
            // may be mostly opaque.
            const platform::Rect rim{first.x, first.y, first.width, 2};
            EXPECT_LT(coverage(page.high, rim), 0.2) << "and keeps a margin at its top";
            // Neighbouring frames must differ somewhere. A skin with a single frame skips the
            // loop, so stills are allowed.
            for (std::size_t i = 1; i < textures.size(); ++i)
                EXPECT_NE(pixelsOf(page.high, textures[i]->region()), pixelsOf(page.high, textures[i - 1]->region())) << "frame " << i + 1;
        } else {
            // If the first frame covers 0.45 of its region, the last must cover less than 0.15.
            EXPECT_LT(coverage(page.high, textures.back()->region()), coverage(page.high, first) / 3) << "the debris fades out";
        }
    }

    // Mean colours of the six grounds, pairwise apart.
    std::vector<std::array<double, 3>> means;
    for (int id = 1; id <= 6; ++id) {
        const std::string name = "p" + std::to_string(id) + "_bg_";
        const Page& page = *pagesWith(name).front();
        const std::vector<std::uint8_t> pixels = pixelsOf(page.high, page.atlas->getTextures(name).front()->region());
        // Sums red, green and blue over the ground and leaves out alpha, the fourth byte; dividing
        // by the pixel count then gives means on the 0 to 255 scale.
        std::array<double, 3> mean{};
        for (std::size_t i = 0; i < pixels.size(); i += 4)
            for (int c = 0; c < 3; ++c) mean[c] += pixels[i + c];
        for (double& c : mean) c /= static_cast<double>(pixels.size() / 4);
        means.push_back(mean);
    }
    // Taking b below a visits each of the 15 pairs once. Means of (100, 90, 80) and (108, 98, 84)
    // differ by 8, 8 and 4, a distance of exactly 12, which is still too close.
    for (std::size_t a = 0; a < means.size(); ++a)
        for (std::size_t b = 0; b < a; ++b)
            EXPECT_GT(std::hypot(means[a][0] - means[b][0], means[a][1] - means[b][1], means[a][2] - means[b][2]), 12)
                << "the grounds of packs " << b + 1 << " and " << a + 1 << " look alike";
}

}  // namespace
