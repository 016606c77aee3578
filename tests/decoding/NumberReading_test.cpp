#include "decoding/NumberReading.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace fjelmira {
namespace {

struct IntegerCase {
    const char* Text;
    std::optional<int> Expected;
};

class IntegerReadingTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerReadingTest, SignedDecimalDigitsWithinThirtyTwoBits) {
    const auto& c = GetParam();
    EXPECT_EQ(NumberReading::Integer(c.Text), c.Expected) << '"' << c.Text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, IntegerReadingTest,
    ::testing::Values(
        IntegerCase{"0", 0}, IntegerCase{"1920", 1920}, IntegerCase{"00042", 42},
        IntegerCase{"999999999", 999999999}, IntegerCase{"0000000000042", 42},
        // white space U+0009 to U+000D and U+0020 around the number
        IntegerCase{" 42 ", 42}, IntegerCase{"\t\n\v\f\r42\r\n", 42},
        // a plus sign too, which from_chars alone would refuse
        IntegerCase{"+42", 42}, IntegerCase{" -42", -42}, IntegerCase{"2147483647", 2147483647},
        IntegerCase{"-2147483648", -2147483647 - 1}, IntegerCase{"2147483648", std::nullopt},
        IntegerCase{"-2147483649", std::nullopt}, IntegerCase{"99999999999999999999", std::nullopt},
        IntegerCase{"", std::nullopt}, IntegerCase{"  ", std::nullopt},
        IntegerCase{"+", std::nullopt}, IntegerCase{"-", std::nullopt},
        IntegerCase{"+-4", std::nullopt}, IntegerCase{"-+4", std::nullopt},
        IntegerCase{"++4", std::nullopt}, IntegerCase{"- 4", std::nullopt},
        IntegerCase{"4 2", std::nullopt}, IntegerCase{"42a", std::nullopt},
        IntegerCase{"1,024", std::nullopt}, IntegerCase{"1.0", std::nullopt},
        IntegerCase{"0x1F", std::nullopt},
        // no-break space is not white space for the reading itself
        IntegerCase{"\xC2\xA0"
                    "42",
                    std::nullopt},
        // Arabic-Indic digits one and two are not decimal digits here
        IntegerCase{"\xD9\xA1\xD9\xA2", std::nullopt}));

struct DecimalCase {
    const char* Text;
    std::optional<double> Expected;
};

class DecimalReadingTest : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalReadingTest, SignedDecimalWithPointAndExponent) {
    const auto& c = GetParam();
    const auto value = NumberReading::Decimal(c.Text);
    ASSERT_EQ(value.has_value(), c.Expected.has_value()) << '"' << c.Text << '"';
    if (value) {
        EXPECT_DOUBLE_EQ(*value, *c.Expected) << '"' << c.Text << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DecimalReadingTest,
    ::testing::Values(
        DecimalCase{"60", 60.0}, DecimalCase{"59.94", 59.94}, DecimalCase{" 59.94\t", 59.94},
        DecimalCase{"+59.94", 59.94}, DecimalCase{"-1.5", -1.5}, DecimalCase{"5.", 5.0},
        DecimalCase{".5", 0.5}, DecimalCase{"6e1", 60.0}, DecimalCase{"6E+1", 60.0},
        DecimalCase{"600e-1", 60.0}, DecimalCase{"0.001e310", 1e307},
        // too small for a double: zero, as the nearest value
        DecimalCase{"1e-999", 0.0}, DecimalCase{"0.0001e-400", 0.0},
        // too large for a double: no reading
        DecimalCase{"1e999", std::nullopt}, DecimalCase{"1e99999999999999999999", std::nullopt},
        DecimalCase{"1e-99999999999999999999", 0.0}, DecimalCase{"100000e305", std::nullopt},
        DecimalCase{"", std::nullopt}, DecimalCase{".", std::nullopt},
        DecimalCase{"+", std::nullopt}, DecimalCase{"e5", std::nullopt},
        DecimalCase{"1e", std::nullopt}, DecimalCase{"1e+", std::nullopt},
        DecimalCase{"--1", std::nullopt}, DecimalCase{"+-1", std::nullopt},
        DecimalCase{"1.5.2", std::nullopt}, DecimalCase{"59,94", std::nullopt},
        DecimalCase{"1 000", std::nullopt}, DecimalCase{"60Hz", std::nullopt},
        // from_chars would take these; the reading does not
        DecimalCase{"inf", std::nullopt}, DecimalCase{"Infinity", std::nullopt},
        DecimalCase{"nan", std::nullopt}, DecimalCase{"0x1p3", std::nullopt}));

struct TrimCase {
    const char* Text;
    const char* Expected;
};

class TrimUnicodeWhiteSpaceTest : public ::testing::TestWithParam<TrimCase> {};

TEST_P(TrimUnicodeWhiteSpaceTest, RemovesWhiteSpaceCharactersAtBothEnds) {
    const auto& c = GetParam();
    EXPECT_EQ(NumberReading::TrimUnicodeWhiteSpace(c.Text), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TrimUnicodeWhiteSpaceTest,
    ::testing::Values(TrimCase{"", ""}, TrimCase{" \t ", ""}, TrimCase{"  60 Hz  ", "60 Hz"},
                      // no-break space, ideographic space, em space, line separator, NEL
                      TrimCase{"\xC2\xA0"
                               "60\xE3\x80\x80",
                               "60"},
                      TrimCase{"\xE2\x80\x83 60 Hz\xE2\x80\xA8", "60 Hz"},
                      TrimCase{"\xC2\x85"
                               "x",
                               "x"},
                      // white space inside stays
                      TrimCase{"6\xC2\xA0"
                               "0",
                               "6\xC2\xA0"
                               "0"},
                      // zero-width space and letters with accents are not white space
                      TrimCase{"\xE2\x80\x8B"
                               "x",
                               "\xE2\x80\x8B"
                               "x"},
                      TrimCase{"\xC3\xA9", "\xC3\xA9"},
                      // a cut-off sequence is text, not white space
                      TrimCase{"x\xC2", "x\xC2"}, TrimCase{"\xE2\x80", "\xE2\x80"},
                      // and so is an overlong form of a space or a tab
                      TrimCase{"\xC0\xA0"
                               "x\xE0\x80\x89",
                               "\xC0\xA0"
                               "x\xE0\x80\x89"}));

}  // namespace
}  // namespace fjelmira
