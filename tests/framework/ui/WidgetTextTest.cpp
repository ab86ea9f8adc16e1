/*
 * Checks the text helpers on plain strings, without any widget: upper-casing UTF-8 text, filling
 * value placeholders and cutting carriage returns from the end. The first two run over tables of
 * input and expected output, so a new case is a new row.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/ui/WidgetText.hpp"

namespace widget_text = ambrix::widget_text;

namespace {

struct UpperCase {
    const char* name;
    const char* text;
    const char* expected;
};

class WidgetTextUpperCase : public testing::TestWithParam<UpperCase> {};

TEST_P(WidgetTextUpperCase, UpperCasesTheLettersOfEveryScript) {
    EXPECT_EQ(widget_text::upperCase(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, WidgetTextUpperCase,
    testing::Values(UpperCase{"Ascii", "play 2x!", "PLAY 2X!"},
                    UpperCase{"Latin1", "déjà vu, garçon, øre ÷ þ", "DÉJÀ VU, GARÇON, ØRE ÷ Þ"},
                    // ß and the micro sign have no single upper-case letter of their own.
                    UpperCase{"Latin1WithoutUpperStays", "straße µ", "STRAßE µ"},
                    UpperCase{"YWithDiaeresisLeavesLatin1", "ÿ", "Ÿ"},
                    UpperCase{"LatinExtendedAPairs", "łódź żółć ąę ňŉ ŋ ĸ", "ŁÓDŹ ŻÓŁĆ ĄĘ Ňŉ Ŋ ĸ"},
                    UpperCase{"DotlessIAndLongS", "ıſ İ", "IS İ"},
                    UpperCase{"Russian", "съешь же ещё этих булок", "СЪЕШЬ ЖЕ ЕЩЁ ЭТИХ БУЛОК"},
                    UpperCase{"UkrainianLetters", "її є ґанок і ў", "ЇЇ Є ҐАНОК І Ў"},
                    UpperCase{"AlreadyUpperStays", "ÀĀЯҐ", "ÀĀЯҐ"},
                    // A broken sequence is passed on untouched, and the text after it still changes.
                    UpperCase{"InvalidBytesKept", "a\xC3 b\xD0", "A\xC3 B\xD0"}),
    [](const testing::TestParamInfo<UpperCase>& info) { return std::string(info.param.name); });

struct Replacement {
    const char* name;
    const char* text;
    const char* value;
    const char* expected;
};

class WidgetTextReplaceValue : public testing::TestWithParam<Replacement> {};

TEST_P(WidgetTextReplaceValue, FillsEveryPlaceholderOnce) {
    EXPECT_EQ(widget_text::replaceValue(GetParam().text, GetParam().value), GetParam().expected);
}

// The text is scanned once. With "a{value}" put into "[{value}]" the result is "[a{value}]";
// scanning the inserted part again would keep finding a placeholder. An unclosed "{value" is
// ordinary text.
INSTANTIATE_TEST_SUITE_P(
    Placeholders, WidgetTextReplaceValue,
    testing::Values(Replacement{"Lower", "{value} seconds", "30", "30 seconds"},
                    Replacement{"AllCapitals", "{VALUE} left", "5", "5 left"},
                    Replacement{"CapitalV", "x{Value}", "7", "x7"},
                    Replacement{"EveryOccurrence", "{value}/{value}", "3", "3/3"},
                    Replacement{"ValueHoldingThePlaceholderIsNotScannedAgain", "[{value}]", "a{value}", "[a{value}]"},
                    Replacement{"BrokenPlaceholderStays", "{valu} {value", "1", "{valu} {value"},
                    Replacement{"AtTheVeryEnd", "left {value}", "9", "left 9"}),
    [](const testing::TestParamInfo<Replacement>& info) { return std::string(info.param.name); });

TEST(WidgetText, StripsOnlyTheTrailingCarriageReturns) {
    EXPECT_EQ(widget_text::withoutTrailingCarriageReturns("Play\r\r"), "Play");
    EXPECT_EQ(widget_text::withoutTrailingCarriageReturns("Line\rTwo\r"), "Line\rTwo");
    EXPECT_EQ(widget_text::withoutTrailingCarriageReturns("\r\r"), "");
    // The last character is a line feed, so the carriage return before it isn't trailing and
    // stays.
    EXPECT_EQ(widget_text::withoutTrailingCarriageReturns("Play\r\n"), "Play\r\n");
}

}  // namespace
