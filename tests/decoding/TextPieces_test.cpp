/*
 * Checks two text helpers. DecimalText renders a long long as plain digits, with a minus sign only
 * for negatives and no digit grouping. Concat joins string literals, std::string, std::string_view
 * and DecimalText pieces into one string, in argument order.
 */
#include "decoding/TextPieces.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace fjelmira {
namespace {

struct DecimalTextCase {
    long long Value;
    const char* Expected;
};

class DecimalTextTest : public ::testing::TestWithParam<DecimalTextCase> {};

TEST_P(DecimalTextTest, PlainDigitsWithMinusSign) {
    const auto& c = GetParam();
    EXPECT_EQ(DecimalText(c.Value).View(), c.Expected);
}

// The LLONG_MIN case is the one value whose magnitude has no positive long long counterpart, so it
// checks that the extreme negative still comes out whole, all 19 digits after the minus.
INSTANTIATE_TEST_SUITE_P(
    Values, DecimalTextTest,
    ::testing::Values(DecimalTextCase{.Value = 0, .Expected = "0"},
                      DecimalTextCase{.Value = 1990, .Expected = "1990"},
                      DecimalTextCase{.Value = -42, .Expected = "-42"},
                      // no grouping at any size, and room for the longest values
                      DecimalTextCase{.Value = 1234567, .Expected = "1234567"},
                      DecimalTextCase{.Value = LLONG_MAX, .Expected = "9223372036854775807"},
                      DecimalTextCase{.Value = LLONG_MIN, .Expected = "-9223372036854775808"}));

TEST(Concat, JoinsWordsNumbersAndStringsInOrder) {
    const std::string number = "604";
    // The cd/m² piece holds multi-byte UTF-8, and it must come through byte for byte between the
    // pieces around it.
    EXPECT_EQ(Concat("Maks luminans: ", number, " cd/m² (kode ", DecimalText(115), ")"),
              "Maks luminans: 604 cd/m² (kode 115)");
    EXPECT_EQ(Concat(DecimalText(1920), "x", DecimalText(1080)), "1920x1080");
}

TEST(Concat, EmptyPiecesAddNothing) {
    // These are three kinds of empty piece. Empty pieces between non-empty ones add no separator
    // either, as "a", "", "b" giving "ab" shows.
    EXPECT_EQ(Concat("", std::string(), std::string_view()), "");
    EXPECT_EQ(Concat("a", "", "b"), "ab");
}

}  // namespace
}  // namespace fjelmira
