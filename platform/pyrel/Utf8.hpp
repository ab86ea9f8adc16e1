#pragma once
#include <cstddef>
#include <string_view>

namespace pyrel::utf8 {

inline bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence at `at`, or 0 when the byte there does
// not start one (overlong forms, surrogates and values past U+10FFFF included).
std::size_t sequenceLength(std::string_view text, std::size_t at);

// The code point of the well-formed sequence of `length` bytes at `at`.
char32_t decode(std::string_view text, std::size_t at, std::size_t length);

// Calls visit(codePoint, at, length) for each well-formed sequence of `text`, in order;
// bytes that start none are passed over.
template <typename Visit>
void forEachCodePoint(std::string_view text, Visit visit) {
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = sequenceLength(text, at);
        if (length == 0) {
            ++at;
            continue;
        }
        visit(decode(text, at, length), at, length);
        at += length;
    }
}

}  // namespace pyrel::utf8
