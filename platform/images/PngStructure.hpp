#pragma once
#include <cstdint>
#include <string_view>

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

    Verdict verdict = Verdict::NotPng;
    std::uint32_t width = 0;
    std::uint32_t height = 0;

    static PngStructure inspect(std::string_view bytes);
};

}  // namespace platform
