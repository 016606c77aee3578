/*
 * Tests the EDID decoder by assembling base blocks and extension blocks with the EdidBuilder
 * support class, passing them to EdidParser::Parse or to the parser's static helpers, and checking
 * the decoded EdidInfo fields and their Norwegian display texts. The sections follow the base
 * block from front to back: input size and the extension walk, header and checksum,
 * identification, version and video input, size and gamma, features, established and standard
 * timings, detailed timings, display descriptors, and then the Bits helper and a randomized run
 * over arbitrary input. Parameterized suites keep each input next to its expected text, so a new
 * case needs only one more Values entry. A builder is copied before each variation, so one
 * reference layout can serve several decodes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "decoding/EdidDecodeError.h"
#include "decoding/EdidParser.h"
#include "support/EdidBuilder.h"

namespace fjelmira {
namespace {

using testing::Block;
using testing::Bytes;
using testing::DtdSpec;
using testing::EdidBuilder;

// Builds the bytes and runs the full parser on them, so each test states only how its input
// differs from the builder's defaults.
EdidInfo Decode(const EdidBuilder& builder) {
    return EdidParser::Parse(builder.Build());
}

// A bare extension block: its tag, zeros, and (unless broken) a byte sum of 0.
Block ExtensionBlockWithTag(std::uint8_t tag, bool breakChecksum = false) {
    // The block starts as all zeros. Apart from the tag, only byte 60 is set before the checksum
    // byte is made to fit.
    Block block{};
    block[0] = tag;
    block[60] = 0x5A;
    testing::FixChecksum(block);
    // Adding 1 to the checksum byte after FixChecksum moves the byte sum off zero, which is the
    // case the parser has to flag. The block's tag and content stay as they were.
    if (breakChecksum) {
        block[127] = static_cast<std::uint8_t>(block[127] + 1);
    }
    return block;
}

// Returns the decoder's error text for an all-zero input of the given size. If no EdidDecodeError
// is thrown, it returns a fixed text, so the EXPECT_EQ fails with a readable message instead of
// silently passing. Exceptions of any other type are not caught here and reach the test framework.
std::string ShortInputMessage(std::size_t size) {
    const Bytes bytes(size, 0x00);
    try {
        EdidParser::Parse(bytes);
    } catch (const EdidDecodeError& error) {
        return error.what();
    }
    return "no EdidDecodeError";
}

// ---------------------------------------------------------------------------------------------
// Input size and the extension walk

TEST(EdidParserInput, FewerThan128BytesIsRejectedWithTheByteCount) {
    // The message must hold the actual byte count, including 0 for an empty input. One byte short
    // of the minimum is still rejected.
    EXPECT_EQ(ShortInputMessage(0), "EDID er for kort (0 byte, trenger minst 128).");
    EXPECT_EQ(ShortInputMessage(127), "EDID er for kort (127 byte, trenger minst 128).");
    // Exactly 128 bytes is the smallest accepted input, even when the header and the checksum are
    // both wrong.
    EXPECT_NO_THROW(EdidParser::Parse(Bytes(128, 0x00)));
}

// One case of the extension walk. The decoded entries are expected to number the lesser of the
// declared count and the whole blocks present. A trailing partial block never counts as a whole
// one.
struct ExtensionWalkCase {
    const char* Name;
    int BlocksPresent;           // whole extension blocks after the base block
    std::uint8_t DeclaredCount;  // byte 126
    std::size_t TrailingBytes;   // a partial block after the whole ones
    std::size_t ExpectedEntries;
};

class ExtensionWalkTest : public ::testing::TestWithParam<ExtensionWalkCase> {};

// Tag 0x10 is used for every block, so the walk is tested with one plain generic extension family
// and not with the CTA or DisplayID decoders.
TEST_P(ExtensionWalkTest, DecodesDeclaredBlocksThatAreWhollyPresent) {
    const auto& c = GetParam();
    EdidBuilder builder;
    for (int i = 0; i < c.BlocksPresent; ++i) {
        builder.Extension(ExtensionBlockWithTag(0x10));
    }
    // Byte 126 is set after the blocks are added. This lets the declared count disagree with what
    // is present, which the builder would otherwise keep in step.
    builder.ExtensionCount(c.DeclaredCount);
    Bytes bytes = builder.Build();
    // The trailing bytes are 0xEE, so a partial block is not all zeros and cannot pass for an
    // empty extension.
    bytes.resize(bytes.size() + c.TrailingBytes, 0xEE);

    const EdidInfo info = EdidParser::Parse(bytes);
    // The declared count is reported as written, even when fewer blocks follow. This shows the
    // mismatch instead of hiding it.
    EXPECT_EQ(info.ExtensionCount, c.DeclaredCount);
    EXPECT_EQ(info.Extensions.size(), c.ExpectedEntries);
    // Raw must keep every input byte, including undeclared blocks and the partial tail, so nothing
    // is lost for a hex dump.
    EXPECT_EQ(info.Raw, bytes);
}

// Worked example, PartialBlockIsNotABlock: 128 base bytes, one whole block and 127 more bytes,
// with 2 declared. Only bytes 128 to 255 form a whole block, so one entry is decoded.
// AllDeclaredPresent adds 5 stray bytes to show that a tail is ignored once all declared blocks
// are found.
INSTANTIATE_TEST_SUITE_P(Cases, ExtensionWalkTest,
                         ::testing::Values(ExtensionWalkCase{.Name = "DeclaredButMissing",
                                                             .BlocksPresent = 0,
                                                             .DeclaredCount = 1,
                                                             .TrailingBytes = 0,
                                                             .ExpectedEntries = 0},
                                           ExtensionWalkCase{.Name = "FewerPresentThanDeclared",
                                                             .BlocksPresent = 1,
                                                             .DeclaredCount = 3,
                                                             .TrailingBytes = 0,
                                                             .ExpectedEntries = 1},
                                           ExtensionWalkCase{.Name = "MorePresentThanDeclared",
                                                             .BlocksPresent = 2,
                                                             .DeclaredCount = 1,
                                                             .TrailingBytes = 0,
                                                             .ExpectedEntries = 1},
                                           ExtensionWalkCase{.Name = "PresentButNoneDeclared",
                                                             .BlocksPresent = 1,
                                                             .DeclaredCount = 0,
                                                             .TrailingBytes = 0,
                                                             .ExpectedEntries = 0},
                                           ExtensionWalkCase{.Name = "PartialBlockIsNotABlock",
                                                             .BlocksPresent = 1,
                                                             .DeclaredCount = 2,
                                                             .TrailingBytes = 127,
                                                             .ExpectedEntries = 1},
                                           ExtensionWalkCase{.Name = "AllDeclaredPresent",
                                                             .BlocksPresent = 3,
                                                             .DeclaredCount = 3,
                                                             .TrailingBytes = 5,
                                                             .ExpectedEntries = 3}),
                         [](const auto& testInfo) { return std::string(testInfo.param.Name); });

// A tag with no family decoder of its own gives a GenericExtension. Its name comes from a short
// table of known tags or from the tag in upper-case two-digit hex.
struct ExtensionTagCase {
    std::uint8_t Tag;
    const char* ExpectedName;
};

class GenericExtensionTest : public ::testing::TestWithParam<ExtensionTagCase> {};

TEST_P(GenericExtensionTest, NamesTheBlockByItsTag) {
    const auto& c = GetParam();
    // ExtensionBlockWithTag is called without breaking the checksum, so ChecksumOk must hold here.
    // This confirms FixChecksum and the parser agree on the byte sum rule.
    const EdidInfo info = Decode(EdidBuilder().Extension(ExtensionBlockWithTag(c.Tag)));
    ASSERT_EQ(info.Extensions.size(), 1u);
    const auto* generic = std::get_if<GenericExtension>(&info.Extensions[0]);
    ASSERT_NE(generic, nullptr);
    EXPECT_EQ(generic->Name, c.ExpectedName);
    EXPECT_TRUE(generic->ChecksumOk);
}

// 0x00 and 0x0A are included so that low tags keep their leading zero in the hex name, and 0xAB
// checks that the hex digits are upper case.
INSTANTIATE_TEST_SUITE_P(Tags, GenericExtensionTest,
                         ::testing::Values(ExtensionTagCase{0x10, "Video Timing Block"},
                                           ExtensionTagCase{0xF0, "Block Map"},
                                           ExtensionTagCase{0x40, "Ukjent utvidelse 0x40"},
                                           ExtensionTagCase{0x0A, "Ukjent utvidelse 0x0A"},
                                           ExtensionTagCase{0xAB, "Ukjent utvidelse 0xAB"},
                                           ExtensionTagCase{0x00, "Ukjent utvidelse 0x00"}));

// Three families in one input: 0x70 must give DisplayIdExtension, 0x02 CtaExtension, and 0x40 the
// generic type. The order of the entries must follow the block order. Each block's ChecksumOk is
// its own, so a broken block on each side of a good one must not affect it.
TEST(EdidParserExtensions, DispatchesByTagInBlockOrderAndFlagsEachChecksum) {
    const EdidInfo info = Decode(EdidBuilder()
                                     .Extension(ExtensionBlockWithTag(0x70, true))
                                     .Extension(ExtensionBlockWithTag(0x02))
                                     .Extension(ExtensionBlockWithTag(0x40, true)));
    ASSERT_EQ(info.Extensions.size(), 3u);
    ASSERT_TRUE(std::holds_alternative<DisplayIdExtension>(info.Extensions[0]));
    ASSERT_TRUE(std::holds_alternative<CtaExtension>(info.Extensions[1]));
    ASSERT_TRUE(std::holds_alternative<GenericExtension>(info.Extensions[2]));
    EXPECT_FALSE(BlockOf(info.Extensions[0]).ChecksumOk);
    EXPECT_TRUE(BlockOf(info.Extensions[1]).ChecksumOk);
    EXPECT_FALSE(BlockOf(info.Extensions[2]).ChecksumOk);
    EXPECT_EQ(BlockOf(info.Extensions[0]).Name, "DisplayID");
    EXPECT_EQ(BlockOf(info.Extensions[1]).Name, "CTA-861");
    EXPECT_EQ(BlockOf(info.Extensions[2]).Name, "Ukjent utvidelse 0x40");
}

// ---------------------------------------------------------------------------------------------
// Header and checksum

TEST(EdidParserHeader, BadHeaderOrChecksumOnlyClearsItsFlag) {
    // A reference layout that fills every identification field, so the two broken variants below
    // can be compared field by field against it.
    const EdidBuilder good = EdidBuilder()
                                 .Manufacturer("TVK")
                                 .WeekYear(12, 29)
                                 .Features(0x02)
                                 .Timing(0, testing::Dtd1080p60())
                                 .Name(1, "Fjellskjerm");
    const EdidInfo reference = Decode(good);
    EXPECT_TRUE(reference.HeaderOk);
    EXPECT_TRUE(reference.ChecksumOk);

    // Byte 0 of the header is changed and the builder computes the checksum again, so only
    // HeaderOk may fall.
    const EdidInfo badHeader = Decode(EdidBuilder(good).Set(0, 0x01));
    EXPECT_FALSE(badHeader.HeaderOk);
    EXPECT_TRUE(badHeader.ChecksumOk);

    // KeepBaseChecksum stops the builder from fixing byte 127, so the zero written there stays and
    // the byte sum is wrong while the header stays intact.
    const EdidInfo badChecksum = Decode(EdidBuilder(good).Set(127, 0x00).KeepBaseChecksum());
    EXPECT_TRUE(badChecksum.HeaderOk);
    EXPECT_FALSE(badChecksum.ChecksumOk);

    // A bad header or checksum must not stop decoding: every field still matches the reference.
    // Week 12 with year byte 29 gives 1990 + 29 = 2019.
    for (const EdidInfo* info : {&badHeader, &badChecksum}) {
        EXPECT_EQ(info->ManufacturerId, "TVK");
        EXPECT_EQ(info->ManufactureDate, "uke 12, 2019");
        EXPECT_EQ(info->MonitorName, "Fjellskjerm");
        EXPECT_EQ(info->Features, reference.Features);
        ASSERT_EQ(info->DetailedTimings.size(), 1u);
        EXPECT_EQ(info->DetailedTimings[0].Summary(), reference.DetailedTimings[0].Summary());
        EXPECT_EQ(info->SupportedModes.size(), reference.SupportedModes.size());
    }
}

TEST(EdidParserHeader, HeaderNeedsAllEightBytes) {
    // The header is 00 FF FF FF FF FF FF 00. XOR with 0x01 changes each byte by its low bit alone,
    // so every one of the eight positions must be checked for HeaderOk to hold.
    for (std::size_t i = 0; i < 8; ++i) {
        const std::uint8_t expected = (i == 0 || i == 7) ? 0x00 : 0xFF;
        const EdidInfo info =
            Decode(EdidBuilder().Set(i, static_cast<std::uint8_t>(expected ^ 0x01)));
        EXPECT_FALSE(info.HeaderOk) << "byte " << i;
    }
}

// ---------------------------------------------------------------------------------------------
// Identification

struct ManufacturerCase {
    std::uint8_t Byte8;
    std::uint8_t Byte9;
    const char* Expected;
};

class ManufacturerIdTest : public ::testing::TestWithParam<ManufacturerCase> {};

// Bytes 8 and 9 form a big-endian 16-bit word. Bits 14-10, 9-5 and 4-0 are three codes, and each
// is added to 0x40. Example: 04 21 is 0000 0100 0010 0001, which gives codes 1, 1 and 1, so "AAA".
TEST_P(ManufacturerIdTest, PacksThreeFiveBitCodesFromBytes8And9) {
    const auto& c = GetParam();
    EXPECT_EQ(Decode(EdidBuilder().SetBytes(8, {c.Byte8, c.Byte9})).ManufacturerId, c.Expected);
}

// 0x7F 0xFF sets bits 14-0, so each code is 31, which gives 0x40 + 31, the underscore. 0xFF 0xFF
// adds only bit 15 and must decode to the same text.
INSTANTIATE_TEST_SUITE_P(
    Codes, ManufacturerIdTest,
    ::testing::Values(ManufacturerCase{0x00, 0x00, "@@@"},  // code 0 is the character 0x40
                      ManufacturerCase{0x04, 0x21, "AAA"}, ManufacturerCase{0x52, 0xCB, "TVK"},
                      ManufacturerCase{0x6F, 0x7B, "[[["},  // code 27
                      ManufacturerCase{0x7F, 0xFF, "___"},  // code 31
                      ManufacturerCase{0xFF, 0xFF, "___"},  // bit 15 is ignored
                      ManufacturerCase{0x69, 0x4C, "ZJL"}));

TEST(EdidParserIdentification, ProductCodeAndSerialNumber) {
    // The product code is the little-endian word at bytes 10-11 in four upper-case hex digits (3F
    // 0A gives "0A3F"). The serial number is the little-endian 32-bit value at bytes 12-15, and
    // its full unsigned range must survive.
    const EdidInfo info = Decode(EdidBuilder().SetBytes(10, {0x3F, 0x0A}).Serial(0xFFFFFFFF));
    EXPECT_EQ(info.ProductCode, "0A3F");
    EXPECT_EQ(info.SerialNumber, 4294967295u);

    const EdidInfo other =
        Decode(EdidBuilder().SetBytes(10, {0xCD, 0xAB}).SetBytes(12, {0x78, 0x56, 0x34, 0x12}));
    EXPECT_EQ(other.ProductCode, "ABCD");
    EXPECT_EQ(other.SerialNumber, 0x12345678u);

    // A zero product code keeps its leading zeros, so it is always four digits.
    EXPECT_EQ(Decode(EdidBuilder()).ProductCode, "0000");
}

// Year is the year byte plus 1990, or absent when that byte is 0xFF. The week byte is kept raw in
// Week whatever its value.
struct DateCase {
    std::uint8_t Week;      // byte 16
    std::uint8_t YearByte;  // byte 17
    const char* Expected;
    std::optional<int> Year;
};

class ManufactureDateTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(ManufactureDateTest, WeekAndYearInWords) {
    const auto& c = GetParam();
    const EdidInfo info = Decode(EdidBuilder().WeekYear(c.Week, c.YearByte));
    EXPECT_EQ(info.ManufactureDate, c.Expected);
    EXPECT_EQ(info.Year, c.Year);
    EXPECT_EQ(info.Week, c.Week);
}

// Week 0xFF means the year is a model year. Weeks 1 to 54 are shown with the year. Any other week,
// such as 0, 55 or 0xFE, leaves the year alone. A year byte of 0xFF means no date at all, even
// when the week is valid. 254 + 1990 = 2244.
INSTANTIATE_TEST_SUITE_P(
    Dates, ManufactureDateTest,
    ::testing::Values(DateCase{0xFF, 30, "modellår 2020", 2020},
                      DateCase{12, 29, "uke 12, 2019", 2019}, DateCase{1, 0, "uke 1, 1990", 1990},
                      DateCase{54, 29, "uke 54, 2019", 2019}, DateCase{0, 29, "2019", 2019},
                      DateCase{55, 29, "2019", 2019}, DateCase{0xFE, 254, "2244", 2244},
                      DateCase{12, 0xFF, "ikke oppgitt", std::nullopt},
                      DateCase{0xFF, 0xFF, "ikke oppgitt", std::nullopt}));

// ---------------------------------------------------------------------------------------------
// Version and video input

struct VideoInputCase {
    std::uint8_t Version;   // byte 18
    std::uint8_t Revision;  // byte 19
    std::uint8_t Input;     // byte 20
    const char* ExpectedVersion;
    const char* ExpectedInput;
};

class VideoInputTest : public ::testing::TestWithParam<VideoInputCase> {};

// IsDigital must follow bit 7 of byte 20 alone, whatever the version. The text layout depends on
// the version bytes.
TEST_P(VideoInputTest, DependsOnTheVersionBytes) {
    const auto& c = GetParam();
    const EdidInfo info = Decode(EdidBuilder().Version(c.Version, c.Revision).VideoInput(c.Input));
    EXPECT_EQ(info.Version, c.ExpectedVersion);
    EXPECT_EQ(info.VideoInput, c.ExpectedInput);
    EXPECT_EQ(info.IsDigital, (c.Input & 0x80) != 0);
}

// 0xB5 is 1011 0101: bit 7 is digital, bits 6-4 = 3 give 10-bit colour, and bits 3-0 = 5 give
// DisplayPort under the 1.4 layout. Version 2.0 also gets that layout. Versions 1.3 and 0.9 read
// only bit 0 as the DFP flag, so 0x80 there is just "Digital". Any input byte without bit 7, even
// 0x7F, is analog VGA.
INSTANTIATE_TEST_SUITE_P(
    Inputs, VideoInputTest,
    ::testing::Values(VideoInputCase{1, 4, 0xB5, "1.4", "Digital (DisplayPort, 10 bit farge)"},
                      VideoInputCase{1, 3, 0xB5, "1.3", "Digital (DFP 1.x-kompatibel)"},
                      VideoInputCase{2, 0, 0xB5, "2.0", "Digital (DisplayPort, 10 bit farge)"},
                      VideoInputCase{0, 9, 0xB5, "0.9", "Digital (DFP 1.x-kompatibel)"},
                      VideoInputCase{1, 3, 0x80, "1.3", "Digital"},
                      VideoInputCase{1, 4, 0x80, "1.4", "Digital (udefinert, udefinert farge)"},
                      VideoInputCase{1, 4, 0xA2, "1.4", "Digital (HDMI-a, 8 bit farge)"},
                      VideoInputCase{1, 4, 0x91, "1.4", "Digital (DVI, 6 bit farge)"},
                      VideoInputCase{1, 4, 0xC3, "1.4", "Digital (HDMI-b, 12 bit farge)"},
                      VideoInputCase{1, 4, 0xD4, "1.4", "Digital (MDDI, 14 bit farge)"},
                      VideoInputCase{1, 4, 0xE6, "1.4", "Digital (ukjent, 16 bit farge)"},
                      VideoInputCase{1, 4, 0xFF, "1.4", "Digital (ukjent, reservert farge)"},
                      VideoInputCase{1, 4, 0x7F, "1.4", "Analog (VGA)"},
                      VideoInputCase{1, 3, 0x00, "1.3", "Analog (VGA)"},
                      VideoInputCase{255, 255, 0x00, "255.255", "Analog (VGA)"}));

// ---------------------------------------------------------------------------------------------
// Screen size and gamma

struct ScreenSizeCase {
    std::uint8_t WidthCm;
    std::uint8_t HeightCm;
    const char* Expected;
};

class ScreenSizeTest : public ::testing::TestWithParam<ScreenSizeCase> {};

// The raw centimetre bytes are kept even when the text says nothing was given.
TEST_P(ScreenSizeTest, SizeAspectRatioOrNothing) {
    const auto& c = GetParam();
    const EdidInfo info = Decode(EdidBuilder().ScreenSizeCm(c.WidthCm, c.HeightCm));
    EXPECT_EQ(info.ScreenSize, c.Expected);
    EXPECT_EQ(info.ScreenWidthCm, c.WidthCm);
    EXPECT_EQ(info.ScreenHeightCm, c.HeightCm);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenSizeTest,
                         ::testing::Values(
                             // diagonal 27.151 inches
                             ScreenSizeCase{60, 34, "60 x 34 cm (ca. 27,2\")"},
                             // diagonal 23.977 inches
                             ScreenSizeCase{53, 30, "53 x 30 cm (ca. 24\")"},
                             // diagonal 141.978 inches
                             ScreenSizeCase{255, 255, "255 x 255 cm (ca. 142\")"},
                             ScreenSizeCase{79, 0, "Sideforhold 1,78"},
                             ScreenSizeCase{1, 0, "Sideforhold 1"},
                             ScreenSizeCase{255, 0, "Sideforhold 3,54"},
                             // a portrait aspect ratio is not decoded
                             ScreenSizeCase{0, 50, "ikke oppgitt"},
                             ScreenSizeCase{0, 0, "ikke oppgitt"}));

// Gamma is (byte + 100) / 100: 0x78 = 120 gives 2.2, 0x00 gives 1.0, and 0xFE = 254 gives 3.54.
// Only 0xFF means no gamma value, so the top of the range is checked from both sides.
TEST(EdidParserGamma, ByteOffsetByOneHundredOrAbsent) {
    EXPECT_DOUBLE_EQ(Decode(EdidBuilder().GammaByte(0x78)).Gamma.value(), 2.2);
    EXPECT_DOUBLE_EQ(Decode(EdidBuilder().GammaByte(0x00)).Gamma.value(), 1.0);
    EXPECT_DOUBLE_EQ(Decode(EdidBuilder().GammaByte(0xFE)).Gamma.value(), 3.54);
    EXPECT_FALSE(Decode(EdidBuilder().GammaByte(0xFF)).Gamma.has_value());
}

// ---------------------------------------------------------------------------------------------
// Features

struct FeaturesCase {
    const char* Name;
    std::uint8_t Input;     // byte 20
    std::uint8_t Revision;  // byte 19
    std::uint8_t Features;  // byte 24
    std::vector<std::string> Expected;
};

class FeaturesTest : public ::testing::TestWithParam<FeaturesCase> {};

// Byte 24 bits 7, 6 and 5 give the three DPMS entries, bit 1 the preferred timing and bit 0
// continuous frequency. A colour format entry from bits 4-3 comes last, and only for digital
// input.
TEST_P(FeaturesTest, ListsTheSetBitsInFixedOrder) {
    const auto& c = GetParam();
    const EdidInfo info =
        Decode(EdidBuilder().Version(1, c.Revision).VideoInput(c.Input).Features(c.Features));
    EXPECT_EQ(info.Features, c.Expected);
}

// Analog with all bits set must list no colour format even though bits 4-3 are set. Digital 0xE7
// is 1110 0111: bits 4-3 are 00, which still gives a plain RGB 4:4:4 entry. Bit 2 is set but must
// not add one.
INSTANTIATE_TEST_SUITE_P(
    Bits, FeaturesTest,
    ::testing::Values(FeaturesCase{.Name = "AnalogAllBitsHasNoColourFormat",
                                   .Input = 0x00,
                                   .Revision = 4,
                                   .Features = 0xFF,
                                   .Expected = {"DPMS standby", "DPMS suspend", "DPMS active-off",
                                                "Foretrukket timing i første deskriptor",
                                                "Støtter continuous frequency (GTF/CVT)"}},
                      FeaturesCase{.Name = "AnalogNothingSet",
                                   .Input = 0x00,
                                   .Revision = 4,
                                   .Features = 0x00,
                                   .Expected = {}},
                      // The colour format follows the digital flag alone, also before version 1.4.
                      FeaturesCase{.Name = "Digital13ColourFormatBits01",
                                   .Input = 0x80,
                                   .Revision = 3,
                                   .Features = 0x08,
                                   .Expected = {"Fargeformat: RGB 4:4:4 + YCrCb 4:4:4"}},
                      FeaturesCase{.Name = "DigitalColourFormatBits10",
                                   .Input = 0xA5,
                                   .Revision = 4,
                                   .Features = 0x10,
                                   .Expected = {"Fargeformat: RGB 4:4:4 + YCrCb 4:2:2"}},
                      FeaturesCase{.Name = "DigitalColourFormatBits11",
                                   .Input = 0xA5,
                                   .Revision = 4,
                                   .Features = 0x18,
                                   .Expected = {"Fargeformat: RGB 4:4:4 + YCrCb 4:4:4 + 4:2:2"}},
                      // Bit 2 gives no entry.
                      FeaturesCase{.Name = "DigitalOtherBitsThenColourFormat",
                                   .Input = 0xA5,
                                   .Revision = 4,
                                   .Features = 0xE7,
                                   .Expected = {"DPMS standby", "DPMS suspend", "DPMS active-off",
                                                "Foretrukket timing i første deskriptor",
                                                "Støtter continuous frequency (GTF/CVT)",
                                                "Fargeformat: RGB 4:4:4"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.Name); });

// ---------------------------------------------------------------------------------------------
// Established and standard timings

TEST(EdidParserEstablishedTimings, EveryBitInTableOrder) {
    // Bytes 35 and 36 are read from bit 7 down, then bit 7 of byte 37. The expected list is
    // therefore 17 entries in that fixed order.
    const EdidInfo info = Decode(EdidBuilder().Established(0xFF, 0xFF, 0xFF));
    const std::vector<std::string> expected = {
        "720x400 @ 70 Hz",  "720x400 @ 88 Hz",  "640x480 @ 60 Hz",  "640x480 @ 67 Hz",
        "640x480 @ 72 Hz",  "640x480 @ 75 Hz",  "800x600 @ 56 Hz",  "800x600 @ 60 Hz",
        "800x600 @ 72 Hz",  "800x600 @ 75 Hz",  "832x624 @ 75 Hz",  "1024x768 @ 87 Hz (interlaced)",
        "1024x768 @ 60 Hz", "1024x768 @ 70 Hz", "1024x768 @ 75 Hz", "1280x1024 @ 75 Hz",
        "1152x870 @ 75 Hz"};
    EXPECT_EQ(info.EstablishedTimings, expected);
}

// 0x20 in byte 35 is bit 5, the third entry. 0x01 in byte 35 and 0x10 in byte 36 are the 8th and
// 12th entries. This checks that neither byte's bits are shifted into the other.
TEST(EdidParserEstablishedTimings, EachBitNamesItsOwnTiming) {
    EXPECT_EQ(Decode(EdidBuilder().Established(0x20, 0, 0)).EstablishedTimings,
              std::vector<std::string>{"640x480 @ 60 Hz"});
    EXPECT_EQ(Decode(EdidBuilder().Established(0x01, 0x10, 0)).EstablishedTimings,
              (std::vector<std::string>{"800x600 @ 60 Hz", "1024x768 @ 87 Hz (interlaced)"}));
    EXPECT_EQ(Decode(EdidBuilder().Established(0, 0x01, 0x80)).EstablishedTimings,
              (std::vector<std::string>{"1280x1024 @ 75 Hz", "1152x870 @ 75 Hz"}));
    // Bits 6 to 0 of byte 37 name nothing.
    EXPECT_TRUE(Decode(EdidBuilder().Established(0, 0, 0x7F)).EstablishedTimings.empty());
}

// Each standard timing slot holds two bytes. Width is (first + 31) x 8. Bits 7-6 of the second
// byte choose the aspect ratio, and bits 5-0 plus 60 give the refresh rate.
struct StandardTimingCase {
    const char* Name;
    std::uint8_t Revision;  // byte 19, EDID 1.x
    std::uint8_t First;
    std::uint8_t Second;
    const char* Expected;  // nullptr: the slot is skipped
};

class StandardTimingTest : public ::testing::TestWithParam<StandardTimingCase> {};

TEST_P(StandardTimingTest, DecodesOneSlot) {
    const auto& c = GetParam();
    // Slot 3 is used, so a slot away from the start is also located correctly.
    const EdidInfo info =
        Decode(EdidBuilder().Version(1, c.Revision).StandardTiming(3, c.First, c.Second));
    if (c.Expected == nullptr) {
        EXPECT_TRUE(info.StandardTimings.empty());
    } else {
        EXPECT_EQ(info.StandardTimings, std::vector<std::string>{c.Expected});
    }
}

// Examples: 0xD1 gives (209 + 31) x 8 = 1920, and 0xC0 gives 16:9 at 60 Hz, so 1080 lines. 0x81
// gives 1280. Ratio bits 00 mean 16:10 from revision 3 and 1:1 before it. 0x7F gives 4:3 at 63 +
// 60 = 123 Hz. 0xFF 0xFF gives 2288 x 9 / 16 = 1287. The pair 01 01 and a zero first byte mark the
// slot as unused, but a first byte of 01 with another second byte is a timing.
INSTANTIATE_TEST_SUITE_P(
    Slots, StandardTimingTest,
    ::testing::Values(StandardTimingCase{"UnusedPattern", 4, 0x01, 0x01, nullptr},
                      StandardTimingCase{"ZeroFirstByte", 4, 0x00, 0x40, nullptr},
                      StandardTimingCase{"FullHd", 4, 0xD1, 0xC0, "1920x1080 @ 60 Hz"},
                      StandardTimingCase{"Ratio1610On13", 3, 0x81, 0x00, "1280x800 @ 60 Hz"},
                      StandardTimingCase{"Ratio11Before13", 2, 0x81, 0x00, "1280x1280 @ 60 Hz"},
                      StandardTimingCase{"SmallestWidth", 3, 0x01, 0x00, "256x160 @ 60 Hz"},
                      StandardTimingCase{"FirstByteOneAlone", 4, 0x01, 0x40, "256x192 @ 60 Hz"},
                      // 264 x 9 / 16 = 148.5, a tie that goes to the even 148
                      StandardTimingCase{"TieToEven", 4, 0x02, 0xC0, "264x148 @ 60 Hz"},
                      StandardTimingCase{"Ratio43HighRefresh", 4, 0x81, 0x7F, "1280x960 @ 123 Hz"},
                      StandardTimingCase{"Ratio54", 4, 0x81, 0x80, "1280x1024 @ 60 Hz"},
                      StandardTimingCase{"Widest", 4, 0xFF, 0xFF, "2288x1287 @ 123 Hz"}),
    [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST(EdidParserStandardTimings, SlotsInOrderSkippingUnusedOnes) {
    // Slots 1 and 3 to 6 keep the builder's default content and must give no entry. 0x61 gives (97
    // + 31) x 8 = 1024, and with 0x40 (4:3) that is 768 lines.
    const EdidInfo info = Decode(EdidBuilder()
                                     .StandardTiming(0, 0xD1, 0xC0)
                                     .StandardTiming(2, 0x81, 0x80)
                                     .StandardTiming(7, 0x61, 0x40));
    EXPECT_EQ(
        info.StandardTimings,
        (std::vector<std::string>{"1920x1080 @ 60 Hz", "1280x1024 @ 60 Hz", "1024x768 @ 60 Hz"}));
}

// ---------------------------------------------------------------------------------------------
// Detailed timings

TEST(ParseDetailedTiming, DecodesEveryFieldOfAFullHdDescriptor) {
    // 1920x1080 at 60 Hz, 148.5 MHz, 598 x 336 mm, digital separate sync, both positive.
    const Bytes d = {0x02, 0x3A, 0x80, 0x18, 0x71, 0x38, 0x2D, 0x40, 0x58,
                     0x2C, 0x45, 0x00, 0x56, 0x50, 0x21, 0x00, 0x00, 0x1E};
    // ParseDetailedTiming takes an 18-byte descriptor directly, so every field can be checked
    // without a whole EDID around it. Preferred must stay false here, because only Parse can know
    // the descriptor's position and byte 24.
    const auto timing = EdidParser::ParseDetailedTiming(ByteView(d));
    ASSERT_TRUE(timing.has_value());
    EXPECT_EQ(timing->Width, 1920);
    EXPECT_EQ(timing->Height, 1080);
    EXPECT_DOUBLE_EQ(timing->PixelClockMHz, 148.5);
    EXPECT_DOUBLE_EQ(timing->RefreshHz, 60.0);
    EXPECT_FALSE(timing->Interlaced);
    EXPECT_EQ(timing->Sync, "Digital separate (H+, V+)");
    EXPECT_EQ(timing->HBlank, 280);
    EXPECT_EQ(timing->VBlank, 45);
    EXPECT_EQ(timing->HSyncOffset, 88);
    EXPECT_EQ(timing->HSyncWidth, 44);
    EXPECT_EQ(timing->VSyncOffset, 4);
    EXPECT_EQ(timing->VSyncWidth, 5);
    EXPECT_EQ(timing->ImageWidthMm, 598);
    EXPECT_EQ(timing->ImageHeightMm, 336);
    EXPECT_FALSE(timing->Preferred);
}

TEST(ParseDetailedTiming, TakesTheUpperBitsFromTheSharedBytes) {
    // 3840x2160 at 60 Hz, 594 MHz; sync offsets and widths above 255 (horizontal) and 15
    // (vertical), image size above 255 mm.
    const DtdSpec spec{.PixelClockMHz = 594,
                       .HActive = 3840,
                       .HBlank = 560,
                       .VActive = 2160,
                       .VBlank = 90,
                       .HSyncOffset = 700,
                       .HSyncWidth = 600,
                       .VSyncOffset = 50,
                       .VSyncWidth = 40,
                       .ImageWidthMm = 1200,
                       .ImageHeightMm = 700,
                       .Flags = 0x1A};
    // EncodeDtd is the test's own encoder. Its output is checked first, so a failure below points
    // at the parser and not at the builder.
    const auto d = testing::EncodeDtd(spec);
    // The encoding itself: bits 9-8 of the sync values all in byte 11.
    ASSERT_EQ(d[11], 0xAE);
    const auto timing = EdidParser::ParseDetailedTiming(ByteView(std::span(d)));
    ASSERT_TRUE(timing.has_value());
    EXPECT_EQ(timing->Width, 3840);
    EXPECT_EQ(timing->Height, 2160);
    EXPECT_EQ(timing->HBlank, 560);
    EXPECT_EQ(timing->VBlank, 90);
    EXPECT_EQ(timing->HSyncOffset, 700);
    EXPECT_EQ(timing->HSyncWidth, 600);
    EXPECT_EQ(timing->VSyncOffset, 50);
    EXPECT_EQ(timing->VSyncWidth, 40);
    EXPECT_EQ(timing->ImageWidthMm, 1200);
    EXPECT_EQ(timing->ImageHeightMm, 700);
    EXPECT_DOUBLE_EQ(timing->PixelClockMHz, 594.0);
    EXPECT_DOUBLE_EQ(timing->RefreshHz, 60.0);
    EXPECT_EQ(timing->Sync, "Digital separate (H+, V-)");
}

TEST(ParseDetailedTiming, InterlacedTimingDoublesTheHeightAndGivesTheFieldRate) {
    // Flags bit 7 marks interlace. The other fields keep the EncodeDtd defaults, which give a
    // horizontal total of 2200.
    DtdSpec spec{.PixelClockMHz = 74.25, .VActive = 540, .VBlank = 22, .Flags = 0x9E};
    const auto d = testing::EncodeDtd(spec);
    const auto timing = EdidParser::ParseDetailedTiming(ByteView(std::span(d)));
    ASSERT_TRUE(timing.has_value());
    EXPECT_TRUE(timing->Interlaced);
    // The descriptor holds one field of 540 lines, and the reported height is both fields
    // together.
    EXPECT_EQ(timing->Height, 1080);
    EXPECT_DOUBLE_EQ(timing->PixelClockMHz, 74.25);
    // 74 250 000 / (2200 x 562) = 60.0534
    EXPECT_DOUBLE_EQ(timing->RefreshHz, 60.053);
}

TEST(ParseDetailedTiming, RoundsRefreshToThreeDecimals) {
    // 148 350 000 / (2200 x 1125) = 59.93939...
    const auto d = testing::EncodeDtd({.PixelClockMHz = 148.35});
    const auto timing = EdidParser::ParseDetailedTiming(ByteView(std::span(d)));
    ASSERT_TRUE(timing.has_value());
    EXPECT_DOUBLE_EQ(timing->RefreshHz, 59.939);
    EXPECT_DOUBLE_EQ(timing->PixelClockMHz, 148.35);
}

TEST(ParseDetailedTiming, ZeroTotalsGiveRefreshZero) {
    // With a zero horizontal or vertical total, the refresh rate must be 0 instead of a division
    // by zero. The other fields still decode.
    const auto noWidth = testing::EncodeDtd({.HActive = 0, .HBlank = 0});
    const auto timing = EdidParser::ParseDetailedTiming(ByteView(std::span(noWidth)));
    ASSERT_TRUE(timing.has_value());
    EXPECT_EQ(timing->RefreshHz, 0.0);
    EXPECT_EQ(timing->Height, 1080);

    const auto noHeight = testing::EncodeDtd({.VActive = 0, .VBlank = 0});
    EXPECT_EQ(EdidParser::ParseDetailedTiming(ByteView(std::span(noHeight)))->RefreshHz, 0.0);
}

TEST(ParseDetailedTiming, ZeroClockIsNoTiming) {
    // A pixel clock of zero in bytes 0-1 marks a display descriptor, so no timing comes back.
    auto d = testing::EncodeDtd({});
    d[0] = 0;
    d[1] = 0;
    EXPECT_FALSE(EdidParser::ParseDetailedTiming(ByteView(std::span(d))).has_value());
    // The clock counts in units of 10 kHz, so 1 gives 0.01 MHz. Even the smallest clock still
    // counts as a timing.
    d[0] = 1;  // 10 kHz
    const auto tiny = EdidParser::ParseDetailedTiming(ByteView(std::span(d)));
    ASSERT_TRUE(tiny.has_value());
    EXPECT_DOUBLE_EQ(tiny->PixelClockMHz, 0.01);
}

// Bits 4-3 of byte 17 give the sync kind: 0x means analog, 10 digital composite and 11 digital
// separate. For separate sync, bit 2 gives the vertical polarity and bit 1 the horizontal one.
struct SyncCase {
    std::uint8_t Flags;  // byte 17
    const char* Expected;
};

class DetailedTimingSyncTest : public ::testing::TestWithParam<SyncCase> {};

TEST_P(DetailedTimingSyncTest, KindAndPolarities) {
    const auto d = testing::EncodeDtd({.Flags = GetParam().Flags});
    EXPECT_EQ(EdidParser::ParseDetailedTiming(ByteView(std::span(d)))->Sync, GetParam().Expected);
}

// 0x0E and 0x16 set polarity bits that must be ignored for analog and composite sync. 0x7F sets
// every bit, so interlace and stereo bits must not change the sync text.
INSTANTIATE_TEST_SUITE_P(Flags, DetailedTimingSyncTest,
                         ::testing::Values(SyncCase{0x00, "Analog"}, SyncCase{0x0E, "Analog"},
                                           SyncCase{0x10, "Digital composite"},
                                           SyncCase{0x16, "Digital composite"},
                                           SyncCase{0x18, "Digital separate (H-, V-)"},
                                           SyncCase{0x1A, "Digital separate (H+, V-)"},
                                           SyncCase{0x1C, "Digital separate (H-, V+)"},
                                           SyncCase{0x7F, "Digital separate (H+, V+)"}));

// Slot 0 is a name, so the first timing is in slot 1. Preferred goes to the first timing found,
// not to slot 0, and only when bit 1 of byte 24 is set. 0xFD clears that bit alone.
TEST(EdidParserDetailedTimings, OnlyTheFirstTimingFoundIsPreferredWhenTheFeatureBitSays) {
    const EdidBuilder layout = EdidBuilder()
                                   .Name(0, "Skjerm")
                                   .Timing(1, testing::Dtd1080p60())
                                   .Timing(3, testing::Dtd720p60());

    const EdidInfo preferred = Decode(EdidBuilder(layout).Features(0x02));
    ASSERT_EQ(preferred.DetailedTimings.size(), 2u);
    EXPECT_TRUE(preferred.DetailedTimings[0].Preferred);
    EXPECT_EQ(preferred.DetailedTimings[0].Width, 1920);
    EXPECT_FALSE(preferred.DetailedTimings[1].Preferred);
    EXPECT_EQ(preferred.DetailedTimings[1].Width, 1280);

    const EdidInfo notPreferred = Decode(EdidBuilder(layout).Features(0xFD));
    ASSERT_EQ(notPreferred.DetailedTimings.size(), 2u);
    EXPECT_FALSE(notPreferred.DetailedTimings[0].Preferred);
    EXPECT_FALSE(notPreferred.DetailedTimings[1].Preferred);
}

// A slot counts as a timing when either clock byte is non-zero. 0x0100 is 256 units of 10 kHz, so
// 2.56 MHz. A zero total still gives refresh 0.
TEST(EdidParserDetailedTimings, ASlotIsATimingWhenEitherClockByteIsSet) {
    // Clock byte 0 zero, byte 1 not: still a timing (2.56 MHz), not a descriptor.
    auto d = testing::EncodeDtd({.HActive = 0, .HBlank = 0});
    d[0] = 0x00;
    d[1] = 0x01;
    const EdidInfo info = Decode(EdidBuilder().Slot(2, d));
    ASSERT_EQ(info.DetailedTimings.size(), 1u);
    EXPECT_DOUBLE_EQ(info.DetailedTimings[0].PixelClockMHz, 2.56);
    EXPECT_EQ(info.DetailedTimings[0].RefreshHz, 0.0);
    EXPECT_TRUE(info.Descriptors.empty());
}

// ---------------------------------------------------------------------------------------------
// Display descriptors

struct DescriptorCase {
    // Raw is the whole 18-byte descriptor. A null ExpectedType means the parser must return no
    // descriptor at all.
    const char* Name;
    std::array<std::uint8_t, 18> Raw;
    const char* ExpectedType;  // nullptr: no descriptor
    const char* ExpectedValue;
};

// Writes the range limits offset flags into byte 4 after encoding, because EncodeDescriptor fills
// only the tag and the payload.
std::array<std::uint8_t, 18> RangeLimits(std::uint8_t offsets,
                                         std::initializer_list<std::uint8_t> limits) {
    auto d = testing::EncodeDescriptor(0xFD, limits);
    d[4] = offsets;
    return d;
}

class DescriptorTest : public ::testing::TestWithParam<DescriptorCase> {};

TEST_P(DescriptorTest, KindAndValue) {
    const auto& c = GetParam();
    const auto descriptor = EdidParser::ParseDescriptor(ByteView(std::span(c.Raw)));
    if (c.ExpectedType == nullptr) {
        EXPECT_FALSE(descriptor.has_value());
        return;
    }
    ASSERT_TRUE(descriptor.has_value());
    EXPECT_EQ(descriptor->Type, c.ExpectedType);
    EXPECT_EQ(descriptor->Value, c.ExpectedValue);
}

// The maximum clock byte counts in 10 MHz steps: 17 gives 170. Byte 4 bit 1 adds 255 to the
// vertical maximum (45 gives 300), bit 3 adds 255 to the horizontal maximum, and 0x0F adds 255 to
// all four rates. Tag 0x10 is a dummy and gives nothing. Other unknown tags give their upper-case
// hex with an empty value, and their text is ignored.
INSTANTIATE_TEST_SUITE_P(
    Tags, DescriptorTest,
    ::testing::Values(
        DescriptorCase{"Serial", testing::EncodeTextDescriptor(0xFF, "SN 0042"), "SerialNumber",
                       "SN 0042"},
        DescriptorCase{"Text", testing::EncodeTextDescriptor(0xFE, "AUO"), "Text", "AUO"},
        DescriptorCase{"Name", testing::EncodeTextDescriptor(0xFC, "DELL U2720Q"), "MonitorName",
                       "DELL U2720Q"},
        DescriptorCase{"RangeLimits", RangeLimits(0x00, {50, 75, 30, 83, 17}), "RangeLimits",
                       "50-75 Hz vertikalt, 30-83 kHz horisontalt, maks 170 MHz"},
        DescriptorCase{"RangeLimitsHighVerticalMax", RangeLimits(0x02, {50, 45, 30, 83, 17}),
                       "RangeLimits", "50-300 Hz vertikalt, 30-83 kHz horisontalt, maks 170 MHz"},
        DescriptorCase{"RangeLimitsHighHorizontalMax", RangeLimits(0x08, {1, 2, 3, 4, 10}),
                       "RangeLimits", "1-2 Hz vertikalt, 3-259 kHz horisontalt, maks 100 MHz"},
        DescriptorCase{"RangeLimitsAllOffsets", RangeLimits(0x0F, {1, 2, 3, 4, 255}), "RangeLimits",
                       "256-257 Hz vertikalt, 258-259 kHz horisontalt, maks 2550 MHz"},
        DescriptorCase{"ColorPoint", testing::EncodeDescriptor(0xFB, {1, 2, 3}), "ColorPointData",
                       "hvitpunkt-data"},
        DescriptorCase{"StandardTimings", testing::EncodeDescriptor(0xFA), "StandardTimings",
                       "flere standard-timinger"},
        DescriptorCase{"Dcm", testing::EncodeDescriptor(0xF9), "DisplayColorManagement",
                       "DCM-data"},
        DescriptorCase{"Cvt", testing::EncodeDescriptor(0xF8), "CvtTimingCodes",
                       "CVT 3-byte koder"},
        DescriptorCase{"EstablishedIII", testing::EncodeDescriptor(0xF7), "EstablishedTimingsIII",
                       "utvidede established timings"},
        DescriptorCase{"UnknownTag", testing::EncodeTextDescriptor(0x05, "ignored"),
                       "Ukjent (0x05)", ""},
        DescriptorCase{"UnknownUpperHexTag", testing::EncodeDescriptor(0xAB), "Ukjent (0xAB)", ""},
        DescriptorCase{"Dummy", testing::EncodeTextDescriptor(0x10, "ignored"), nullptr, ""}),
    [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST(EdidParserDescriptors, SlotsInOrderAndTheLastNameAndSerialWin) {
    // The dummy in slot 2 is left out, so three descriptors remain and the third is "Andre". With
    // two names, the later one wins.
    const EdidInfo info = Decode(EdidBuilder()
                                     .Name(0, "Forste")
                                     .SerialText(1, "A1")
                                     .Slot(2, testing::EncodeDescriptor(0x10))
                                     .Name(3, "Andre"));
    ASSERT_EQ(info.Descriptors.size(), 3u);
    EXPECT_EQ(info.Descriptors[0].Type, "MonitorName");
    EXPECT_EQ(info.Descriptors[0].Value, "Forste");
    EXPECT_EQ(info.Descriptors[1].Type, "SerialNumber");
    EXPECT_EQ(info.Descriptors[2].Value, "Andre");
    EXPECT_EQ(info.MonitorName, "Andre");
    EXPECT_EQ(info.MonitorSerial, "A1");
}

TEST(EdidParserDescriptors, NameAndSerialAreAbsentWithoutTheirDescriptor) {
    // A text descriptor (0xFE) is listed but must not fill the name or the serial.
    const EdidInfo info = Decode(EdidBuilder().Slot(0, testing::EncodeDescriptor(0xFE)));
    EXPECT_FALSE(info.MonitorName.has_value());
    EXPECT_FALSE(info.MonitorSerial.has_value());
    ASSERT_EQ(info.Descriptors.size(), 1u);
    EXPECT_EQ(info.Descriptors[0].Type, "Text");
}

TEST(EdidParserDescriptors, ABlankNameIsEmptyNotAbsent) {
    // Text of blanks only is trimmed to an empty string, which still counts as present. The field
    // stays absent only when no such descriptor exists.
    const EdidInfo info = Decode(EdidBuilder().Name(0, "").SerialText(1, "   "));
    EXPECT_EQ(info.MonitorName, std::optional<std::string>(""));
    EXPECT_EQ(info.MonitorSerial, std::optional<std::string>(""));
}

// The monitor name is the last name descriptor that says something: a later one of blanks
// (common on LG monitors) must not empty the title. Serial texts keep the plain last-one rule.
struct NameChoiceCase {
    const char* Name;
    std::vector<const char*> Names;  // the name descriptors, in slots 0, 1, ...
    std::optional<std::string> Expected;
};

class MonitorNameChoiceTest : public ::testing::TestWithParam<NameChoiceCase> {};

// Each name goes into the next slot, so the order of Names is the order of the slots.
TEST_P(MonitorNameChoiceTest, LastNonEmptyNameWins) {
    EdidBuilder builder;
    int slot = 0;
    for (const char* name : GetParam().Names) {
        builder.Name(slot++, name);
    }
    const EdidInfo info = Decode(builder);
    EXPECT_EQ(info.MonitorName, GetParam().Expected);
    // Every name descriptor is still listed, blank ones included.
    EXPECT_EQ(info.Descriptors.size(), GetParam().Names.size());
}

// Blanks before or after a real name leave that name in place. Only when every name descriptor is
// blank does the result become the empty string, and with no name descriptor at all it stays
// nullopt.
INSTANTIATE_TEST_SUITE_P(
    EdidParserDescriptors, MonitorNameChoiceTest,
    ::testing::Values(
        NameChoiceCase{.Name = "None", .Names = {}, .Expected = std::nullopt},
        NameChoiceCase{.Name = "OnlyBlanks", .Names = {""}, .Expected = ""},
        NameChoiceCase{.Name = "AllBlank", .Names = {"", "", ""}, .Expected = ""},
        NameChoiceCase{.Name = "NameThenBlanks", .Names = {"L1715S", ""}, .Expected = "L1715S"},
        NameChoiceCase{.Name = "BlanksThenName", .Names = {"", "L1715S"}, .Expected = "L1715S"},
        NameChoiceCase{
            .Name = "TwoNamesLaterWins", .Names = {"Forste", "Andre"}, .Expected = "Andre"},
        NameChoiceCase{.Name = "NameBlankNameBlank",
                       .Names = {"Forste", "", "Andre", ""},
                       .Expected = "Andre"}),
    [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST(EdidParserDescriptors, ABlankSerialTextStillReplacesAnEarlierOne) {
    // Unlike the name, the serial takes the last descriptor even when it is blank, so the trimmed
    // empty text replaces "A1".
    const EdidInfo info = Decode(EdidBuilder().SerialText(0, "A1").SerialText(1, "   "));
    EXPECT_EQ(info.MonitorSerial, std::optional<std::string>(""));
}

struct ReadAsciiCase {
    const char* Name;
    Bytes Input;
    const char* Expected;
};

class ReadAsciiTest : public ::testing::TestWithParam<ReadAsciiCase> {};

// ReadAscii reads up to the first line feed, keeps bytes 0x20 to 0x7E, and trims blanks from both
// ends of what is left.
TEST_P(ReadAsciiTest, PrintableAsciiUpToTheLineFeedTrimmed) {
    const auto& c = GetParam();
    EXPECT_EQ(EdidParser::ReadAscii(ByteView(c.Input)), c.Expected);
}

// TrimsAfterDropping shows the order: the control bytes at both ends are dropped first, and then
// the blanks they enclosed are trimmed. A line feed in front gives an empty string even with text
// after it.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadAsciiTest,
    ::testing::Values(ReadAsciiCase{"Empty", {}, ""},
                      ReadAsciiCase{"StopsAtLineFeed", {'A', 'B', 'C', 0x0A, ' ', ' ', 'D'}, "ABC"},
                      ReadAsciiCase{"TrimsBlanks", {' ', ' ', 'A', ' ', 'B', ' ', ' '}, "A B"},
                      ReadAsciiCase{"OnlyBlanks", {' ', ' ', ' '}, ""},
                      ReadAsciiCase{"LineFeedFirst", {0x0A, 'A'}, ""},
                      // Tabs, DEL, bytes above 0x7E and NUL are dropped, not replaced.
                      ReadAsciiCase{"DropsOtherBytes",
                                    {0x00, 'A', 0x09, 'B', 0x7F, 0x80, 0xFF, 'C', 0x0D},
                                    "ABC"},
                      ReadAsciiCase{"TrimsAfterDropping", {0x01, ' ', 'X', ' ', 0x02}, "X"},
                      ReadAsciiCase{"KeepsTilde", {'~', '!'}, "~!"}),
    [](const auto& testInfo) { return std::string(testInfo.param.Name); });

// ---------------------------------------------------------------------------------------------
// Bits

TEST(EdidParserBits, BitsHiDownToLoMovedToBitZero) {
    // Bits(value, hi, lo) returns bits hi to lo shifted down to bit 0: 0xB5 = 1011 0101, so bits
    // 6-4 are 011 = 3 and bits 3-0 are 0101 = 5. A single bit works when hi equals lo.
    EXPECT_EQ(EdidParser::Bits(0xB5, 6, 4), 3);
    EXPECT_EQ(EdidParser::Bits(0xB5, 3, 0), 5);
    EXPECT_EQ(EdidParser::Bits(0xFF, 7, 0), 255);
    EXPECT_EQ(EdidParser::Bits(0x80, 7, 7), 1);
    EXPECT_EQ(EdidParser::Bits(0x7F, 7, 7), 0);
    EXPECT_EQ(EdidParser::Bits(0x18, 4, 3), 3);
}

// ---------------------------------------------------------------------------------------------
// Totality

// Random bytes of many lengths, with extension tags of every family, never make the decoder
// read outside its input (ByteView would throw) or fail in any other way.
TEST(EdidParserTotality, AnyInputOf128BytesOrMoreDecodes) {
    // A fixed seed makes every round repeat exactly, so a failing round number can be reproduced.
    std::mt19937 random(20260214);
    std::uniform_int_distribution<int> byte(0, 255);
    // Lengths run from the minimum up to six blocks plus 40 bytes, so partial tails and too few or
    // too many blocks all occur.
    std::uniform_int_distribution<std::size_t> length(128, 128 * 6 + 40);
    constexpr std::uint8_t kTags[] = {0x02, 0x70, 0x10, 0xF0, 0x40};
    for (int round = 0; round < 3000; ++round) {
        Bytes bytes(length(random));
        for (auto& b : bytes) {
            b = static_cast<std::uint8_t>(byte(random));
        }
        // Even rounds declare 0 to 6 extensions and stamp a tag of each family on every 128-byte
        // boundary. This drives the family decoders with random content. Odd rounds leave
        // everything random.
        if (round % 2 == 0) {
            bytes[126] = static_cast<std::uint8_t>(round % 7);
            for (std::size_t at = 128; at < bytes.size(); at += 128) {
                bytes[at] = kTags[(at / 128 + static_cast<std::size_t>(round)) % 5];
            }
        }
        // Any exception fails the round, and the message names the round for reproduction.
        EXPECT_NO_THROW(EdidParser::Parse(bytes)) << "round " << round;
    }
}

}  // namespace
}  // namespace fjelmira
