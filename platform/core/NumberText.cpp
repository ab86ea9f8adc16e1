/*
 * Converts doubles to and from text, through the standard library where it offers this and through
 * snprintf and strtod elsewhere. For writing, shortestDigits() reduces the value to bare digits
 * and an exponent, fixedText() and scientificText() lay these out, and written() copies the
 * shorter text into the caller's range. For reading, numberLength() measures how much of the input
 * counts as a number, and only that prefix goes to strtod.
 */
#include "platform/core/NumberText.hpp"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace platform {

namespace {

bool startsWithWord(std::string_view text, std::string_view word) {
    if (text.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
    }
    return true;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the longest prefix that from_chars's general syntax reads as a number
// (after an optional minus): digits with at most one point, an exponent only when it has
// digits; "inf", "infinity", "nan" and "nan(chars)" in any case. 0 when none.
std::size_t numberLength(std::string_view text) {
    std::size_t at = !text.empty() && text[0] == '-' ? 1 : 0;
    std::string_view rest = text.substr(at);
    // The longer word is tried first; otherwise "infinity" would match "inf" and leave "inity"
    // unread.
    if (startsWithWord(rest, "infinity")) return at + 8;
    if (startsWithWord(rest, "inf")) return at + 3;
    if (startsWithWord(rest, "nan")) {
        std::size_t end = 3;
        if (end < rest.size() && rest[end] == '(') {
            std::size_t close = end + 1;
            while (close < rest.size() && (std::isalnum(static_cast<unsigned char>(rest[close])) || rest[close] == '_')) ++close;
            // An unclosed bracket is not part of the number: "nan(ab)" gives 7, "nan(ab" only 3.
            if (close < rest.size() && rest[close] == ')') end = close + 1;
        }
        return at + end;
    }
    std::size_t digits = 0;
    while (at < text.size() && isDigit(text[at])) ++at, ++digits;
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && isDigit(text[at])) ++at, ++digits;
    }
    // Digits on one side of the point are enough: "5." and ".5" both give 2, while "-" and "."
    // give 0.
    if (digits == 0) return 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        if (exponent < text.size() && isDigit(text[exponent])) {
            while (exponent < text.size() && isDigit(text[exponent])) ++exponent;
            // The exponent counts only once a digit is found; "2e+" keeps the length 1.
            at = exponent;
        }
    }
    return at;
}

// The shortest scientific digits that read back as `value` (positive and finite): the
// significant digits without the point, and the decimal exponent of the first one.
void shortestDigits(double value, std::string& digits, int& exponent) {
    char buffer[64];
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, value);
        // Tries one significant digit, then two, and so on; 17 are enough for any double. 0.25
        // fails as "2e-01" and passes as "2.5e-01", which leaves the digits "25" and the exponent
        // -1.
        if (std::strtod(buffer, nullptr) == value || precision == 17) break;
    }
    const char* mark = std::strchr(buffer, 'e');
    exponent = std::atoi(mark + 1);
    digits.clear();
    for (const char* c = buffer; c != mark; ++c) {
        if (*c != '.') digits += *c;
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

// Digits "15" with exponent -3 give "0.0015", "12" with 3 give "1200", and "1234" with 1 give
// "12.34".
std::string fixedText(const std::string& digits, int exponent) {
    const int count = static_cast<int>(digits.size());
    std::string text;
    if (exponent < 0) {
        text.assign("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
    } else if (count <= exponent + 1) {
        text.assign(digits).append(static_cast<std::size_t>(exponent + 1 - count), '0');
    } else {
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        text.assign(digits, 0, whole).append(1, '.').append(digits, whole);
    }
    return text;
}

std::string scientificText(const std::string& digits, int exponent) {
    std::string text(digits, 0, 1);
    if (digits.size() > 1) text.append(1, '.').append(digits, 1);
    char power[16];
    // The exponent carries a sign and at least two digits: "25" with -7 gives "2.5e-07".
    std::snprintf(power, sizeof power, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return text + power;
}

std::to_chars_result written(char* first, char* last, bool negative, std::string_view text) {
    const std::size_t size = text.size() + (negative ? 1 : 0);
    // Checked before the first byte goes out, so a range that is too short stays unchanged. No
    // terminating zero is added; the returned pointer marks the end.
    if (static_cast<std::size_t>(last - first) < size) return {last, std::errc::value_too_large};
    if (negative) *first++ = '-';
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

}  // namespace

std::to_chars_result portableFloatToChars(char* first, char* last, double value) {
    // signbit also sees the minus of -0.0, which a comparison with zero would miss, so that value
    // becomes "-0".
    const bool negative = std::signbit(value);
    if (std::isnan(value)) return written(first, last, negative, "nan");
    if (std::isinf(value)) return written(first, last, negative, "inf");
    if (value == 0) return written(first, last, negative, "0");
    std::string digits;
    int exponent = 0;
    shortestDigits(std::fabs(value), digits, exponent);
    // As std::to_chars: the shorter of the two forms, the fixed one on a tie.
    std::string fixed = fixedText(digits, exponent);
    std::string scientific = scientificText(digits, exponent);
    // 100000 comes out as "1e+05", one character shorter, while 10000 stays fixed because "1e+04"
    // is just as long.
    return written(first, last, negative, fixed.size() <= scientific.size() ? fixed : scientific);
}

std::from_chars_result portableFloatFromChars(const char* first, const char* last, double& value) {
    std::string_view text(first, static_cast<std::size_t>(last - first));
    const std::size_t length = numberLength(text);
    if (length == 0) return {first, std::errc::invalid_argument};
    // strtod reads more than from_chars does (blanks, a plus, hexadecimal); the prefix
    // checked above keeps it to the same syntax.
    const std::string prefix(text.substr(0, length));
    // strtod does not clear errno on success, so an ERANGE left by an earlier call would be taken
    // for this one's.
    errno = 0;
    const double parsed = std::strtod(prefix.c_str(), nullptr);
    // On either failure `value` keeps what the caller had. The pointer differs: past the number
    // here, at `first` when there was none.
    if (errno == ERANGE) return {first + length, std::errc::result_out_of_range};
    value = parsed;
    return {first + length, std::errc()};
}

#if defined(__cpp_lib_to_chars)
std::to_chars_result floatToChars(char* first, char* last, double value) { return std::to_chars(first, last, value); }
std::from_chars_result floatFromChars(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value);
}
#else
std::to_chars_result floatToChars(char* first, char* last, double value) { return portableFloatToChars(first, last, value); }
std::from_chars_result floatFromChars(const char* first, const char* last, double& value) {
    return portableFloatFromChars(first, last, value);
}
#endif

}  // namespace platform
