/*
 * Checks the low-level readers that turn XML text into numbers, flags and trimmed strings. Two
 * tables drive the number and flag readers, one row per test. The number cases pass plain text,
 * while the flag cases parse a tiny document first and pass its node. The last test covers text
 * split by comments or held in CDATA, and nodes that do not exist.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <pugixml.hpp>

#include "framework/forms/FormValues.hpp"

namespace FormValues = ambrix::FormValues;

namespace {

struct NumberCase {
    const char* label;
    const char* text;
    // Empty when the text must be refused as a whole.
    std::optional<double> number;
};

// Decimal text may carry one sign, a fraction and an exponent: "-2.5E-1" is -0.25. Hex needs a
// lower-case "0x", at least one valid digit and no sign on either side of the prefix. Leftover
// text refuses the value, so "12px" is not 12. "1e999" is too large for a double and gives nothing
// rather than infinity.
const NumberCase kNumberCases[] = {
    {"Integer", "42", 42},
    {"Negative", "-3", -3},
    {"ExplicitPlus", "+7", 7},
    {"Fraction", "12.5", 12.5},
    {"LeadingDot", "-.25", -0.25},
    {"Exponent", "1e3", 1000},
    {"NegativeExponent", "-2.5E-1", -0.25},
    {"SurroundingWhiteSpace", " \t 8 \n", 8},
    {"HexBlack", "0x000000", 0},
    {"HexWhite", "0xFFFFFF", 16777215},
    {"HexLowerCase", "0xff", 255},
    {"Empty", "", std::nullopt},
    {"OnlyWhiteSpace", "  ", std::nullopt},
    {"Word", "yes", std::nullopt},
    {"NumberSignColour", "#FFFFFF", std::nullopt},
    {"TrailingText", "12px", std::nullopt},
    {"InnerSpace", "1 2", std::nullopt},
    {"TwoSigns", "+-1", std::nullopt},
    {"LoneSign", "-", std::nullopt},
    {"HexWithoutDigits", "0x", std::nullopt},
    {"HexWithBadDigit", "0xFG", std::nullopt},
    {"SignedHex", "-0x10", std::nullopt},
    {"HexWithSignAfterPrefix", "0x-10", std::nullopt},
    {"UpperCasePrefix", "0XFF", std::nullopt},
    {"Infinity", "inf", std::nullopt},
    {"NotANumberWord", "nan", std::nullopt},
    {"OutOfRange", "1e999", std::nullopt},
    {"DecimalComma", "0,5", std::nullopt},
};

class FormNumber : public testing::TestWithParam<NumberCase> {};

// The failure message puts the text in quotes so that blanks and empty input can be seen.
TEST_P(FormNumber, ReadsTheWholeTextOrNothing) {
    EXPECT_EQ(FormValues::number(GetParam().text), GetParam().number) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(Values, FormNumber, testing::ValuesIn(kNumberCases),
                         [](const testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.label); });

struct FlagCase {
    const char* label;
    const char* document;
    bool flag;
};

// The value is judged as a number, so "0.0" and "0x0" are false, and "true" is false because it is
// a word.
const FlagCase kFlagCases[] = {
    {"One", "<v>1</v>", true},
    {"Two", "<v>2</v>", true},
    {"Negative", "<v>-1</v>", true},
    {"Fraction", "<v>0.5</v>", true},
    {"Hex", "<v>0x1</v>", true},
    {"Zero", "<v>0</v>", false},
    {"ZeroFraction", "<v>0.0</v>", false},
    {"HexZero", "<v>0x0</v>", false},
    {"Empty", "<v></v>", false},
    {"SelfClosed", "<v/>", false},
    {"Absent", "<other>1</other>", false},
    {"WordTrue", "<v>true</v>", false},
    {"Word", "<v>yes</v>", false},
};

class FormFlag : public testing::TestWithParam<FlagCase> {};

TEST_P(FormFlag, IsTrueOnlyForANumberOtherThanZero) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(GetParam().document));
    // In the Absent row child() returns a null node, which flag() must read as false.
    EXPECT_EQ(FormValues::flag(document.child("v")), GetParam().flag) << GetParam().document;
}

INSTANTIATE_TEST_SUITE_P(Values, FormFlag, testing::ValuesIn(kFlagCases),
                         [](const testing::TestParamInfo<FlagCase>& info) { return std::string(info.param.label); });

// Comments are kept in the tree here, as the strictest parse, so a reader that stops at
// the first piece of text would be caught.
TEST(FormText, JoinsTextAroundCommentsAndTrimsIt) {
    // In the first element the pieces " ma" and "in " must come out as "main", with the outer
    // blanks gone. CDATA is trimmed in the same way, and an empty or missing node gives an empty
    // string.
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string("<r><a> <!-- lead --> ma<!-- split -->in <!-- tail --></a><b><![CDATA[ x ]]></b><c/></r>",
                                     pugi::parse_default | pugi::parse_comments));
    pugi::xml_node root = document.child("r");
    EXPECT_EQ(FormValues::text(root.child("a")), "main");
    EXPECT_EQ(FormValues::text(root.child("b")), "x");
    EXPECT_EQ(FormValues::text(root.child("c")), "");
    EXPECT_EQ(FormValues::text(root.child("missing")), "");
    // For a missing node the number is absent, not 0.
    EXPECT_EQ(FormValues::number(root.child("missing")), std::nullopt);
}

}  // namespace
