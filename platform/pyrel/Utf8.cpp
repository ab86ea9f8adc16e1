/*
 * Checks and decodes single UTF-8 sequences. Decoding does no checks of its own, so its length
 * must come from sequenceLength.
 */
#include "platform/pyrel/Utf8.hpp"

namespace pyrel::utf8 {

std::size_t sequenceLength(std::string_view text, std::size_t at) {
    // The first byte is read unchecked: `at` must lie inside the text.
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The length test comes first, so a sequence cut off by the end of the text is refused before
    // its missing bytes are read.
    if (at + length > text.size() || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!isContinuation(byte(i))) return 0;
    }
    return length;
}

char32_t decode(std::string_view text, std::size_t at, std::size_t length) {
    static constexpr unsigned char LEAD_BITS[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t code = static_cast<unsigned char>(text[at]) & LEAD_BITS[length];
    // Each further byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    for (std::size_t i = 1; i < length; ++i) code = (code << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    return code;
}

}  // namespace pyrel::utf8
