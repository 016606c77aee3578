/*
 * Checks hex text output. HexText writes an unsigned 64-bit value in upper-case digits, padded
 * with leading zeros up to a minimum count but never cut. AppendHexBytes appends two digits per
 * byte, with the separator only between bytes. The table test reads the text through View, and the
 * byte test appends to strings that already hold text.
 */
#include "decoding/HexText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace fjelmira {
namespace {

struct HexTextCase {
    std::uint64_t Value;
    int MinDigits;
    const char* Expected;
};

class HexTextTest : public ::testing::TestWithParam<HexTextCase> {};

TEST_P(HexTextTest, UpperCaseWithLeadingZerosAndNeverCut) {
    const auto& c = GetParam();
    EXPECT_EQ(HexText(c.Value, c.MinDigits).View(), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, HexTextTest,
    ::testing::Values(HexTextCase{.Value = 0x0A, .MinDigits = 2, .Expected = "0A"},
                      HexTextCase{.Value = 0, .MinDigits = 2, .Expected = "00"},
                      HexTextCase{.Value = 0xBEEF, .MinDigits = 4, .Expected = "BEEF"},
                      HexTextCase{.Value = 0x1F, .MinDigits = 4, .Expected = "001F"},
                      // a value wider than asked for keeps every digit, as offsets past 0xFFFF
                      HexTextCase{.Value = 0x12345, .MinDigits = 4, .Expected = "12345"},
                      HexTextCase{.Value = 0x1FF, .MinDigits = 2, .Expected = "1FF"},
                      HexTextCase{.Value = 0, .MinDigits = 0, .Expected = "0"},
                      HexTextCase{
                          .Value = UINT64_MAX, .MinDigits = 4, .Expected = "FFFFFFFFFFFFFFFF"}));

TEST(AppendHexBytes, TwoDigitsPerByteWithTheSeparatorBetween) {
    const std::vector<std::uint8_t> bytes = {0x00, 0x0C, 0xA0, 0xFF};
    std::string spaced = "Rå payload: ";
    // The prefix holds a non-ASCII letter. The check shows that existing bytes stay in place and
    // the hex goes after them, with no separator before the first byte or after the last.
    AppendHexBytes(spaced, bytes, " ");
    EXPECT_EQ(spaced, "Rå payload: 00 0C A0 FF");

    std::string packed;
    AppendHexBytes(packed, bytes, "");
    EXPECT_EQ(packed, "000CA0FF");

    std::string untouched = "x";
    // An empty byte list leaves the string exactly as it was, even though a separator is given.
    AppendHexBytes(untouched, {}, " ");
    EXPECT_EQ(untouched, "x");
}

}  // namespace
}  // namespace fjelmira
