#include "decoding/AsciiCase.h"

#include <gtest/gtest.h>

#include <string>

namespace fjelmira {
namespace {

TEST(AsciiCase, ChangesAsciiLettersOnly) {
    // The characters on either side of each letter range stay.
    EXPECT_EQ(ToUpperAscii("@AZ[`az{"), "@AZ[`AZ{");
    EXPECT_EQ(ToLowerAscii("@AZ[`az{"), "@az[`az{");
    EXPECT_EQ(ToUpperAscii("display\\abc1234\\5&1a2b\xC3\xB8"), "DISPLAY\\ABC1234\\5&1A2B\xC3\xB8");
    EXPECT_EQ(ToLowerAscii("--HTML"), "--html");
    EXPECT_EQ(ToLowerAscii('Q'), 'q');
    EXPECT_EQ(ToUpperAscii('q'), 'Q');
}

TEST(AsciiCase, LeavesEveryByteAbove7FAsItIs) {
    // Æ, ø, the dotted I and every other byte of UTF-8 text outside ASCII.
    std::string high;
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        high += static_cast<char>(byte);
    }
    EXPECT_EQ(ToUpperAscii(high), high);
    EXPECT_EQ(ToLowerAscii(high), high);
    EXPECT_EQ(ToUpperAscii("\xC3\x86\xC3\xB8\xC4\xB0"), "\xC3\x86\xC3\xB8\xC4\xB0");
}

}  // namespace
}  // namespace fjelmira
