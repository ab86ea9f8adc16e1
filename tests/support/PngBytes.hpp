#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/images/Bitmap.hpp"

namespace test {

// A picture of one colour (0xRRGGBBAA).
platform::Bitmap solidBitmap(int width, int height, std::uint32_t rgba);
// The bytes of a PNG file of the bitmap, as a server would send them.
std::string pngBytes(const platform::Bitmap& bitmap);

// A PNG taken apart into its chunks, so a case can forge one and put it back together
// with honest CRCs (or, through `claimedLength`, with a lying length field).
struct PngChunks {
    struct Chunk {
        std::string type;
        std::string data;
        std::optional<std::uint32_t> claimedLength;
    };
    std::vector<Chunk> chunks;

    static PngChunks of(const std::string& bytes);
    std::string bytes() const;
    // The first chunk of that type; throws when there is none.
    Chunk& find(const std::string& type);
    void setSize(std::uint32_t width, std::uint32_t height);
};

// The data of a zTXt chunk whose text inflates to `size` bytes.
std::string compressedTextData(std::size_t size);

}  // namespace test
