/*
 * Checks the two number helpers of Formatting. Number renders a double rounded half to even, with
 * a decimal comma, no group separator, no exponent and at most four decimals. Round returns the
 * rounded double itself. A parameterised table feeds a value, a digit count and the expected text
 * into Number. Plain tests cover the accepted digit range of 0 to 15 and Round's own results.
 */
#include "decoding/Formatting.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace fjelmira {
namespace {

// One row of the Number table: the input value, the digit count passed straight through, and the
// exact text Number must give back.
struct NumberCase {
    double Value;
    int Digits;
    const char* Expected;
};

class FormattingNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(FormattingNumberTest, WritesRoundedValueWithDecimalComma) {
    const auto& c = GetParam();
    EXPECT_EQ(Formatting::Number(c.Value, c.Digits), c.Expected);
}

// The rows show that trailing zeros after the comma are dropped: 60 at three digits gives "60",
// and 148.5 gives "148,5". A result that rounds to zero is written "0" with no sign.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormattingNumberTest,
    ::testing::Values(
        NumberCase{.Value = 60.0, .Digits = 3, .Expected = "60"},
        NumberCase{.Value = 59.94, .Digits = 3, .Expected = "59,94"},
        NumberCase{.Value = 148.5, .Digits = 3, .Expected = "148,5"},
        // ties go to the even neighbour
        NumberCase{.Value = 0.125, .Digits = 2, .Expected = "0,12"},
        NumberCase{.Value = 0.375, .Digits = 2, .Expected = "0,38"},
        NumberCase{.Value = 2.5, .Digits = 0, .Expected = "2"},
        NumberCase{.Value = 3.5, .Digits = 0, .Expected = "4"},
        // 1.005 * 100 lies just below the tie in double precision
        NumberCase{.Value = 1.005, .Digits = 2, .Expected = "1"},
        NumberCase{.Value = 0.00005, .Digits = 4, .Expected = "0"},
        // no group separator, never an exponent
        NumberCase{.Value = 1920.5, .Digits = 1, .Expected = "1920,5"},
        NumberCase{.Value = 100000.0, .Digits = 0, .Expected = "100000"},
        NumberCase{.Value = 1e20, .Digits = 2, .Expected = "100000000000000000000"},
        // at most four decimals are written, whatever the digit count
        NumberCase{.Value = 0.23209, .Digits = 4, .Expected = "0,2321"},
        NumberCase{.Value = 1.234567, .Digits = 6, .Expected = "1,2346"},
        NumberCase{.Value = 603.67, .Digits = 0, .Expected = "604"},
        NumberCase{.Value = 0.0, .Digits = 3, .Expected = "0"},
        NumberCase{.Value = -1.25, .Digits = 1, .Expected = "-1,2"},
        // leading zeros among the decimals, a negative value that rounds to zero
        NumberCase{.Value = 0.0001, .Digits = 4, .Expected = "0,0001"},
        NumberCase{.Value = 10.05, .Digits = 4, .Expected = "10,05"},
        NumberCase{.Value = -0.00004, .Digits = 4, .Expected = "0"},
        // on both sides of 1e11, where the writing changes its way
        NumberCase{.Value = 99999999999.99, .Digits = 2, .Expected = "99999999999,99"},
        NumberCase{.Value = 123456789012.5, .Digits = 1, .Expected = "123456789012,5"}));

TEST(FormattingNumber, DigitCountOutsideZeroToFifteenFails) {
    // The upper bound is inclusive. The call with 15 digits must still succeed, even though at
    // most four decimals are ever written.
    EXPECT_THROW(Formatting::Number(1.0, 16), std::out_of_range);
    EXPECT_THROW(Formatting::Number(1.0, -1), std::out_of_range);
    EXPECT_NO_THROW(Formatting::Number(1.0, 15));
}

TEST(FormattingRound, RoundsHalfToEvenAndLeavesHugeValues) {
    // 0.125 at two digits is an exact tie: 12.5 goes to the even 12, giving 0.12. Likewise 74.5
    // goes to 74 and 75.5 to 76. The tie for -2.5 goes to -2, so negative values follow the same
    // rule.
    EXPECT_DOUBLE_EQ(Formatting::Round(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(Formatting::Round(74.5, 0), 74.0);
    EXPECT_DOUBLE_EQ(Formatting::Round(75.5, 0), 76.0);
    EXPECT_DOUBLE_EQ(Formatting::Round(-2.5, 0), -2.0);
    // At 1.5e16 a double has no fractional part left, so rounding to three decimals must return
    // the value unchanged.
    EXPECT_DOUBLE_EQ(Formatting::Round(1.5e16, 3), 1.5e16);
    // At fifteen digits the result only has to match 1.234567890123457 within EXPECT_DOUBLE_EQ's
    // four-ULP tolerance.
    EXPECT_DOUBLE_EQ(Formatting::Round(1.23456789012345678, 15), 1.234567890123457);
    EXPECT_THROW(Formatting::Round(1.0, 16), std::out_of_range);
    EXPECT_THROW(Formatting::Round(1.0, -1), std::out_of_range);
}

}  // namespace
}  // namespace fjelmira
