/*
 * Builds PNG data for tests, both well-formed and forged. A bitmap becomes bytes by way of a
 * temporary file; `PngChunks::of` splits such bytes into chunks, a test edits them, and `bytes()`
 * joins them again with fresh CRCs.
 */
#include "tests/support/PngBytes.hpp"

#include <zlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/render/Canvas.hpp"
#include "tests/support/TempFolder.hpp"

namespace test {

platform::Bitmap solidBitmap(int width, int height, std::uint32_t rgba) {
    platform::Bitmap bitmap{width, height, {}};
    for (int i = 0; i < width * height; ++i) {
        // Highest byte first: 0x11223344 is stored as 11 22 33 44, so red leads and alpha ends
        // each pixel.
        bitmap.rgba.insert(bitmap.rgba.end(), {static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                                               static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba)});
    }
    return bitmap;
}

std::string pngBytes(const platform::Bitmap& bitmap) {
    TempFolder folder("png");
    const auto file = folder.path() / "picture.png";
    // A failed save gives an empty string, not an exception.
    if (!platform::savePng(bitmap, file.string())) return {};
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

namespace {

// PNG stores its integers with the highest byte first: 13 becomes 00 00 00 0D.
std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

}  // namespace

PngChunks PngChunks::of(const std::string& bytes) {
    PngChunks png;
    // The 8 signature bytes are skipped. A chunk is length, type, data and CRC, so 12 bytes
    // besides its data: an IHDR with 13 data bytes at 8 puts the next chunk at 33. The old CRC is
    // dropped.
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

std::string PngChunks::bytes() const {
    std::string out = "\x89PNG\r\n\x1a\n";
    for (const Chunk& chunk : chunks) {
        const std::string body = chunk.type + chunk.data;
        // The CRC covers type and data but not the length field, so a false `claimedLength` leaves
        // it correct.
        const auto crc =
            static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
        out += bigEndian(chunk.claimedLength.value_or(static_cast<std::uint32_t>(chunk.data.size()))) + body + bigEndian(crc);
    }
    return out;
}

PngChunks::Chunk& PngChunks::find(const std::string& type) {
    for (Chunk& chunk : chunks) {
        if (chunk.type == type) return chunk;
    }
    throw std::logic_error("no " + type + " chunk");
}

void PngChunks::setSize(std::uint32_t width, std::uint32_t height) {
    // IHDR data opens with width and height, four bytes each; the fields after them stay as they
    // were.
    find("IHDR").data.replace(0, 8, bigEndian(width) + bigEndian(height));
}

std::string compressedTextData(std::size_t size) {
    const std::string text(size, 'a');
    // `compressBound` gives the largest size the result can need; `compress2` then sets `length`
    // to the size used, and the resize cuts off the rest.
    uLongf length = compressBound(static_cast<uLong>(size));
    std::string packed(length, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &length, reinterpret_cast<const Bytef*>(text.data()),
              static_cast<uLong>(size), Z_BEST_COMPRESSION);
    packed.resize(length);
    // The keyword, its end, the compression method (0, deflate), the stream.
    return std::string("Comment") + '\0' + '\0' + packed;
}

}  // namespace test
