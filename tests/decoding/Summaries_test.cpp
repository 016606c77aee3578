/*
 * Checks the exact text that decoded display data produces for people: timing summaries, the
 * fixed-column display mode line, the preferred mode and the hex dump of raw bytes. Each test
 * builds values directly and compares whole strings, so any change in spacing, the comma decimal
 * separator or a suffix fails here.
 */
#include <gtest/gtest.h>

#include "decoding/EdidInfo.h"
#include "decoding/EdidParser.h"

namespace fjelmira {
namespace {

// Refresh prints only the decimals it has, so 60 gives "60" and 60.053 gives "60,053", and an
// interlaced timing swaps p for i.
TEST(DetailedTimingSummary, ProgressiveInterlacedAndZeroRefresh) {
    DetailedTiming fullHd{.Width = 1920, .Height = 1080, .RefreshHz = 60, .PixelClockMHz = 148.5};
    EXPECT_EQ(fullHd.Summary(), "1920x1080p @ 60 Hz (148,5 MHz pixelklokke)");

    DetailedTiming interlaced{.Width = 1920,
                              .Height = 1080,
                              .RefreshHz = 60.053,
                              .PixelClockMHz = 74.25,
                              .Interlaced = true};
    EXPECT_EQ(interlaced.Summary(), "1920x1080i @ 60,053 Hz (74,25 MHz pixelklokke)");

    // All-zero size and refresh still yield a summary instead of a failure.
    DetailedTiming zeroTotal{.Width = 0, .Height = 0, .RefreshHz = 0, .PixelClockMHz = 25.2};
    EXPECT_EQ(zeroTotal.Summary(), "0x0p @ 0 Hz (25,2 MHz pixelklokke)");
}

TEST(DisplayIdTimingSummary, MarksPreferredTimings) {
    DisplayIdTiming timing{
        .Width = 2560, .Height = 1600, .RefreshHz = 240, .PixelClockMHz = 1128.06};
    EXPECT_EQ(timing.Summary(), "2560x1600 @ 240 Hz (1128,06 MHz pixelklokke)");
    timing.Preferred = true;
    // Setting Preferred appends two spaces and the marker after the pixel clock.
    EXPECT_EQ(timing.Summary(), "2560x1600 @ 240 Hz (1128,06 MHz pixelklokke)  *foretrukket*");
}

TEST(DisplayModeDescribe, UsesFixedColumns) {
    const DisplayMode vga{
        .Width = 640, .Height = 480, .RefreshHz = 59.94, .Sources = {"established"}};
    // Width is right-aligned in five columns, height left-aligned in five, refresh right-aligned
    // in eight, and sources are joined with a comma and space.
    EXPECT_EQ(vga.Describe(), "  640x480   @    59,94 Hz p  [established]");

    const DisplayMode preferred{.Width = 1920,
                                .Height = 1080,
                                .RefreshHz = 60,
                                .Interlaced = true,
                                .Preferred = true,
                                .Sources = {"detaljert", "CTA"}};
    EXPECT_EQ(preferred.Describe(), " 1920x1080  @       60 Hz i  [detaljert, CTA]  *");

    // A six-digit width and a long refresh take the room they need; nothing is cut.
    const DisplayMode wide{
        .Width = 123456, .Height = 1234567, .RefreshHz = 12345678.5, .Sources = {"DisplayID"}};
    EXPECT_EQ(wide.Describe(), "123456x1234567 @ 12345678,5 Hz p  [DisplayID]");
}

// The first detailed timing wins although neither has a preferred flag, and an empty list gives no
// mode.
TEST(EdidInfoPreferredMode, IsTheFirstDetailedTimingWhateverItsFlag) {
    EdidInfo info;
    EXPECT_FALSE(info.PreferredMode().has_value());
    info.DetailedTimings.push_back(
        {.Width = 1280, .Height = 720, .RefreshHz = 60, .PixelClockMHz = 74.25});
    info.DetailedTimings.push_back(
        {.Width = 1920, .Height = 1080, .RefreshHz = 60, .PixelClockMHz = 148.5});
    EXPECT_EQ(info.PreferredMode(), "1280x720p @ 60 Hz (74,25 MHz pixelklokke)");
}

TEST(HexDump, SixteenBytesPerLineWithFourDigitOffsets) {
    EXPECT_TRUE(EdidParser::HexDump({}).empty());

    std::vector<std::uint8_t> bytes(130, 0xAB);
    bytes[0] = 0x00;
    bytes[1] = 0xFF;
    const auto lines = EdidParser::HexDump(bytes);
    // 130 bytes make eight full lines of 16 (128 bytes) plus a ninth with the last two, at offset
    // 0x80.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "0000  00 FF AB AB AB AB AB AB AB AB AB AB AB AB AB AB");
    EXPECT_EQ(lines[7].substr(0, 6), "0070  ");
    EXPECT_EQ(lines[8], "0080  AB AB");
}

TEST(HexDump, OffsetsGrowPastFourDigits) {
    const std::vector<std::uint8_t> bytes(0x10010, 0x01);
    const auto lines = EdidParser::HexDump(bytes);
    // 0x10010 bytes make 0x1001 lines, and the last offset, 0x10000, widens to five digits.
    ASSERT_EQ(lines.size(), 0x1001u);
    EXPECT_EQ(lines.back(), "10000  01 01 01 01 01 01 01 01 01 01 01 01 01 01 01 01");
}

}  // namespace
}  // namespace fjelmira
