#include "framework/ui/WidgetText.hpp"

#include <cstdint>
#include <optional>

namespace ambrix::widget_text {

namespace {

constexpr std::string_view PLACEHOLDER = "{value}";

struct Decoded {
    char32_t code;
    std::size_t length;
};

// The code point of a well-formed two-byte sequence at `at`; only these hold the letters
// the upper-casing changes beyond ASCII (U+0080 to U+07FF).
std::optional<Decoded> twoByteAt(std::string_view text, std::size_t at) {
    if (at + 1 >= text.size()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[at]);
    const auto trail = static_cast<unsigned char>(text[at + 1]);
    if (lead < 0xC2 || lead > 0xDF || (trail & 0xC0) != 0x80) return std::nullopt;
    return Decoded{static_cast<char32_t>(((lead & 0x1F) << 6) | (trail & 0x3F)), 2};
}

void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// In blocks where upper and lower case alternate, the upper one comes first when
// `upperIsEven` (U+0100 Ā, U+0101 ā), else second (U+0139 Ĺ, U+013A ĺ).
char32_t pairedUpper(char32_t code, bool upperIsEven) {
    const bool even = code % 2 == 0;
    return even == upperIsEven ? code : code - 1;
}

char32_t upperOf(char32_t code) {
    if (code >= U'a' && code <= U'z') return code - 0x20;
    // Latin-1: à to þ, except the division sign.
    if (code >= 0xE0 && code <= 0xFE && code != 0xF7) return code - 0x20;
    if (code == 0xFF) return 0x178;  // ÿ -> Ÿ
    // Latin Extended-A.
    if (code == 0x131) return U'I';  // dotless ı
    if (code == 0x17F) return U'S';  // long ſ
    if (code >= 0x100 && code <= 0x137) return pairedUpper(code, true);
    if (code >= 0x139 && code <= 0x148) return pairedUpper(code, false);
    if (code >= 0x14A && code <= 0x177) return pairedUpper(code, true);
    if (code >= 0x179 && code <= 0x17E) return pairedUpper(code, false);
    // Cyrillic: а to я, ѐ to џ (і, ї, є among them), and the paired blocks with ґ.
    if (code >= 0x430 && code <= 0x44F) return code - 0x20;
    if (code >= 0x450 && code <= 0x45F) return code - 0x50;
    if (code >= 0x460 && code <= 0x481) return pairedUpper(code, true);
    if (code >= 0x48A && code <= 0x4BF) return pairedUpper(code, true);
    return code;
}

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool placeholderAt(std::string_view text, std::size_t at) {
    if (text.size() - at < PLACEHOLDER.size()) return false;
    for (std::size_t i = 0; i < PLACEHOLDER.size(); ++i) {
        if (asciiLower(text[at + i]) != PLACEHOLDER[i]) return false;
    }
    return true;
}

}  // namespace

std::string upperCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (auto decoded = twoByteAt(text, at)) {
            appendUtf8(out, upperOf(decoded->code));
            at += decoded->length;
        } else {
            const char byte = text[at++];
            out += byte >= 'a' && byte <= 'z' ? static_cast<char>(byte - 0x20) : byte;
        }
    }
    return out;
}

std::string replaceValue(std::string_view text, std::string_view value) {
    std::string out;
    out.reserve(text.size() + value.size());
    for (std::size_t at = 0; at < text.size();) {
        if (placeholderAt(text, at)) {
            out += value;
            at += PLACEHOLDER.size();
        } else {
            out += text[at++];
        }
    }
    return out;
}

std::string withoutTrailingCarriageReturns(std::string_view text) {
    const auto last = text.find_last_not_of('\r');
    return std::string(last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1));
}

}  // namespace ambrix::widget_text
