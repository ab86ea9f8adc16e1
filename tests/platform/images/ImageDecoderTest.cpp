#include "platform/images/ImageDecoder.hpp"

#include <gtest/gtest.h>

#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/images/PngStructure.hpp"
#include "platform/render/Canvas.hpp"
#include "tests/support/TempFolder.hpp"

namespace fs = std::filesystem;
using platform::Bitmap;
using platform::ImageDecoder;
using platform::PngStructure;
using Verdict = PngStructure::Verdict;

namespace {

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// A PNG taken apart into its chunks, so a case can forge one and put it back together
// with honest CRCs (or, through `lengthOf`, with a lying length field).
struct Png {
    struct Chunk {
        std::string type;
        std::string data;
        std::optional<std::uint32_t> claimedLength;
    };
    std::vector<Chunk> chunks;

    static Png of(const std::string& bytes) {
        Png png;
        for (std::size_t at = 8; at + 12 <= bytes.size();) {
            const auto length = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at]) << 24 |
                                                           static_cast<unsigned char>(bytes[at + 1]) << 16 |
                                                           static_cast<unsigned char>(bytes[at + 2]) << 8 |
                                                           static_cast<unsigned char>(bytes[at + 3]));
            png.chunks.push_back({bytes.substr(at + 4, 4), bytes.substr(at + 8, length), std::nullopt});
            at += 12 + length;
        }
        return png;
    }

    std::string bytes() const {
        std::string out = "\x89PNG\r\n\x1a\n";
        for (const Chunk& chunk : chunks) {
            const std::string body = chunk.type + chunk.data;
            const auto crc = static_cast<std::uint32_t>(
                crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
            out += bigEndian(chunk.claimedLength.value_or(static_cast<std::uint32_t>(chunk.data.size()))) + body +
                   bigEndian(crc);
        }
        return out;
    }

    Chunk& find(const std::string& type) {
        for (Chunk& chunk : chunks) {
            if (chunk.type == type) return chunk;
        }
        throw std::logic_error("no " + type + " chunk");
    }
    void setSize(std::uint32_t width, std::uint32_t height) {
        std::string& header = find("IHDR").data;
        header.replace(0, 8, bigEndian(width) + bigEndian(height));
    }
};

// A small honest page: 4 x 3 pixels with a background-colour chunk, as the asset pages have.
std::string smallPage() {
    Bitmap picture{4, 3, {}};
    for (int i = 0; i < 12; ++i) picture.rgba.insert(picture.rgba.end(), {std::uint8_t(i * 20), 40, 80, 255});
    test::TempFolder folder("decoder");
    const fs::path file = folder.path() / "page.png";
    EXPECT_TRUE(platform::savePng(picture, file.string()));
    Png png = Png::of(readFile(file));
    png.chunks.insert(png.chunks.begin() + 1, {"bKGD", std::string("\0\0\0\0\0\0", 6), std::nullopt});
    return png.bytes();
}

fs::path assetPage() { return fs::path(HULVENOR_EXECUTABLE).parent_path() / "assets/dep/png/x1/assets_framework_01_opt.png"; }

struct ImageCase {
    const char* name;
    std::function<std::string()> bytes;
    Verdict verdict;
};

std::string forged(const std::function<void(Png&)>& change) {
    Png png = Png::of(smallPage());
    change(png);
    return png.bytes();
}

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

// Mutated real pages: the decoder gives nothing or a whole picture within the caps, and
// never reads, writes or allocates past what the header allows (the sanitizer build
// turns any such slip into a failure). Seeded and bounded, so a failure replays.
TEST(ImageDecoderFuzzTest, MutatedRealPagesDecodeWholeOrNotAtAll) {
    const std::string page = readFile(assetPage());
    ASSERT_TRUE(ImageDecoder::decode(page)) << "the seed page must decode";
    std::mt19937 random(20240917);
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
        ASSERT_LE(static_cast<std::uint64_t>(decoded->width) * static_cast<std::uint64_t>(decoded->height),
                  PngStructure::kMaxPixels)
            << "round " << round;
        ASSERT_EQ(decoded->rgba.size(), std::size_t(decoded->width) * std::size_t(decoded->height) * 4)
            << "round " << round;
    }
    // Some mutations land in ancillary data or the compressed stream's slack and still decode.
    EXPECT_GT(decodedWhole, 0);
}
