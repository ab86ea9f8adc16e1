#pragma once
#include <charconv>

namespace platform {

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

}  // namespace platform
