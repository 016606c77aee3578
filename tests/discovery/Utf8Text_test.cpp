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

TEST(Utf8Text, UpperCasesAsciiLettersOnly) {
    EXPECT_EQ(ToUpperAscii("display\\abc1234\\5&1a2b\xC3\xB8"), "DISPLAY\\ABC1234\\5&1A2B\xC3\xB8");
}

}  // namespace
}  // namespace fjelmira
