// The one UTF-8 reader, character by character. The ill-formed cases follow Unicode's "U+FFFD
// substitution of maximal subparts" (chapter 3, tables 3-8 to 3-11), example by example, with
// one exception on purpose: a surrogate encoded in UTF-8 is read whole, as one ill-formed
// sequence.
#include "decoding/Utf8Reading.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <string_view>

#include "decoding/HexText.h"

namespace fjelmira {
namespace {

using namespace std::string_view_literals;

// Each character as "U+XXXX", or "bad(N)" for an ill-formed sequence of N bytes; one blank
// between them.
std::string DescribeCharacters(std::string_view text) {
    std::string described;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Character c = ReadUtf8Character(text, at);
        described += described.empty() ? "" : " ";
        if (c.WellFormed) {
            described += "U+" + std::string(HexText(c.CodePoint, 4).View());
        } else {
            EXPECT_EQ(c.CodePoint, kReplacementCharacter);
            described += "bad(" + std::to_string(c.Length) + ")";
        }
        if (c.Length == 0) {
            ADD_FAILURE() << "no progress at byte " << at;
            break;
        }
        at += c.Length;
    }
    return described;
}

struct ReadCase {
    const char* Name;
    std::string_view Text;
    const char* Expected;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.Name;
}

const ReadCase kReadCases[] = {
    // Well-formed, at the edges of each length.
    {.Name = "Ascii", .Text = "\0A~\x7F"sv, .Expected = "U+0000 U+0041 U+007E U+007F"},
    {.Name = "TwoBytes", .Text = "\xC2\x80\xC3\xB8\xDF\xBF", .Expected = "U+0080 U+00F8 U+07FF"},
    {.Name = "ThreeBytes",
     .Text = "\xE0\xA0\x80\xE2\x94\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF",
     .Expected = "U+0800 U+2500 U+D7FF U+E000 U+FFFF"},
    {.Name = "ReplacementCharacterItselfIsWellFormed",
     .Text = "\xEF\xBF\xBD",
     .Expected = "U+FFFD"},
    {.Name = "FourBytes",
     .Text = "\xF0\x90\x80\x80\xF0\x9F\x98\x80\xF3\xBF\xBF\xBF\xF4\x8F\xBF\xBF",
     .Expected = "U+10000 U+1F600 U+FFFFF U+10FFFF"},

    // Unicode's own examples.
    {.Name = "TruncatedAndStraySequences",
     .Text = "\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
     .Expected = "U+0061 bad(3) bad(2) bad(1) U+0062 bad(1) U+0063 bad(1) bad(1) U+0064"},
    {.Name = "NonShortestForms",
     .Text = "\xC0\xAF\xE0\x80\xBF\xF0\x81\x82\x41",
     .Expected = "bad(1) bad(1) bad(1) bad(1) bad(1) bad(1) bad(1) bad(1) U+0041"},
    {.Name = "BeyondU10FFFFAndImpossibleBytes",
     .Text = "\xF4\x91\x92\x93\xFF\x41\x80\xBF\x42",
     .Expected = "bad(1) bad(1) bad(1) bad(1) bad(1) U+0041 bad(1) bad(1) U+0042"},
    {.Name = "TruncatedSequencesInARow",
     .Text = "\xE1\x80\xE2\xF0\x91\x92\xF1\xBF\x41",
     .Expected = "bad(2) bad(1) bad(3) bad(2) U+0041"},

    // Overlong forms, at the edges where they stop being overlong.
    {.Name = "OverlongTwoBytes",
     .Text = "\xC0\x80\xC1\xBF",
     .Expected = "bad(1) bad(1) bad(1) bad(1)"},
    {.Name = "OverlongThreeBytes", .Text = "\xE0\x9F\xBF", .Expected = "bad(1) bad(1) bad(1)"},
    {.Name = "OverlongFourBytes",
     .Text = "\xF0\x8F\xBF\xBF",
     .Expected = "bad(1) bad(1) bad(1) bad(1)"},

    // Above U+10FFFF, and lead bytes that start nothing.
    {.Name = "AboveTheLastCodePoint",
     .Text = "\xF4\x90\x80\x80",
     .Expected = "bad(1) bad(1) bad(1) bad(1)"},
    {.Name = "LeadBytesF5ToFF",
     .Text = "\xF5\x80\xF8\x88\x80\x80\x80\xFE\xFF",
     .Expected = "bad(1) bad(1) bad(1) bad(1) bad(1) bad(1) bad(1) bad(1) bad(1)"},

    // A sequence cut short by a byte that cannot continue it: that byte is read afresh.
    {.Name = "CutShortByAscii",
     .Text = "\xC3\x41\xE2\x82\x41\xF0\x9F\x98\x41",
     .Expected = "bad(1) U+0041 bad(2) U+0041 bad(3) U+0041"},
    {.Name = "CutShortByALeadByte",
     .Text = "\xE2\xE2\x82\xAC\xF0\x9F\xC3\xB8",
     .Expected = "bad(1) U+20AC bad(2) U+00F8"},

    // A sequence cut short by the end of the text.
    {.Name = "TruncatedAtTheEndTwo", .Text = "x\xC3", .Expected = "U+0078 bad(1)"},
    {.Name = "TruncatedAtTheEndThree", .Text = "x\xE2\x82", .Expected = "U+0078 bad(2)"},
    {.Name = "TruncatedAtTheEndFour", .Text = "x\xF0\x9F\x98", .Expected = "U+0078 bad(3)"},

    // Surrogates: maximal subparts would give a U+FFFD per byte here; an encoded surrogate is
    // read whole instead, so that one lone surrogate becomes one U+FFFD.
    {.Name = "SurrogatesAtBothEnds",
     .Text = "\xED\xA0\x80\xED\xBF\xBF",
     .Expected = "bad(3) bad(3)"},
    {.Name = "SurrogatePairEncodedSeparately",
     .Text = "\xED\xA0\xBD\xED\xB8\x80",
     .Expected = "bad(3) bad(3)"},
    {.Name = "SurrogatesInUnicodesExample",
     .Text = "\xED\xA0\x80\xED\xBF\xBF\xED\xAF\x41",
     .Expected = "bad(3) bad(3) bad(2) U+0041"},
    {.Name = "SurrogateTruncatedAtTheEnd", .Text = "\xED\xA0", .Expected = "bad(2)"},
};

class Utf8ReadingTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(Utf8ReadingTest, ReadsEachCharacterOrMaximalIllFormedSubpart) {
    EXPECT_EQ(DescribeCharacters(GetParam().Text), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, Utf8ReadingTest, ::testing::ValuesIn(kReadCases),
                         [](const auto& param) { return std::string(param.param.Name); });

TEST(Utf8Reading, ReadsFromTheGivenPosition) {
    constexpr std::string_view kText = "a\xC3\xB8\xF0\x9F\x98\x80";
    const Utf8Character oe = ReadUtf8Character(kText, 1);
    EXPECT_EQ(oe.CodePoint, U'\u00F8');
    EXPECT_EQ(oe.Length, 2U);
    const Utf8Character emoji = ReadUtf8Character(kText, 3);
    EXPECT_EQ(emoji.CodePoint, U'\U0001F600');
    EXPECT_EQ(emoji.Length, 4U);
    // The middle of a character is a stray continuation byte.
    const Utf8Character middle = ReadUtf8Character(kText, 2);
    EXPECT_FALSE(middle.WellFormed);
    EXPECT_EQ(middle.Length, 1U);
}

TEST(Utf8Reading, WhiteSpaceIsExactlyUnicodesWhiteSpaceProperty) {
    // PropList.txt, White_Space: 0009..000D, 0020, 0085, 00A0, 1680, 2000..200A, 2028, 2029,
    // 202F, 205F, 3000. Look-alikes such as U+180E, U+200B, U+2060 and U+FEFF are not.
    const std::set<char32_t> whiteSpace = {0x09,   0x0A,   0x0B,   0x0C,   0x0D,   0x20,   0x85,
                                           0xA0,   0x1680, 0x2000, 0x2001, 0x2002, 0x2003, 0x2004,
                                           0x2005, 0x2006, 0x2007, 0x2008, 0x2009, 0x200A, 0x2028,
                                           0x2029, 0x202F, 0x205F, 0x3000};
    int mismatches = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (IsUnicodeWhiteSpace(c) != whiteSpace.contains(c) && ++mismatches <= 10) {
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(c);
        }
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace fjelmira
