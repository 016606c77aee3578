#include "discovery/Utf8Text.h"

#include <gtest/gtest.h>

namespace fjelmira {
namespace {

TEST(Utf8Text, Utf16UnitsOfEachLength) {
    EXPECT_EQ(ToUtf16Units("A\xC3\xB8\xE2\x94\x80\xF0\x9F\x98\x80"),
              (std::u16string{u'A', u'\u00F8', u'\u2500', char16_t{0xD83D}, char16_t{0xDE00}}));
}

TEST(Utf8Text, IllFormedBytesBecomeReplacementCharacters) {
    // A stray continuation byte, an overlong slash, a truncated sequence at the end.
    EXPECT_EQ(ToUtf16Units("\x80"
                           "a\xC0\xAF"
                           "b\xE2\x94"),
              (std::u16string{u'\uFFFD', u'a', u'\uFFFD', u'\uFFFD', u'b', u'\uFFFD', u'\uFFFD'}));
}

TEST(Utf8Text, EachByteOfAnEncodedSurrogateBecomesAReplacementCharacter) {
    EXPECT_EQ(ToUtf16Units("\xED\xA0\x80"
                           "c\xED\xA0"),
              (std::u16string{u'\uFFFD', u'\uFFFD', u'\uFFFD', u'c', u'\uFFFD', u'\uFFFD'}));
}

TEST(Utf8Text, BlankOnlyWithWhiteSpaceAlone) {
    EXPECT_TRUE(IsBlank(""));
    EXPECT_TRUE(IsBlank(" \t\xC2\xA0\xE3\x80\x80"));
    EXPECT_FALSE(IsBlank(" x "));
    // Ill-formed bytes are no white space, an overlong space included.
    EXPECT_FALSE(IsBlank(" \xC0\xA0"));
    EXPECT_FALSE(IsBlank("\xE2\x80"));
}

}  // namespace
}  // namespace fjelmira
