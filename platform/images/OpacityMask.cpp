/*
 * Packs the alpha channel of a bitmap into one bit per pixel, set only for alpha 255, and answers
 * rectangle queries by comparing whole 64-bit words. Each row starts on a fresh word, so a query
 * masks just the first and last word of a row.
 */
#include "platform/images/OpacityMask.hpp"

namespace platform {

namespace {

// Bits [from, to) of a word, 0 <= from < to <= 64.
std::uint64_t bitsBetween(int from, int to) {
    // Shifting a 64-bit value by 64 is undefined, so the full word is a case of its own. From 2 to
    // 5 gives 31 & ~3 = 28, which is bits 2, 3 and 4.
    const std::uint64_t upTo = to == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << to) - 1;
    return upTo & ~((std::uint64_t{1} << from) - 1);
}

}  // namespace

OpacityMask::OpacityMask(const Bitmap& pixels) {
    const std::size_t count = static_cast<std::size_t>(pixels.width > 0 ? pixels.width : 0) *
                              static_cast<std::size_t>(pixels.height > 0 ? pixels.height : 0);
    // Returning here leaves both sides at 0, so covers() answers false for every rectangle.
    if (count == 0 || pixels.rgba.size() != count * 4) return;
    _width = pixels.width;
    _height = pixels.height;
    _wordsPerRow = (static_cast<std::size_t>(_width) + 63) / 64;
    _bits.assign(_wordsPerRow * static_cast<std::size_t>(_height), 0);
    const std::uint8_t* alpha = pixels.rgba.data() + 3;
    for (int y = 0; y < _height; ++y) {
        std::uint64_t* row = _bits.data() + _wordsPerRow * static_cast<std::size_t>(y);
        for (int x = 0; x < _width; ++x, alpha += 4)
            if (*alpha == 255) row[x / 64] |= std::uint64_t{1} << (x % 64);
    }
}

bool OpacityMask::covers(int left, int top, int right, int bottom) const {
    if (left < 0 || top < 0 || right > _width || bottom > _height || right <= left || bottom <= top) return false;
    const int firstWord = left / 64;
    // Taking right - 1 keeps a right edge of 64 in word 0 instead of reaching into the next word.
    const int lastWord = (right - 1) / 64;
    for (int y = top; y < bottom; ++y) {
        const std::uint64_t* row = _bits.data() + _wordsPerRow * static_cast<std::size_t>(y);
        for (int word = firstWord; word <= lastWord; ++word) {
            const int from = word == firstWord ? left % 64 : 0;
            // Columns [60, 130) touch words 0 to 2: bits 60 to 63, then all 64, then bits 0 and 1.
            const int to = word == lastWord ? (right - 1) % 64 + 1 : 64;
            const std::uint64_t wanted = bitsBetween(from, to);
            if ((row[word] & wanted) != wanted) return false;
        }
    }
    return true;
}

}  // namespace platform
