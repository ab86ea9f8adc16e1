#include "platform/core/NumberText.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

std::string standardText(double value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string portableText(double value) {
    char buffer[64];
    auto result = platform::portableFloatToChars(buffer, buffer + sizeof buffer, value);
    EXPECT_EQ(result.ec, std::errc());
    return std::string(buffer, result.ptr);
}

// The portable writer gives the standard library's text for every kind of number: whole,
// fractions that need all 17 digits, the switch points between fixed and scientific,
// the extremes and the special values.
TEST(FloatCharsTest, PortableWriterMatchesTheStandardLibrary) {
    const double values[] = {0.0, -0.0, 1, -1, 3, 100, 1000, 12345678, 1e15, 1e16, 1e20, 1.5e21, 123456789012345680.0,
                             0.1, 0.5, 0.25, 1.0 / 3, 2.0 / 3, 0.001, 0.0001, 0.00001, 1.2345e-7, 3.14159, -271.828,
                             1e-300, 5e-324, std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN(), 9007199254740993.0, 4.35, 0.3 + 0.6};
    for (double value : values) EXPECT_EQ(portableText(value), standardText(value)) << "value " << standardText(value);
}

TEST(FloatCharsTest, PortableWriterReportsATooSmallBuffer) {
    char buffer[3];
    auto result = platform::portableFloatToChars(buffer, buffer + sizeof buffer, 1234.5);
    EXPECT_EQ(result.ec, std::errc::value_too_large);
}

// The portable reader stops where the standard one stops, fails where it fails and reads
// the same number, on texts strtod alone would read differently (blanks, plus, hex).
TEST(FloatCharsTest, PortableReaderMatchesTheStandardLibrary) {
    const char* texts[] = {"0",    "-0",   "12.5",  "-3",     "1e3",   "1E-2",  "1e",     "1e+",    ".5",   "5.",
                           ".",    "-",    "",      " 1",     "+7",    "0x10",  "12abc",  "1.2.3",  "inf",  "-Infinity",
                           "nan",  "NaN(1)", "nan(", "1e400", "infx", "00012", "1e-5x", "-.25e1", "e5",   "9007199254740993"};
    for (const char* text : texts) {
        const char* end = text + std::char_traits<char>::length(text);
        double standard = -1;
        double portable = -1;
        auto expected = std::from_chars(text, end, standard);
        auto actual = platform::portableFloatFromChars(text, end, portable);
        EXPECT_EQ(actual.ec, expected.ec) << '"' << text << '"';
        EXPECT_EQ(actual.ptr - text, expected.ptr - text) << '"' << text << '"';
        if (expected.ec == std::errc() && !std::isnan(standard)) {
            EXPECT_EQ(portable, standard) << '"' << text << '"';
            EXPECT_EQ(std::signbit(portable), std::signbit(standard)) << '"' << text << '"';
        }
        if (expected.ec != std::errc()) {
            EXPECT_EQ(portable, -1) << "a failed read leaves the value: \"" << text << '"';
        }
    }
}

}  // namespace
