/*
 * Checks that Utf8ToWide and WideToUtf8 undo each other on a table of texts, and that ill-formed
 * input on either side becomes the replacement character instead of failing.
 */
#include "platform/win32/Utf16.h"

#include <gtest/gtest.h>

#include <string>

namespace fjelmira::platform {
namespace {

struct Utf16Case {
    const char* name;
    std::string utf8;
    std::wstring wide;
};

class Utf16RoundTrip : public ::testing::TestWithParam<Utf16Case> {};

TEST_P(Utf16RoundTrip, ConvertsBothWays) {
    EXPECT_EQ(Utf8ToWide(GetParam().utf8), GetParam().wide);
    EXPECT_EQ(WideToUtf8(GetParam().wide), GetParam().utf8);
}

// The last argument names each instance after its case, so a failure reports which text broke; the
// embedded-nul case is built with explicit lengths, which a conversion that stops at the first nul
// would fail.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf16RoundTrip,
    ::testing::Values(
        Utf16Case{.name = "Empty", .utf8 = "", .wide = L""},
        Utf16Case{.name = "Ascii", .utf8 = "--path skjerm.bin", .wide = L"--path skjerm.bin"},
        Utf16Case{.name = "NorwegianLetters",
                  .utf8 = "\xC3\xA6\xC3\xB8\xC3\xA5 \xC3\x86\xC3\x98\xC3\x85",
                  .wide = L"\u00E6\u00F8\u00E5 \u00C6\u00D8\u00C5"},
        Utf16Case{
            .name = "BoxDrawing", .utf8 = "\xE2\x94\x80\xE2\x94\x80", .wide = L"\u2500\u2500"},
        // Outside the Basic Multilingual Plane: four bytes, one surrogate pair.
        Utf16Case{.name = "NonBmp", .utf8 = "a\xF0\x9F\x98\x80z", .wide = L"a\xD83D\xDE00z"},
        Utf16Case{.name = "EmbeddedNul",
                  .utf8 = std::string("a\0\xC3\xB8", 4),
                  .wide = std::wstring(L"a\0\u00F8", 3)}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Utf16, IllFormedInputBecomesReplacementCharacters) {
    // A lead byte with no continuation at the end, and a byte that can begin no sequence, each
    // give one replacement character.
    EXPECT_EQ(Utf8ToWide("a\xC3"), L"a\uFFFD");
    EXPECT_EQ(Utf8ToWide("\xFF"), L"\uFFFD");
    // A lone high surrogate has no UTF-8 form, so it comes out as the replacement character
    // encoded in UTF-8.
    EXPECT_EQ(WideToUtf8(std::wstring(1, wchar_t{0xD800})), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace fjelmira::platform
