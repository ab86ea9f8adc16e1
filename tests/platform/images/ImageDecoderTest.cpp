/*
 * Builds PNG files, whole and damaged, and checks that PngStructure gives the expected verdict and
 * that ImageDecoder gives a picture just when that verdict is Fine. Forged inputs start as a small
 * page written by savePng, which PngChunks splits into chunks, a case edits, and bytes() joins
 * again. Two further tests stuff a page with text chunks and damage a real asset page at random,
 * to check that the first changes nothing in the picture and the second gives no picture or a
 * whole one.
 */
#include "platform/images/ImageDecoder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/images/PngStructure.hpp"
#include "platform/render/Canvas.hpp"
#include "tests/support/PngBytes.hpp"
#include "tests/support/TempFolder.hpp"

namespace fs = std::filesystem;
using platform::Bitmap;
using platform::ImageDecoder;
using platform::PngStructure;
using Verdict = PngStructure::Verdict;

namespace {

// A file that cannot be opened reads as an empty string, which here shows up as a NotPng verdict
// or a failed seed check, not as an error of its own.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using Png = test::PngChunks;

// A small honest page: 4 x 3 pixels with a background-colour chunk, as the asset pages have.
std::string smallPage() {
    Bitmap picture{4, 3, {}};
    for (int i = 0; i < 12; ++i) picture.rgba.insert(picture.rgba.end(), {std::uint8_t(i * 20), 40, 80, 255});
    test::TempFolder folder("decoder");
    const fs::path file = folder.path() / "page.png";
    EXPECT_TRUE(platform::savePng(picture, file.string()));
    Png png = Png::of(readFile(file));
    // Index 1 is straight after the header chunk, which has to stay first. The explicit length 6
    // is needed because the literal starts with a zero and would otherwise make an empty string.
    png.chunks.insert(png.chunks.begin() + 1, {"bKGD", std::string("\0\0\0\0\0\0", 6), std::nullopt});
    return png.bytes();
}

fs::path assetPage() { return fs::path(HULVENOR_EXECUTABLE).parent_path() / "assets/dep/png/x1/assets_framework_01_opt.png"; }

struct ImageCase {
    const char* name;
    // A function, so that pages are built and files read inside the running test, not while the
    // static table is set up.
    std::function<std::string()> bytes;
    Verdict verdict;
};

std::string forged(const std::function<void(Png&)>& change) {
    Png png = Png::of(smallPage());
    change(png);
    return png.bytes();
}

// The sizes pin one limit each: 8193 x 1 is just 8,193 pixels, so the side alone must refuse it,
// while 8192 x 4097 keeps its sides at 8192 or less and is refused for its 33,562,624 pixels. The
// length 0x80000000 is one more than PNG allows for a chunk. Cutting 12 bytes takes off exactly
// the closing IEND chunk: four bytes each of length, type and CRC.
const ImageCase kImageCases[] = {
    {"valid_page", [] { return smallPage(); }, Verdict::Fine},
    {"real_asset_page", [] { return readFile(assetPage()); }, Verdict::Fine},
    // A 7 KB file whose background chunk claims 117 MB.
    {"chunk_longer_than_file", [] { return forged([](Png& png) { png.find("bKGD").claimedLength = 117u << 20; }); },
     Verdict::BrokenChunks},
    {"chunk_length_past_31_bits", [] { return forged([](Png& png) { png.find("bKGD").claimedLength = 0x80000000u; }); },
     Verdict::BrokenChunks},
    {"cut_before_the_end", [] { std::string bytes = smallPage(); return bytes.substr(0, bytes.size() - 12); },
     Verdict::BrokenChunks},
    {"header_not_first", [] { return forged([](Png& png) { std::swap(png.chunks[0], png.chunks[1]); }); },
     Verdict::BrokenChunks},
    {"no_pixel_data", [] { return forged([](Png& png) { std::erase_if(png.chunks, [](auto& c) { return c.type == "IDAT"; }); }); },
     Verdict::BrokenChunks},
    {"zero_width", [] { return forged([](Png& png) { png.setSize(0, 3); }); }, Verdict::BrokenChunks},
    {"header_asks_40000_square", [] { return forged([](Png& png) { png.setSize(40000, 40000); }); }, Verdict::TooLarge},
    {"side_past_the_cap", [] { return forged([](Png& png) { png.setSize(8193, 1); }); }, Verdict::TooLarge},
    {"area_past_the_cap", [] { return forged([](Png& png) { png.setSize(8192, 4097); }); }, Verdict::TooLarge},
    // A 118-byte portable pixmap header asking for 40000 x 40000.
    {"other_format", [] { return "P6\n40000 40000\n255\n" + std::string(100, '\0'); }, Verdict::NotPng},
    {"empty", [] { return std::string(); }, Verdict::NotPng},
};

void PrintTo(const ImageCase& imageCase, std::ostream* out) { *out << imageCase.name; }

class ImageDecoderCase : public testing::TestWithParam<ImageCase> {};

}  // namespace

TEST_P(ImageDecoderCase, RefusesFromTheStructureAndDecodesOnlyWhatIsFine) {
    const std::string bytes = GetParam().bytes();
    const PngStructure structure = PngStructure::inspect(bytes);
    EXPECT_EQ(structure.verdict, GetParam().verdict);

    const std::optional<Bitmap> decoded = ImageDecoder::decode(bytes);
    ASSERT_EQ(decoded.has_value(), GetParam().verdict == Verdict::Fine);
    if (!decoded) return;
    EXPECT_EQ(static_cast<std::uint32_t>(decoded->width), structure.width);
    EXPECT_EQ(static_cast<std::uint32_t>(decoded->height), structure.height);
    EXPECT_EQ(decoded->rgba.size(), std::size_t(decoded->width) * std::size_t(decoded->height) * 4);
}

INSTANTIATE_TEST_SUITE_P(Images, ImageDecoderCase, testing::ValuesIn(kImageCases),
                         [](const testing::TestParamInfo<ImageCase>& info) { return std::string(info.param.name); });

// Text chunks of every kind, however many and however far their text inflates, are cut
// out unread: the picture is the one without them.
TEST(ImageDecoderTest, PassesOverTextChunks) {
    const std::string plain = smallPage();
    Png png = Png::of(plain);
    // Each of these inflates to 8 MiB, and 80 go in, so a decoder that read them would unpack 640
    // MiB.
    const Png::Chunk compressed{"zTXt", test::compressedTextData(8u << 20), std::nullopt};
    const Png::Chunk international{"iTXt", std::string("Title\0\0\0en\0Title\0a page", 23), std::nullopt};
    const Png::Chunk plainText{"tEXt", std::string("Author\0the generator", 20), std::nullopt};
    auto idat = std::find_if(png.chunks.begin(), png.chunks.end(), [](const Png::Chunk& c) { return c.type == "IDAT"; });
    const std::size_t idatAt = static_cast<std::size_t>(idat - png.chunks.begin());
    // The chunks behind IDAT go in first because that leaves idatAt pointing at IDAT; the later
    // inserts at idatAt then push it back. The index stands in for the iterator, which an insert
    // may invalidate. The order ends as 40 zTXt, tEXt, iTXt, IDAT, 40 zTXt, or 82 text chunks.
    png.chunks.insert(png.chunks.begin() + static_cast<std::ptrdiff_t>(idatAt + 1), 40, compressed);
    png.chunks.insert(png.chunks.begin() + static_cast<std::ptrdiff_t>(idatAt), {plainText, international});
    png.chunks.insert(png.chunks.begin() + static_cast<std::ptrdiff_t>(idatAt), 40, compressed);
    const std::string bytes = png.bytes();

    const PngStructure structure = PngStructure::inspect(bytes);
    ASSERT_EQ(structure.verdict, Verdict::Fine);
    EXPECT_EQ(structure.textChunks.size(), 82u);
    EXPECT_EQ(structure.withoutTextChunks(bytes), plain);
    const std::optional<Bitmap> decoded = ImageDecoder::decode(bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->rgba, ImageDecoder::decode(plain)->rgba);
}

// Mutated real pages: the decoder gives nothing or a whole picture within the caps, and
// never reads, writes or allocates past what the header allows (the sanitizer build
// turns any such slip into a failure). Seeded and bounded, so a failure replays.
TEST(ImageDecoderFuzzTest, MutatedRealPagesDecodeWholeOrNotAtAll) {
    const std::string page = readFile(assetPage());
    ASSERT_TRUE(ImageDecoder::decode(page)) << "the seed page must decode";
    std::mt19937 random(20240917);
    // Gives 0 to bound - 1. The bound must be at least 1, or the subtraction wraps round; the
    // emptiness test in the mutation loop keeps to that.
    auto below = [&](std::size_t bound) { return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random); };
    int decodedWhole = 0;
    for (int round = 0; round < 2000; ++round) {
        std::string bytes = page;
        const std::size_t mutations = 1 + below(4);
        for (std::size_t m = 0; m < mutations && !bytes.empty(); ++m) {
            switch (below(5)) {
            case 0: bytes[below(bytes.size())] ^= static_cast<char>(1 << below(8)); break;
            case 1: bytes[below(std::min<std::size_t>(bytes.size(), 64))] = static_cast<char>(below(256)); break;
            case 2: bytes.resize(below(bytes.size())); break;
            // Copies up to 63 bytes from one place to another; both positions lie inside the
            // string, so neither call throws.
            case 3: bytes.insert(below(bytes.size()), bytes.substr(below(bytes.size()), below(64))); break;
            default: bytes.erase(below(bytes.size()), below(64)); break;
            }
        }
        // Half the rounds get honest CRCs again, so the damage reaches libpng's inflate and filters.
        if (below(2) == 0) bytes = Png::of(bytes).bytes();
        const std::optional<Bitmap> decoded = ImageDecoder::decode(bytes);
        if (!decoded) continue;
        ++decodedWhole;
        ASSERT_GT(decoded->width, 0) << "round " << round;
        // Both sides are widened before the multiplication, so a product past the int range cannot
        // wrap and slip under the cap.
        ASSERT_LE(static_cast<std::uint64_t>(decoded->width) * static_cast<std::uint64_t>(decoded->height),
                  PngStructure::kMaxPixels)
            << "round " << round;
        ASSERT_EQ(decoded->rgba.size(), std::size_t(decoded->width) * std::size_t(decoded->height) * 4)
            << "round " << round;
    }
    // Some mutations land in ancillary data or the compressed stream's slack and still decode.
    EXPECT_GT(decodedWhole, 0);
}
