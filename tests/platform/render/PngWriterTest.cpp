/*
 * Checks that saving a bitmap as PNG either leaves a complete, decodable file at the target or
 * fails and changes nothing. Each test works in a temporary folder of its own, saves there, then
 * reads the result back through the image decoder or inspects what the folder holds. Targets that
 * are not regular files, and links lying beside the target, must come through untouched.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <unistd.h>

#include "platform/images/ImageDecoder.hpp"
#include "platform/render/Canvas.hpp"
#include "tests/support/PathKinds.hpp"
#include "tests/support/TempFolder.hpp"

namespace fs = std::filesystem;
using platform::Bitmap;

namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(PngWriterTest, SavedPngDecodesToTheSamePixels) {
    test::TempFolder folder("png");
    // Partly transparent pixels must come back unpremultiplied.
    const Bitmap picture{3, 2, {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0,
                                10, 20, 30, 40, 200, 100, 50, 255, 255, 255, 255, 1}};
    const fs::path file = folder.path() / "shot.png";
    ASSERT_TRUE(platform::savePng(picture, file.string()));
    std::optional<Bitmap> decoded = platform::ImageDecoder::decode(readFile(file));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 3);
    EXPECT_EQ(decoded->height, 2);
    // Compares every byte, colour under zero alpha included. A trip through premultiplied values
    // would show: 10 at alpha 40 becomes 2, which comes back as 13.
    EXPECT_EQ(decoded->rgba, picture.rgba);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1)
        << "no partial file left beside it";
}

TEST(PngWriterTest, ReplacesAnOlderFile) {
    test::TempFolder folder("png");
    const fs::path file = folder.path() / "shot.png";
    ASSERT_TRUE(platform::savePng(Bitmap{1, 1, {1, 2, 3, 255}}, file.string()));
    // Differs from the first picture in width and colour, so the older file cannot pass for it.
    ASSERT_TRUE(platform::savePng(Bitmap{2, 1, {4, 5, 6, 255, 7, 8, 9, 255}}, file.string()));
    std::optional<Bitmap> decoded = platform::ImageDecoder::decode(readFile(file));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 2);
    EXPECT_EQ(decoded->rgba, (std::vector<std::uint8_t>{4, 5, 6, 255, 7, 8, 9, 255}));
}

TEST(PngWriterTest, FailsWithoutWritingAnything) {
    test::TempFolder folder("png");
    struct Case {
        const char* what;
        Bitmap bitmap;
        fs::path path;
    };
    // The second case has 3 bytes where 2 x 2 pixels need 16; the third has a valid picture, so
    // only its path can make it fail.
    const Case cases[] = {
        {"no pixels", Bitmap{}, folder.path() / "empty.png"},
        {"too few bytes for the size", Bitmap{2, 2, {1, 2, 3}}, folder.path() / "torn.png"},
        {"folder that does not exist", Bitmap{1, 1, {1, 2, 3, 4}}, folder.path() / "missing" / "shot.png"},
    };
    for (const Case& c : cases) EXPECT_FALSE(platform::savePng(c.bitmap, c.path.string())) << c.what;
    // Checked after all the cases: no target, partial file or newly made "missing" folder may
    // remain.
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

namespace {

class PngWriterTarget : public testing::TestWithParam<test::PathKind> {};

std::string targetName(const testing::TestParamInfo<test::PathKind>& info) { return test::pathKindName(info.param); }

}  // namespace

// A path that names anything but a regular file is left as it was, and so is what a link
// points at.
TEST_P(PngWriterTarget, IsNeverReplaced) {
    test::TempFolder folder("png");
    const fs::path target = folder.path() / "shot.png";
    if (!test::makePathOfKind(GetParam(), target)) GTEST_SKIP() << "this machine makes no " << test::pathKindName(GetParam());
    // symlink_status looks at the link itself, so a link swapped for a regular file counts as a
    // change.
    const auto before = fs::symlink_status(target).type();
    EXPECT_FALSE(platform::savePng(Bitmap{1, 1, {1, 2, 3, 255}}, target.string()));
    EXPECT_EQ(fs::symlink_status(target).type(), before);
    // The type alone would not reveal a write that went through the link into its file.
    if (GetParam() == test::PathKind::LinkToFile) {
        EXPECT_EQ(readFile(test::linkedFile(target)), test::LINKED_TEXT);
    }
    // Searches by name instead of counting entries, so only a leftover partial file fails here.
    for (const auto& entry : fs::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().string().find(".partial"), std::string::npos) << entry.path();
}

INSTANTIATE_TEST_SUITE_P(Kinds, PngWriterTarget,
                         testing::ValuesIn(test::NON_REGULAR_KINDS),
                         targetName);

// The picture goes first into a file made for it: a link planted under the name that file
// would take is passed over, never written through.
TEST(PngWriterTest, WritesThroughNoLinkPlantedBesideTheTarget) {
    test::TempFolder folder("png");
    const fs::path target = folder.path() / "shot.png";
    // The target's name followed by ".partial-", this process's id and "-0".
    const fs::path planted = target.string() + ".partial-" + std::to_string(getpid()) + "-0";
    ASSERT_TRUE(test::makePathOfKind(test::PathKind::LinkToFile, planted));
    // The taken name must not make the save fail: the picture still has to reach the target, with
    // the link and its file's text unchanged.
    ASSERT_TRUE(platform::savePng(Bitmap{1, 1, {1, 2, 3, 255}}, target.string()));
    EXPECT_EQ(readFile(test::linkedFile(planted)), test::LINKED_TEXT);
    EXPECT_TRUE(fs::is_symlink(planted));
    EXPECT_TRUE(platform::ImageDecoder::decode(readFile(target)));
}
