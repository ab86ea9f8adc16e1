#pragma once
#include <charconv>
#include <optional>
#include <string_view>
#include <type_traits>

namespace platform {

// Numbers read from and written to text without a locale.
//
// Floating-point numbers to and from text with the contract of std::to_chars and
// std::from_chars (the shortest text that reads back as the same number, no locale, the
// general syntax, no leading blanks or plus). Some standard libraries (the web build's)
// lack the floating-point overloads; there the portable versions below stand in.
std::to_chars_result floatToChars(char* first, char* last, double value);
std::from_chars_result floatFromChars(const char* first, const char* last, double& value);

// The portable versions, built on snprintf and strtod in the "C" locale; the tests hold
// them to the standard library's answers where both exist.
std::to_chars_result portableFloatToChars(char* first, char* last, double value);
std::from_chars_result portableFloatFromChars(const char* first, const char* last, double& value);

// The whole text as one number of type T, read as std::from_chars reads it (floating-point
// types through floatFromChars; `format` is an integer's base); nothing when the read fails
// or anything is left over.
template <class T, class... Format>
std::optional<T> wholeNumber(std::string_view text, Format... format) {
    const char* last = text.data() + text.size();
    std::from_chars_result result;
    T value{};
    if constexpr (std::is_floating_point_v<T>) {
        double number = 0;
        result = floatFromChars(text.data(), last, number);
        value = static_cast<T>(number);
    } else {
        result = std::from_chars(text.data(), last, value, format...);
    }
    if (result.ec != std::errc() || result.ptr != last) return std::nullopt;
    return value;
}

}  // namespace platform
