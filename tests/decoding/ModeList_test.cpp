/*
 * Tests how the decoder gathers display modes from every timing source of an EDID into one sorted
 * list. ModeKey names a mode by size, scan and whole refresh, and ModeMap keeps one DisplayMode
 * per key in first-insertion order. EdidParser::AddMode merges each source into that map, and
 * TryParseModeText and TryParseVicName turn timing and video-code names into numbers. BuildModes
 * walks the base block, then each extension in block order, then stable-sorts by pixel count and
 * refresh. The helpers build EdidInfo parts directly, and the last test runs the full Parse over
 * builder-made bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "decoding/EdidInfo.h"
#include "decoding/EdidParser.h"
#include "decoding/ModeMap.h"
#include "support/EdidBuilder.h"

namespace fjelmira {
namespace {

using Sources = std::vector<std::string>;

// Builds a detailed timing with only size, refresh and scan set; every other member keeps its
// default value.
DetailedTiming Dtd(int width, int height, double refreshHz, bool interlaced = false) {
    return {.Width = width, .Height = height, .RefreshHz = refreshHz, .Interlaced = interlaced};
}

// A CTA video code entry. Native is what lets a video code mark its merged mode preferred, as the
// BuildModes tests show.
VideoMode Vic(int vic, std::string name, bool native = false) {
    return {.Vic = vic, .Name = std::move(name), .Native = native};
}

// Wraps video codes and detailed timings in one CTA extension. BuildModes reads the codes before
// the timings, under the source labels "CTA" and "CTA detaljert".
CtaExtension Cta(std::vector<VideoMode> videos, std::vector<DetailedTiming> timings = {}) {
    CtaExtension cta;
    cta.Name = "CTA-861";
    cta.VideoModes = std::move(videos);
    cta.DetailedTimings = std::move(timings);
    return cta;
}

// A DisplayID timing, whose Preferred flag carries straight into the merged mode.
DisplayIdTiming DisplayIdMode(int width, int height, double refreshHz, bool preferred = false) {
    return {.Width = width, .Height = height, .RefreshHz = refreshHz, .Preferred = preferred};
}

// Puts all timings into a single data block tagged "0x03", which is the only DisplayID shape these
// tests need.
DisplayIdExtension DisplayId(std::vector<DisplayIdTiming> timings) {
    DisplayIdExtension displayId;
    displayId.Name = "DisplayID";
    DisplayIdBlockInfo block;
    block.Tag = "0x03";
    block.Timings = std::move(timings);
    displayId.Blocks.push_back(std::move(block));
    return displayId;
}

// Turns modes into their printed lines so a whole list can be compared in one assertion. Each line
// has the size padded around the x, the refresh right-aligned, p or i, the sources in brackets,
// and an asterisk for preferred modes.
std::vector<std::string> Describe(const std::vector<DisplayMode>& modes) {
    std::vector<std::string> lines;
    for (const auto& mode : modes) {
        lines.push_back(mode.Describe());
    }
    return lines;
}

// ---------------------------------------------------------------------------------------------
// Mode key and map

struct KeyCase {
    int Width;
    int Height;
    bool Interlaced;
    double RefreshHz;
    const char* Expected;
};

class ModeKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ModeKeyTest, SizeScanAndRefreshRoundedHalfToEven) {
    const auto& c = GetParam();
    // The key text is width x height, then p or i, then @ and the refresh rounded half to even to
    // a whole number. So 74.5 gives 74, 75.5 gives 76, 59.94 gives 60, 23.976 gives 24 and 0.5
    // gives 0.
    EXPECT_EQ(ModeKey::Of(c.Width, c.Height, c.Interlaced, c.RefreshHz).Text(), c.Expected);
}

// The last two rows check that huge refreshes are written in plain digits. 1e20 comes out as a 1
// followed by twenty zeros.
INSTANTIATE_TEST_SUITE_P(
    Keys, ModeKeyTest,
    ::testing::Values(KeyCase{1920, 1080, false, 60.0, "1920x1080p@60"},
                      KeyCase{1920, 1080, false, 59.94, "1920x1080p@60"},
                      KeyCase{1920, 1080, true, 60.053, "1920x1080i@60"},
                      KeyCase{1024, 768, false, 74.5, "1024x768p@74"},
                      KeyCase{1024, 768, false, 75.5, "1024x768p@76"},
                      KeyCase{1024, 768, false, 74.4, "1024x768p@74"},
                      KeyCase{1280, 720, false, 23.976, "1280x720p@24"},
                      KeyCase{640, 480, false, 0.5, "640x480p@0"},
                      // plain digits, never an exponent
                      KeyCase{65536, 65536, false, 12345678901.0, "65536x65536p@12345678901"},
                      KeyCase{1, 1, false, 1e20, "1x1p@100000000000000000000"}));

TEST(ModeKey, EqualExactlyWhenTheKeyTextsAreEqual) {
    const ModeKey fullHd = ModeKey::Of(1920, 1080, false, 60);
    EXPECT_EQ(ModeKey::Of(1920, 1080, false, 59.94), fullHd);
    EXPECT_EQ(ModeKey::Of(1920, 1080, false, 60.5), fullHd);  // the tie goes to the even 60
    // 60.51 rounds to 61, so it is another key. Equality follows the rounded key, never the raw
    // refresh.
    EXPECT_NE(ModeKey::Of(1920, 1080, false, 60.51), fullHd);
    EXPECT_NE(ModeKey::Of(1920, 1080, true, 60), fullHd);
    // Width and height are not interchangeable: a portrait 1080x1920 is its own mode.
    EXPECT_NE(ModeKey::Of(1080, 1920, false, 60), fullHd);
    EXPECT_NE(ModeKey::Of(1920, 1081, false, 60), fullHd);
}

// A key that differs from a stored one only in scan or whole refresh finds nothing. Find returns a
// pointer into the map, null when the key is absent.
TEST(ModeMap, FindsByKeyAndKeepsFirstInsertionOrder) {
    const ModeKey fullHd = ModeKey::Of(1920, 1080, false, 60);
    const ModeKey vga = ModeKey::Of(640, 480, false, 60);
    const ModeKey hd = ModeKey::Of(1280, 720, false, 60);
    ModeMap map;
    map.Add(fullHd, {.Width = 1920});
    map.Add(vga, {.Width = 640});
    map.Add(hd, {.Width = 1280});
    ASSERT_NE(map.Find(vga), nullptr);
    EXPECT_EQ(map.Find(vga)->Width, 640);
    EXPECT_EQ(map.Find(ModeKey::Of(640, 480, true, 60)), nullptr);
    EXPECT_EQ(map.Find(ModeKey::Of(640, 480, false, 61)), nullptr);
    EXPECT_EQ(map.Size(), 3u);

    // TakeEntries hands the entries over in first-added order and leaves the map empty. After
    // that, Find fails even for a key the map held before.
    const auto entries = map.TakeEntries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].Width, 1920);
    EXPECT_EQ(entries[1].Width, 640);
    EXPECT_EQ(entries[2].Width, 1280);
    EXPECT_EQ(map.Size(), 0u);
    EXPECT_EQ(map.Find(vga), nullptr);
}

// ---------------------------------------------------------------------------------------------
// AddMode

TEST(AddMode, SkipsModesWithoutSizeOrRefresh) {
    // Each call lacks a usable size or refresh: a zero or negative width, height or refresh is
    // dropped before it reaches the map. The preferred flag does not rescue it.
    ModeMap map;
    EdidParser::AddMode(0, 1080, 60, false, "detaljert", true, map);
    EdidParser::AddMode(1920, 0, 60, false, "detaljert", true, map);
    EdidParser::AddMode(-1920, 1080, 60, false, "detaljert", true, map);
    EdidParser::AddMode(1920, 1080, 0, false, "detaljert", true, map);
    EdidParser::AddMode(1920, 1080, -60, false, "detaljert", true, map);
    // NaN fails every comparison, so this row shows the refresh check rejects it as well as zero
    // and negative values.
    EdidParser::AddMode(1920, 1080, std::numeric_limits<double>::quiet_NaN(), false, "detaljert",
                        true, map);
    EXPECT_EQ(map.Size(), 0u);
}

TEST(AddMode, MergesIntoTheFirstEntryOfTheSameKey) {
    ModeMap map;
    // 59.93966, 60 and 60.4 all round to @60, so the four calls fold into one entry. The two
    // "detaljert" calls yield one label, labels stay in first-seen order, and the CTA call's
    // preferred flag sticks.
    EdidParser::AddMode(1920, 1080, 59.93966, false, "detaljert", false, map);
    EdidParser::AddMode(1920, 1080, 60, false, "CTA", true, map);
    EdidParser::AddMode(1920, 1080, 60.4, false, "detaljert", false, map);
    EdidParser::AddMode(1920, 1080, 60, false, "standard", false, map);
    ASSERT_EQ(map.Size(), 1u);
    const DisplayMode& mode = map.Entries()[0];
    // The first source's refresh, rounded to three decimals, stays.
    EXPECT_DOUBLE_EQ(mode.RefreshHz, 59.94);
    EXPECT_FALSE(mode.Interlaced);
    EXPECT_TRUE(mode.Preferred);
    EXPECT_EQ(mode.Sources, (Sources{"detaljert", "CTA", "standard"}));
}

TEST(AddMode, ScanAndWholeRefreshSeparateModes) {
    ModeMap map;
    // The interlaced 60 Hz call makes a second entry. 74.5 and 74.4 share @74 and 75.5 and 76
    // share @76, so six calls give four entries.
    EdidParser::AddMode(1920, 1080, 60, false, "CTA", false, map);
    EdidParser::AddMode(1920, 1080, 60, true, "CTA", false, map);
    EdidParser::AddMode(1920, 1080, 74.5, false, "CTA", false, map);
    EdidParser::AddMode(1920, 1080, 74.4, false, "CTA", false, map);  // @74 like 74.5
    EdidParser::AddMode(1920, 1080, 75.5, false, "CTA", false, map);  // @76
    EdidParser::AddMode(1920, 1080, 76, false, "CTA", false, map);    // @76 like 75.5
    ASSERT_EQ(map.Size(), 4u);
    // Each merged entry keeps the refresh of its first call, 74.5 and 75.5, not the later 74.4 or
    // 76.
    EXPECT_DOUBLE_EQ(map.Entries()[2].RefreshHz, 74.5);
    EXPECT_DOUBLE_EQ(map.Entries()[3].RefreshHz, 75.5);
}

TEST(AddMode, PreferredIsNeverCleared) {
    ModeMap map;
    // A later non-preferred call with the same key only adds its source label. The flag is
    // combined with OR, so it can be set but never cleared.
    EdidParser::AddMode(1280, 720, 60, false, "CTA", true, map);
    EdidParser::AddMode(1280, 720, 60, false, "CTA detaljert", false, map);
    ASSERT_EQ(map.Size(), 1u);
    EXPECT_TRUE(map.Entries()[0].Preferred);
}

// ---------------------------------------------------------------------------------------------
// The two text parsers

struct ModeTextCase {
    // Parses says whether a mode is expected. The numbers are checked only when it is, so failing
    // rows leave them at zero.
    const char* Text;
    bool Parses;
    int Width = 0;
    int Height = 0;
    double RefreshHz = 0;
};

class TryParseModeTextTest : public ::testing::TestWithParam<ModeTextCase> {};

TEST_P(TryParseModeTextTest, ReadsWidthHeightAndRefresh) {
    const auto& c = GetParam();
    // On a mismatch the quoted input text is streamed into the failure message, so the failing row
    // can be found in the table.
    const auto mode = EdidParser::TryParseModeText(c.Text);
    ASSERT_EQ(mode.has_value(), c.Parses) << '"' << c.Text << '"';
    if (mode) {
        EXPECT_EQ(mode->Width, c.Width);
        EXPECT_EQ(mode->Height, c.Height);
        EXPECT_DOUBLE_EQ(mode->RefreshHz, c.RefreshHz);
    }
}

// Accepted text is width, x, height, @ and a refresh that ends at the first plain space or at the
// end. Signs, leading zeros, an exponent and a dot decimal are all read. A comma, "inf", a missing
// space before Hz, a tab, trailing letters and a width past 2147483647 fail. The rows with the
// escaped white space show that it is trimmed around the height and refresh, but not before the
// width.
INSTANTIATE_TEST_SUITE_P(
    Texts, TryParseModeTextTest,
    ::testing::Values(
        ModeTextCase{"1024x768 @ 87 Hz (interlaced)", true, 1024, 768, 87},
        ModeTextCase{"1920x1080 @ 60 Hz", true, 1920, 1080, 60},
        ModeTextCase{"2288x1287 @ 123 Hz", true, 2288, 1287, 123},
        ModeTextCase{"640x480@60", true, 640, 480, 60},
        ModeTextCase{" 1024 x 768 @ 59.94 Hz", true, 1024, 768, 59.94},
        ModeTextCase{"+1024x+768 @ +6e1 Hz", true, 1024, 768, 60},
        // the height and the refresh are trimmed of any white space, the width is not
        ModeTextCase{"1024x\xC2\xA0"
                     "768\xC2\xA0@\xE2\x80\x83"
                     "60 Hz",
                     true, 1024, 768, 60},
        ModeTextCase{"\xC2\xA0"
                     "1024x768 @ 60 Hz",
                     false},
        // the refresh ends at the first plain blank only
        ModeTextCase{"1024x768 @ 60\xC2\xA0Hz", false}, ModeTextCase{"x768 @ 60 Hz", false},
        ModeTextCase{"1024 768 @ 60 Hz", false}, ModeTextCase{"1024x768 60 Hz", false},
        ModeTextCase{"1024@60x768", false}, ModeTextCase{"1024x768 @ Hz", false},
        ModeTextCase{"1024x768 @ 60Hz", false}, ModeTextCase{"1024x768 @ 59,94 Hz", false},
        ModeTextCase{"1,024x768 @ 60 Hz", false}, ModeTextCase{"1024x768 @ inf Hz", false},
        ModeTextCase{"2147483648x768 @ 60 Hz", false}, ModeTextCase{"", false},
        // the edges of the plain "1920x1080 @ 60 Hz" form: more than nine digits,
        // leading zeros, a refresh up to the end or with decimals, two blanks
        ModeTextCase{"1234567890x1000000000 @ 60 Hz", true, 1234567890, 1000000000, 60},
        ModeTextCase{"0640x0480 @ 060 Hz", true, 640, 480, 60},
        ModeTextCase{"640x480 @ 60", true, 640, 480, 60},
        ModeTextCase{"640x480 @ 59.94", true, 640, 480, 59.94},
        ModeTextCase{"640x480 @  60  Hz", true, 640, 480, 60},
        ModeTextCase{"640x480 @ 1234567890123456 Hz", true, 640, 480, 1234567890123456.0},
        ModeTextCase{"640x480 @ 60\tHz", false}, ModeTextCase{"640x480 @ 60x", false},
        ModeTextCase{"640x480 @ ", false}));

// Adds Interlaced, which a video code name carries as a letter right after the height.
struct VicNameCase {
    const char* Text;
    bool Parses;
    int Width = 0;
    int Height = 0;
    double RefreshHz = 0;
    bool Interlaced = false;
};

class TryParseVicNameTest : public ::testing::TestWithParam<VicNameCase> {};

TEST_P(TryParseVicNameTest, ReadsSizeScanAndRefresh) {
    const auto& c = GetParam();
    const auto mode = EdidParser::TryParseVicName(c.Text);
    ASSERT_EQ(mode.has_value(), c.Parses) << '"' << c.Text << '"';
    if (mode) {
        EXPECT_EQ(mode->Width, c.Width);
        EXPECT_EQ(mode->Height, c.Height);
        EXPECT_DOUBLE_EQ(mode->RefreshHz, c.RefreshHz);
        EXPECT_EQ(mode->Interlaced, c.Interlaced);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, TryParseVicNameTest,
    ::testing::Values(
        VicNameCase{"720(1440)x480i @ 60 Hz (16:9)", true, 720, 480, 60, true},
        VicNameCase{"3840x2160p @ 24 Hz (64:27)", true, 3840, 2160, 24, false},
        VicNameCase{"1920x1080i @ 50 Hz", true, 1920, 1080, 50, true},
        VicNameCase{"640x480p @ 60 Hz", true, 640, 480, 60, false},
        // no scan letter: progressive; only a lower-case "i" is interlaced
        VicNameCase{"1920x1080 @ 60 Hz", true, 1920, 1080, 60, false},
        VicNameCase{"1920x1080I @ 60 Hz", true, 1920, 1080, 60, false},
        // an opening parenthesis before the "x" cuts the width even without its closing one
        VicNameCase{"720(1440x480i @ 60 Hz", true, 720, 480, 60, true},
        // the fallback name of a code without a table entry
        VicNameCase{"VIC 8 (se CTA-861)", false}, VicNameCase{"x480i @ 60 Hz", false},
        VicNameCase{"(1440)720x480p @ 60 Hz", false}, VicNameCase{"1920xp @ 60 Hz", false},
        VicNameCase{"1920x1080p 60 Hz", false}, VicNameCase{"1920x1080p @ sixty Hz", false},
        VicNameCase{"1920x99999999999p @ 60 Hz", false},
        // the edges of the plain "720(1440)x480i @ 60 Hz" form
        VicNameCase{"1920x1234567890p @ 60 Hz", true, 1920, 1234567890, 60, false},
        VicNameCase{"1234567890x1080p @ 60 Hz", true, 1234567890, 1080, 60, false},
        VicNameCase{"720(1440x)x480i @ 60 Hz", false},
        VicNameCase{"720()x480i @ 60 Hz", true, 720, 480, 60, true},
        VicNameCase{"1920x1080ip @ 60 Hz", true, 1920, 1080, 60, true},
        VicNameCase{"1920x1080q @ 60 Hz", true, 1920, 1080, 60, false},
        VicNameCase{"1920x1080p@60 Hz", true, 1920, 1080, 60, false},
        VicNameCase{"1920x1080p @ 59.94 Hz", true, 1920, 1080, 59.94, false},
        VicNameCase{"1920x1080p @ 60", true, 1920, 1080, 60, false},
        VicNameCase{"1920x1080p @ 60Hz", false}));

// ---------------------------------------------------------------------------------------------
// Sort keys

TEST(ModeSortKeys, PixelCountInSixtyFourBitsAndRefresh) {
    const DisplayMode huge{.Width = 65536, .Height = 65536, .RefreshHz = 30.5};
    // 65536 squared is 2^32, which overflows a 32-bit int. The pixel count key must therefore be a
    // 64-bit product, and here it equals 4294967296.
    EXPECT_EQ(EdidParser::ModePixelCountKey(huge), 4294967296LL);
    EXPECT_DOUBLE_EQ(EdidParser::ModeRefreshKey(huge), 30.5);
    EXPECT_EQ(EdidParser::ModePixelCountKey({.Width = 1280, .Height = 1024}), 1310720);
}

// ---------------------------------------------------------------------------------------------
// BuildModes

TEST(BuildModes, NoTimingsGiveAnEmptyList) {
    // Every extension kind is present but empty. Nothing reaches the map, and the result is an
    // empty list rather than an error.
    EdidInfo info;
    info.Extensions.push_back(GenericExtension{});
    info.Extensions.push_back(Cta({}));
    info.Extensions.push_back(DisplayIdExtension{});
    EXPECT_TRUE(EdidParser::BuildModes(info).empty());
}

TEST(BuildModes, DetailedTimingAndNativeVideoCodeAreOneMode) {
    EdidInfo info;
    info.DetailedTimings = {Dtd(1920, 1080, 60)};
    // The native code 16 names the same 1920x1080p@60 key as the base detailed timing. The two
    // merge into one preferred mode, with the base block's label first.
    info.Extensions.push_back(Cta({Vic(16, "1920x1080p @ 60 Hz", true)}));
    const auto modes = EdidParser::BuildModes(info);
    ASSERT_EQ(modes.size(), 1u);
    EXPECT_EQ(modes[0].Width, 1920);
    EXPECT_EQ(modes[0].Height, 1080);
    EXPECT_DOUBLE_EQ(modes[0].RefreshHz, 60.0);
    EXPECT_FALSE(modes[0].Interlaced);
    EXPECT_TRUE(modes[0].Preferred);
    EXPECT_EQ(modes[0].Sources, (Sources{"detaljert", "CTA"}));
}

TEST(BuildModes, TheFirstSourceKeepsItsRefresh) {
    EdidInfo baseFirst;
    baseFirst.DetailedTimings = {Dtd(1920, 1080, 59.94)};
    baseFirst.Extensions.push_back(Cta({Vic(16, "1920x1080p @ 60 Hz")}));
    auto modes = EdidParser::BuildModes(baseFirst);
    ASSERT_EQ(modes.size(), 1u);
    // The base detailed timing is seen first, so its 59.94 stays even though the video code's name
    // says 60.
    EXPECT_DOUBLE_EQ(modes[0].RefreshHz, 59.94);
    EXPECT_EQ(modes[0].Sources, (Sources{"detaljert", "CTA"}));

    // Within one CTA-861 block the video codes come before the detailed timings.
    EdidInfo ctaOnly;
    ctaOnly.Extensions.push_back(Cta({Vic(16, "1920x1080p @ 60 Hz")}, {Dtd(1920, 1080, 59.94)}));
    modes = EdidParser::BuildModes(ctaOnly);
    ASSERT_EQ(modes.size(), 1u);
    // Here the video code is seen first, so its 60 stays. Neither source is native or a base-block
    // first timing, so the mode is not preferred.
    EXPECT_DOUBLE_EQ(modes[0].RefreshHz, 60.0);
    EXPECT_EQ(modes[0].Sources, (Sources{"CTA", "CTA detaljert"}));
    EXPECT_FALSE(modes[0].Preferred);
}

TEST(BuildModes, VideoCodesOfOneSizeMergeAndAnyNativeOneMarksThemPreferred) {
    EdidInfo info;
    // Codes 2 and 3 both name 720x480p@60. The repeated code 3 and the aspect ratio in its name do
    // not split the mode, and the label CTA appears only once.
    info.Extensions.push_back(
        Cta({Vic(2, "720x480p @ 60 Hz"), Vic(3, "720x480p @ 60 Hz (16:9)", true),
             Vic(3, "720x480p @ 60 Hz (16:9)")}));
    const auto modes = EdidParser::BuildModes(info);
    ASSERT_EQ(modes.size(), 1u);
    EXPECT_TRUE(modes[0].Preferred);
    EXPECT_EQ(modes[0].Sources, (Sources{"CTA"}));
}

TEST(BuildModes, OnlyTheFirstBaseBlockTimingIsPreferredWhateverItsFlags) {
    EdidInfo info;
    info.DetailedTimings = {Dtd(2560, 1440, 60), Dtd(1920, 1080, 60), Dtd(1280, 720, 60)};
    info.DetailedTimings[0].Preferred = false;  // the feature byte did not announce it
    info.DetailedTimings[1].Preferred = true;   // never set by the decoder on a later one
    info.Extensions.push_back(Cta({Vic(4, "1280x720p @ 60 Hz", true)}));
    // The modes sort by pixel count into 2560x1440, 1920x1080 and 1280x720, so the indices follow
    // size, not insertion.
    const auto modes = EdidParser::BuildModes(info);
    ASSERT_EQ(modes.size(), 3u);
    EXPECT_TRUE(modes[0].Preferred);
    EXPECT_FALSE(modes[1].Preferred);
    // A later timing is preferred when another source marks the same mode.
    EXPECT_TRUE(modes[2].Preferred);
    EXPECT_EQ(modes[2].Sources, (Sources{"detaljert", "CTA"}));
}

TEST(BuildModes, OnlyTheEstablishedInterlacedTextIsInterlaced) {
    EdidInfo info;
    info.EstablishedTimings = {"1024x768 @ 87 Hz (interlaced)", "1024x768 @ 60 Hz"};
    // Standard timings are progressive whatever their text says.
    info.StandardTimings = {"800x600 @ 87 Hz (interlaced)"};
    const auto modes = EdidParser::BuildModes(info);
    ASSERT_EQ(modes.size(), 3u);
    // Describe pads the size so the x lines up in every line, and right-aligns the refresh in a
    // fixed width.
    EXPECT_EQ(modes[0].Describe(), " 1024x768   @       87 Hz i  [established]");
    EXPECT_EQ(modes[1].Describe(), " 1024x768   @       60 Hz p  [established]");
    EXPECT_EQ(modes[2].Describe(), "  800x600   @       87 Hz p  [standard]");
}

TEST(BuildModes, SortsByPixelCountThenRefreshKeepingTheOrderOfEqualModes) {
    EdidInfo info;
    // Dtd(1, 1, 1) is the first base timing, so it is marked preferred even at the bottom of the
    // list. The interlaced 1920x1080@60 comes before the progressive one only because detailed
    // timings are added before standard ones and the sort keeps that order.
    info.DetailedTimings = {Dtd(1, 1, 1), Dtd(1366, 768, 60), Dtd(1920, 1080, 60, true)};
    info.StandardTimings = {"1920x1080 @ 50 Hz", "1280x1024 @ 60 Hz", "1920x1080 @ 60 Hz"};
    const auto modes = EdidParser::BuildModes(info);
    EXPECT_EQ(Describe(modes), (std::vector<std::string>{
                                   " 1920x1080  @       60 Hz i  [detaljert]",
                                   " 1920x1080  @       60 Hz p  [standard]",
                                   " 1920x1080  @       50 Hz p  [standard]",
                                   " 1280x1024  @       60 Hz p  [standard]",
                                   " 1366x768   @       60 Hz p  [detaljert]",
                                   "    1x1     @        1 Hz p  [detaljert]  *",
                               }));
}

TEST(BuildModes, ManyModesWithEqualSortKeysKeepTheirFirstSeenOrder) {
    // 24 sizes of 230 400 pixels each, each progressive and interlaced, all at 60 Hz.
    constexpr int kPixels = 230400;
    EdidInfo info;
    std::vector<std::string> expected;
    // Walks the divisors of 230400 from 100 upward until 24 sizes are found. Every mode then
    // shares both the pixel count and the 60 Hz refresh, so only insertion order can decide their
    // places.
    for (int width = 1; width <= kPixels && expected.size() < 48; ++width) {
        if (kPixels % width != 0 || width < 100) {
            continue;
        }
        const int height = kPixels / width;
        const bool interlaced = expected.size() % 4 == 1;  // an uneven mix of scans
        info.DetailedTimings.push_back(Dtd(width, height, 60, interlaced));
        info.DetailedTimings.push_back(Dtd(width, height, 60, !interlaced));
        expected.push_back(std::to_string(width) + "x" + std::to_string(height) +
                           (interlaced ? "i" : "p"));
        expected.push_back(std::to_string(width) + "x" + std::to_string(height) +
                           (interlaced ? "p" : "i"));
    }
    // The loop also stops when the divisors run out. This assert stops the test if fewer than 24
    // sizes qualified, instead of comparing short lists.
    ASSERT_EQ(expected.size(), 48u);
    std::vector<std::string> actual;
    // Each mode is reduced to size and scan, so any reordering among the equal-key modes shows up
    // in the comparison.
    for (const auto& mode : EdidParser::BuildModes(info)) {
        actual.push_back(std::to_string(mode.Width) + "x" + std::to_string(mode.Height) +
                         (mode.Interlaced ? "i" : "p"));
    }
    EXPECT_EQ(actual, expected);
}

TEST(BuildModes, LongMixedListIsOrderedAsAStableSortByPixelsThenRefresh) {
    // All 48 modes of eight sizes, three refresh rates and both scans, in a scrambled order. The
    // sizes give four pixel counts, so that many modes share both sort keys.
    struct Size {
        int Width;
        int Height;
    };
    const std::vector<Size> sizes = {{1920, 1080}, {1440, 1440}, {2560, 810}, {1280, 720},
                                     {960, 960},   {640, 1440},  {800, 600},  {600, 800}};
    const std::vector<double> refreshes = {60, 50, 120};
    EdidInfo info;
    std::vector<DisplayMode> inserted;
    // A fixed seed drives a linear congruential sequence, so the scrambled insertion order is the
    // same on every run. Bits from 8, 16 and 24 upward pick the size, the refresh and the scan.
    unsigned seed = 12345;
    // Two scans times eight sizes times three refreshes gives 48 combinations.
    const std::size_t allModes = 2 * sizes.size() * refreshes.size();
    // Draws repeat until every combination has been inserted. A draw that repeats an inserted mode
    // is skipped, so no key is given twice and merging never hides a timing.
    while (inserted.size() < allModes) {
        seed = seed * 1103515245u + 12345u;
        const Size size = sizes[(seed >> 8) % sizes.size()];
        const double refresh = refreshes[(seed >> 16) % refreshes.size()];
        const bool interlaced = ((seed >> 24) & 1) != 0;
        const auto sameMode = [&](const DisplayMode& mode) {
            return mode.Width == size.Width && mode.Height == size.Height &&
                   mode.RefreshHz == refresh && mode.Interlaced == interlaced;
        };
        if (std::any_of(inserted.begin(), inserted.end(), sameMode)) {
            continue;
        }
        info.DetailedTimings.push_back(Dtd(size.Width, size.Height, refresh, interlaced));
        inserted.push_back({.Width = size.Width,
                            .Height = size.Height,
                            .RefreshHz = refresh,
                            .Interlaced = interlaced});
    }
    // The expected order is std::stable_sort over insertion order: larger pixel count first, then
    // higher refresh. BuildModes must reproduce exactly this order.
    std::vector<DisplayMode> expected = inserted;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const DisplayMode& a, const DisplayMode& b) {
                         const auto pixelsA = static_cast<long long>(a.Width) * a.Height;
                         const auto pixelsB = static_cast<long long>(b.Width) * b.Height;
                         return pixelsA != pixelsB ? pixelsA > pixelsB : a.RefreshHz > b.RefreshHz;
                     });

    const auto modes = EdidParser::BuildModes(info);
    ASSERT_EQ(modes.size(), expected.size());
    for (std::size_t i = 0; i < modes.size(); ++i) {
        EXPECT_EQ(modes[i].Width, expected[i].Width) << "at " << i;
        EXPECT_EQ(modes[i].Height, expected[i].Height) << "at " << i;
        // Whole refreshes pass unchanged through the three-decimal rounding, so exact equality is
        // enough here.
        EXPECT_EQ(modes[i].RefreshHz, expected[i].RefreshHz) << "at " << i;
        EXPECT_EQ(modes[i].Interlaced, expected[i].Interlaced) << "at " << i;
    }
}

TEST(BuildModes, SkipsWhatCannotBeAMode) {
    EdidInfo info;
    // These inputs each yield nothing, even when marked native or preferred: a zero refresh, a
    // zero size, an unparseable established or standard text, a video code name with no size, and
    // zero-refresh extension timings.
    info.DetailedTimings = {Dtd(1920, 1080, 0), Dtd(0, 0, 0)};
    info.EstablishedTimings = {"ukjent"};
    info.StandardTimings = {"1280 x 1024"};
    info.Extensions.push_back(Cta({Vic(8, "VIC 8 (se CTA-861)", true)}, {Dtd(1280, 720, 0)}));
    info.Extensions.push_back(DisplayId({DisplayIdMode(1920, 1200, 0, true)}));
    EXPECT_TRUE(EdidParser::BuildModes(info).empty());
}

TEST(BuildModes, DisplayIdTimingsAreProgressiveAndMayBePreferred) {
    EdidInfo info;
    info.Extensions.push_back(GenericExtension{});
    // The generic extension contributes nothing. The asterisk comes from the DisplayID timing's
    // own preferred flag.
    info.Extensions.push_back(
        DisplayId({DisplayIdMode(2560, 1600, 240, true), DisplayIdMode(2560, 1600, 60)}));
    const auto modes = EdidParser::BuildModes(info);
    EXPECT_EQ(Describe(modes), (std::vector<std::string>{
                                   " 2560x1600  @      240 Hz p  [DisplayID]  *",
                                   " 2560x1600  @       60 Hz p  [DisplayID]",
                               }));
}

TEST(BuildModes, ExtensionsAddTheirModesInBlockOrder) {
    EdidInfo info;
    info.Extensions.push_back(DisplayId({DisplayIdMode(1920, 1080, 60)}));
    info.Extensions.push_back(Cta({Vic(16, "1920x1080p @ 60 Hz")}, {Dtd(1920, 1080, 60)}));
    // 60.2 rounds to the same @60 key. This later DisplayID timing only adds its preferred flag,
    // and no label, because DisplayID is already listed.
    info.Extensions.push_back(DisplayId({DisplayIdMode(1920, 1080, 60.2, true)}));
    const auto modes = EdidParser::BuildModes(info);
    ASSERT_EQ(modes.size(), 1u);
    EXPECT_EQ(modes[0].Sources, (Sources{"DisplayID", "CTA", "CTA detaljert"}));
    EXPECT_TRUE(modes[0].Preferred);
}

TEST(BuildModes, EverySourceTogether) {
    EdidInfo info;
    info.DetailedTimings = {Dtd(1920, 1080, 60), Dtd(1280, 720, 60)};
    info.EstablishedTimings = {"640x480 @ 60 Hz", "1024x768 @ 87 Hz (interlaced)",
                               "1024x768 @ 60 Hz"};
    info.StandardTimings = {"1920x1080 @ 60 Hz", "1280x1024 @ 60 Hz"};
    info.Extensions.push_back(
        Cta({Vic(16, "1920x1080p @ 60 Hz", true), Vic(5, "1920x1080i @ 60 Hz"),
             Vic(31, "1920x1080p @ 50 Hz"), Vic(4, "1280x720p @ 60 Hz")},
            {Dtd(1920, 1080, 60.053, true)}));
    info.Extensions.push_back(DisplayId({DisplayIdMode(2560, 1440, 59.951, true)}));
    // The interlaced CTA detailed timing at 60.053 Hz lands on video code 5's 1920x1080i@60 key,
    // and the 720p detailed timing joins code 4. A refresh with decimals is printed with a comma,
    // while whole values show none.
    const auto modes = EdidParser::BuildModes(info);
    EXPECT_EQ(Describe(modes), (std::vector<std::string>{
                                   " 2560x1440  @   59,951 Hz p  [DisplayID]  *",
                                   " 1920x1080  @       60 Hz p  [detaljert, standard, CTA]  *",
                                   " 1920x1080  @       60 Hz i  [CTA, CTA detaljert]",
                                   " 1920x1080  @       50 Hz p  [CTA]",
                                   " 1280x1024  @       60 Hz p  [standard]",
                                   " 1280x720   @       60 Hz p  [detaljert, CTA]",
                                   " 1024x768   @       87 Hz i  [established]",
                                   " 1024x768   @       60 Hz p  [established]",
                                   "  640x480   @       60 Hz p  [established]",
                               }));
}

// ---------------------------------------------------------------------------------------------
// Through the whole decoder

TEST(SupportedModes, EverySourceOfARichEdidMergedAndSorted) {
    using namespace fjelmira::testing;
    // The bytes come from the test builders and are decoded by Parse. This checks the whole path
    // from raw blocks to SupportedModes, not just BuildModes.
    EdidBuilder base;
    base.Features(0x02)
        // 640x480 and 800x600 at 60 Hz; 1024x768 at 87 Hz interlaced and at 60 Hz
        .Established(0x21, 0x18, 0x00)
        .StandardTiming(0, 0xD1, 0xC0)  // 1920x1080 @ 60 Hz
        .StandardTiming(1, 0x81, 0x80)  // 1280x1024 @ 60 Hz
        .StandardTiming(2, 0xA9, 0x40)  // 1600x1200 @ 60 Hz
        .StandardTiming(3, 0x81, 0x0F)  // 1280x800 @ 75 Hz
        // 2560x1440 at 59.951 Hz, then 1920x1080 at 60 Hz
        .Timing(
            0,
            {.PixelClockMHz = 241.5, .HActive = 2560, .HBlank = 160, .VActive = 1440, .VBlank = 41})
        .Timing(1, Dtd1080p60())
        .Name(2, "Fjell 27")
        .Slot(3, EncodeDescriptor(0xFD, {50, 75, 30, 160, 60}));

    const Block cta =
        CtaBlockBuilder(3, 0x70)
            // VIC 16 native, 4, 5, 31, 3, 2, 8 (no name of its own), 97
            .DataBlock(2, {0x90, 0x04, 0x05, 0x1F, 0x03, 0x02, 0x08, 0x61})
            .Dtd(testing::Dtd720p60())
            // 1920x1080 interlaced, 60.053 Hz per field
            .Dtd({.PixelClockMHz = 74.25, .VActive = 540, .VBlank = 22, .Flags = 0x9E})
            .Build();

    // The last DisplayID timing repeats the base block's first timing. It merges into that mode,
    // and its label follows "detaljert".
    const Block displayId =
        DisplayIdBuilder(0x12, 3)
            .TimingBlock(
                0x03,
                {// 3840x2160 at 60 Hz, preferred
                 {.Clock = 59400,
                  .Options = 0x80,
                  .HActive = 3840,
                  .HBlank = 560,
                  .VActive = 2160,
                  .VBlank = 90},
                 // 2560x1440 at 120 Hz
                 {.Clock = 49776, .HActive = 2560, .HBlank = 160, .VActive = 1440, .VBlank = 85},
                 // 2560x1440 at 59.951 Hz, as the base block's first timing
                 {.Clock = 24150, .HActive = 2560, .HBlank = 160, .VActive = 1440, .VBlank = 41}})
            .Build();

    // Extensions are appended CTA first, then DisplayID. That fixes both the index checks below
    // and the order of source labels in merged modes.
    const EdidInfo info = EdidParser::Parse(base.Extension(cta).Extension(displayId).Build());
    ASSERT_EQ(info.Extensions.size(), 2u);
    ASSERT_TRUE(std::holds_alternative<CtaExtension>(info.Extensions[0]));
    ASSERT_TRUE(std::holds_alternative<DisplayIdExtension>(info.Extensions[1]));
    // The section reaches its decoder without the block's tag byte: its version byte comes first.
    EXPECT_EQ(std::get<DisplayIdExtension>(info.Extensions[1]).Version, "1.2");

    // 1920x1080p is preferred through the native video code, and 2560x1440@59,951 as the base
    // block's first timing. 3840x2160 lists CTA before DisplayID because the CTA block comes
    // first. 720x480p keeps a single CTA label although two codes name it.
    EXPECT_EQ(Describe(info.SupportedModes),
              (std::vector<std::string>{
                  " 3840x2160  @       60 Hz p  [CTA, DisplayID]  *",
                  " 2560x1440  @      120 Hz p  [DisplayID]",
                  " 2560x1440  @   59,951 Hz p  [detaljert, DisplayID]  *",
                  " 1920x1080  @       60 Hz p  [detaljert, standard, CTA]  *",
                  " 1920x1080  @       60 Hz i  [CTA, CTA detaljert]",
                  " 1920x1080  @       50 Hz p  [CTA]",
                  " 1600x1200  @       60 Hz p  [standard]",
                  " 1280x1024  @       60 Hz p  [standard]",
                  " 1280x800   @       75 Hz p  [standard]",
                  " 1280x720   @       60 Hz p  [CTA, CTA detaljert]",
                  " 1024x768   @       87 Hz i  [established]",
                  " 1024x768   @       60 Hz p  [established]",
                  "  800x600   @       60 Hz p  [established]",
                  "  720x480   @       60 Hz p  [CTA]",
                  "  640x480   @       60 Hz p  [established]",
              }));
}

}  // namespace
}  // namespace fjelmira
