#pragma once
#include <cstdint>
#include <vector>

#include "platform/images/Bitmap.hpp"

namespace platform {

// Which pixels of a picture are fully opaque, one bit each: what the renderer needs to
// know to copy a region unblended or to skip what it covers, kept at a 32nd of the
// picture's size once the pixels themselves are let go.
class OpacityMask {
public:
    OpacityMask() = default;
    explicit OpacityMask(const Bitmap& pixels);

    bool empty() const { return _bits.empty(); }
    // Whether every pixel of the columns [left, right) and rows [top, bottom) is opaque;
    // false for a rectangle that is empty or reaches outside the picture.
    bool covers(int left, int top, int right, int bottom) const;

private:
    int _width = 0;
    int _height = 0;
    std::size_t _wordsPerRow = 0;
    std::vector<std::uint64_t> _bits;  // row by row, bit x % 64 of word x / 64
};

}  // namespace platform
