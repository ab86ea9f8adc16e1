#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What the bytes of a picture file say about themselves before any pixel is decoded:
// the PNG signature, a chunk list that stays inside the file (IHDR first, at least one
// IDAT, ending with IEND) and a size within the caps. A decoder trusts nothing else.
struct PngStructure {
    enum class Verdict { Fine, NotPng, BrokenChunks, TooLarge };

    // Pictures larger than this are refused from their header: no page or picture of
    // the game comes near, and a forged header must not make us allocate gigabytes.
    static constexpr std::uint32_t kMaxSide = 8192;
    static constexpr std::uint64_t kMaxPixels = 32ull * 1024 * 1024;

    // Where a chunk lies in the file, its length, type and CRC included.
    struct Span {
        std::size_t at = 0;
        std::size_t size = 0;
    };

    Verdict verdict = Verdict::NotPng;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    // The ancillary text chunks (tEXt, zTXt, iTXt), in file order: nothing the pixels need.
    std::vector<Span> textChunks;

    static PngStructure inspect(std::string_view bytes);
    // The inspected bytes without their text chunks, every other chunk as it was.
    std::string withoutTextChunks(std::string_view bytes) const;
};

}  // namespace platform
