/*
 * Tests the CTA-861 extension decoder, EdidParser::ParseCta, by comparing the CtaExtension it
 * decodes from 128-byte extension blocks against tables of expected records. Most tests build the
 * bytes with CtaBlockBuilder and pass them through Decode or DecodeOne, so data moves from builder
 * to byte view to parser to field-by-field expectations. The malformed-input tests write raw bytes
 * instead and check only that decoding returns a plausible record. Cases are grouped by the header
 * byte, by data block tag, by where the data-block walk meets the detailed-timing offset and byte
 * 127, and by the detailed timings themselves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "decoding/EdidParser.h"
#include "support/EdidBuilder.h"

namespace fjelmira {

// Equality and printing of the CTA records for the expectations below. They are found by
// argument-dependent lookup; internal linkage keeps them out of every other test file.
static bool operator==(const VideoMode& a, const VideoMode& b) {
    // All three fields must match, so a right VIC with a wrong native flag still fails the vector
    // comparison.
    return a.Vic == b.Vic && a.Name == b.Name && a.Native == b.Native;
}
static bool operator==(const AudioMode& a, const AudioMode& b) {
    // Rates is compared as the whole formatted text, so the order and separators of the rate list
    // are part of every expectation.
    return a.Format == b.Format && a.Channels == b.Channels && a.Rates == b.Rates;
}
static bool operator==(const NamedDetails& a, const NamedDetails& b) {
    // Details is compared as a whole vector, so both the lines and their order must match.
    return a.Name == b.Name && a.Details == b.Details;
}
// gtest looks up a PrintTo overload by argument-dependent lookup when it prints a failing value,
// so a mismatch shows the VIC, name and native flag rather than raw object bytes.
static void PrintTo(const VideoMode& mode, std::ostream* os) {
    *os << "{" << mode.Vic << ", \"" << mode.Name << "\"" << (mode.Native ? ", native" : "") << "}";
}
static void PrintTo(const AudioMode& mode, std::ostream* os) {
    *os << "{\"" << mode.Format << "\", " << mode.Channels << " ch, \"" << mode.Rates << "\"}";
}
static void PrintTo(const NamedDetails& block, std::ostream* os) {
    *os << "{\"" << block.Name << "\"";
    for (const auto& line : block.Details) {
        *os << ", \"" << line << "\"";
    }
    *os << "}";
}

namespace {

using fjelmira::testing::Block;
using fjelmira::testing::Bytes;
using fjelmira::testing::CtaBlockBuilder;
using fjelmira::testing::DtdSpec;

// Data block tags. A data block header byte holds the tag in its top three bits and the payload
// length L in its low five, so 0x47 is tag 2 with L = 7 and 0x20 is an audio block with L = 0.
constexpr int kAudio = 1;
constexpr int kVideo = 2;
constexpr int kVendor = 3;
constexpr int kSpeaker = 4;
constexpr int kExtended = 7;

// checksumOk goes straight to the parser, and the header test shows the decoded ChecksumOk is that
// argument, not a sum of the bytes.
CtaExtension Decode(const Block& block, bool checksumOk = true) {
    return EdidParser::ParseCta(ByteView(std::span<const std::uint8_t>(block)), checksumOk);
}

// A block holding one data block of the given tag and nothing else.
CtaExtension DecodeOne(int tag, const Bytes& payload) {
    // The builder writes the data block at byte 4, the first byte of the collection, and the
    // offset tests below rely on that placement.
    return Decode(CtaBlockBuilder().DataBlock(tag, payload).Build());
}

// Checks all five data-block lists; detailed timings are checked separately where a case needs
// them.
void ExpectNoDataBlocks(const CtaExtension& cta) {
    EXPECT_TRUE(cta.VideoModes.empty());
    EXPECT_TRUE(cta.AudioModes.empty());
    EXPECT_TRUE(cta.Speakers.empty());
    EXPECT_TRUE(cta.VendorBlocks.empty());
    EXPECT_TRUE(cta.ExtendedBlocks.empty());
}

// --- header -------------------------------------------------------------------------------------

struct HeaderCase {
    std::string_view Label;
    // The defaults describe revision 3 with every flag clear and no native DTDs, so each case only
    // spells out what it changes.
    std::uint8_t Revision = 3;
    std::uint8_t Flags = 0;
    bool ChecksumOk = true;
    bool Underscan = false;
    bool BasicAudio = false;
    bool YCbCr444 = false;
    bool YCbCr422 = false;
    // Low nibble of byte 3: 0xF5 gives 5 and 0x2F gives 15, the largest a nibble can hold.
    int NativeDtdCount = 0;
};

// Byte 3 carries four flags in its top bits and the native DTD count in its low nibble. Tracing
// 0x90: bit 7 gives underscan and bit 4 gives 4:2:2, while bits 6 and 5 (basic audio, 4:4:4) are
// clear and the nibble is 0.
TEST(CtaHeader, FlagsOfByteThreeAndRevision) {
    const HeaderCase cases[] = {
        {.Label = "every flag, 5 native DTDs",
         .Flags = 0xF5,
         .Underscan = true,
         .BasicAudio = true,
         .YCbCr444 = true,
         .YCbCr422 = true,
         .NativeDtdCount = 5},
        {.Label = "basic audio only", .Flags = 0x40, .BasicAudio = true},
        {.Label = "underscan and 4:2:2", .Flags = 0x90, .Underscan = true, .YCbCr422 = true},
        {.Label = "4:4:4 and 15 native DTDs, revision 1, bad checksum",
         .Revision = 1,
         .Flags = 0x2F,
         .ChecksumOk = false,
         .YCbCr444 = true,
         .NativeDtdCount = 15},
    };
    for (const auto& c : cases) {
        // SCOPED_TRACE attaches the label to every failure inside this iteration, so a failing row
        // of the table names itself.
        SCOPED_TRACE(c.Label);
        const auto cta = Decode(CtaBlockBuilder(c.Revision, c.Flags).Build(), c.ChecksumOk);
        // The name is the same fixed text in every case, whatever the header bytes hold.
        EXPECT_EQ(cta.Name, "CTA-861");
        EXPECT_EQ(cta.ChecksumOk, c.ChecksumOk);
        EXPECT_EQ(cta.Revision, c.Revision);
        EXPECT_EQ(cta.Underscan, c.Underscan);
        EXPECT_EQ(cta.BasicAudio, c.BasicAudio);
        EXPECT_EQ(cta.YCbCr444, c.YCbCr444);
        EXPECT_EQ(cta.YCbCr422, c.YCbCr422);
        EXPECT_EQ(cta.NativeDtdCount, c.NativeDtdCount);
    }
}

// An offset below 4 points into the header itself, so bytes 1 and 3 are still decoded but neither
// data blocks nor detailed timings are read, even though the builder wrote a video block and an
// extended block.
TEST(CtaHeader, OffsetBelowFourKeepsTheHeaderAndDecodesNothingElse) {
    for (std::uint8_t offset = 0; offset < 4; ++offset) {
        SCOPED_TRACE(offset);
        const auto cta = Decode(CtaBlockBuilder(3, 0xF1)
                                    .DataBlock(kVideo, {0x90, 0x84})
                                    .DataBlock(kExtended, {0x06, 0x05})
                                    .DtdOffset(offset)
                                    .Build());
        EXPECT_EQ(cta.Name, "CTA-861");
        EXPECT_EQ(cta.Revision, 3);
        // 0xF1 sets every flag and a native count of 1; only underscan and the count are checked
        // here.
        EXPECT_TRUE(cta.Underscan);
        EXPECT_EQ(cta.NativeDtdCount, 1);
        ExpectNoDataBlocks(cta);
        EXPECT_TRUE(cta.DetailedTimings.empty());
    }
}

// --- tag 1: audio -----------------------------------------------------------------------------

struct AudioCase {
    std::string_view Label;
    Bytes Payload;
    std::vector<AudioMode> Expected;
};

// Each short audio descriptor is three bytes: bits 6..3 of the first give the format code, bits
// 2..0 the channel count minus one, and bits 0..6 of the second select rates. Tracing 0x3D: bits
// 6..3 are 0111, code 7, named DTS, and bits 2..0 are 101, so 5 + 1 = 6 channels; rate byte 0x1F
// sets bits 0..4, the first five rates. A trailing partial descriptor, as with L = 4 or 5, adds
// nothing.
TEST(CtaAudioBlock, ShortAudioDescriptors) {
    const AudioCase cases[] = {
        {.Label = "LPCM 2 ch 32/44.1/48 and DTS 6 ch; third bytes not read",
         .Payload = {0x09, 0x07, 0x07, 0x3D, 0x1F, 0xC0},
         .Expected = {{.Format = "LPCM", .Channels = 2, .Rates = "32 kHz, 44.1 kHz, 48 kHz"},
                      {.Format = "DTS",
                       .Channels = 6,
                       .Rates = "32 kHz, 44.1 kHz, 48 kHz, 88.2 kHz, 96 kHz"}}},
        {.Label = "every rate bit; bit 7 of the rate byte is not read",
         .Payload = {0x0F, 0xFF, 0x00},
         .Expected = {{.Format = "LPCM",
                       .Channels = 8,
                       .Rates = "32 kHz, 44.1 kHz, 48 kHz, 88.2 kHz, 96 kHz, 176.4 kHz, 192 kHz"}}},
        {.Label = "code 0 has no name, no rate gives an empty text",
         .Payload = {0x00, 0x00, 0x00},
         .Expected = {{.Format = "Format 0", .Channels = 1, .Rates = ""}}},
        {.Label = "code 15 with bit 7 of the first byte set",
         .Payload = {0xF9, 0x40, 0x00},
         .Expected = {{.Format = "Utvidet", .Channels = 2, .Rates = "192 kHz"}}},
        {.Label = "code 12",
         .Payload = {0x67, 0x14, 0x00},
         .Expected = {{.Format = "MAT (Dolby TrueHD)", .Channels = 8, .Rates = "48 kHz, 96 kHz"}}},
        {.Label = "L = 2 is too short for one descriptor", .Payload = {0x09, 0x07}, .Expected = {}},
        {.Label = "L = 4 gives one descriptor",
         .Payload = {0x09, 0x07, 0x07, 0x09},
         .Expected = {{.Format = "LPCM", .Channels = 2, .Rates = "32 kHz, 44.1 kHz, 48 kHz"}}},
        {.Label = "L = 5 gives one descriptor",
         .Payload = {0x09, 0x07, 0x07, 0x09, 0x07},
         .Expected = {{.Format = "LPCM", .Channels = 2, .Rates = "32 kHz, 44.1 kHz, 48 kHz"}}},
        {.Label = "L = 0", .Payload = {}, .Expected = {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        const auto cta = DecodeOne(kAudio, c.Payload);
        EXPECT_EQ(cta.AudioModes, c.Expected);
        // Audio bytes must not leak into the video list, which stays empty for every case.
        EXPECT_TRUE(cta.VideoModes.empty());
    }
}

// --- tag 2: video -----------------------------------------------------------------------------

struct VideoCase {
    std::string_view Label;
    Bytes Payload;
    std::vector<VideoMode> Expected;
};

// A descriptor byte from 0x81 to 0xC0 is native with the VIC in its low seven bits, so 0x90 is
// native VIC 16 and 0xC0 native VIC 64. Bytes 0x01 to 0x7F are plain VICs, 0xC1 and up keep all
// eight bits and are never native, and 0x00 and 0x80, both VIC 0, add no entry. Codes absent from
// the name table get the fallback text with their number.
TEST(CtaVideoBlock, ShortVideoDescriptors) {
    const VideoCase cases[] = {
        {.Label = "0x90 is native VIC 16, 0x08 a VIC without a name",
         .Payload = {0x90, 0x08},
         .Expected = {{.Vic = 16, .Name = "1920x1080p @ 60 Hz", .Native = true},
                      {.Vic = 8, .Name = "VIC 8 (se CTA-861)", .Native = false}}},
        {.Label = "0x00 and 0x80 are skipped",
         .Payload = {0x00, 0x81, 0x80, 0x01},
         .Expected = {{.Vic = 1, .Name = "640x480p @ 60 Hz", .Native = true},
                      {.Vic = 1, .Name = "640x480p @ 60 Hz", .Native = false}}},
        {.Label = "0xC0 is the last native code, 0x41 and 0x7F are plain 65 and 127",
         .Payload = {0xC0, 0x41, 0x7F},
         .Expected = {{.Vic = 64, .Name = "1920x1080p @ 100 Hz", .Native = true},
                      {.Vic = 65, .Name = "VIC 65 (se CTA-861)", .Native = false},
                      {.Vic = 127, .Name = "VIC 127 (se CTA-861)", .Native = false}}},
        {.Label = "0xC1 and above are 8-bit codes, never native",
         .Payload = {0xC1, 0xDB, 0xFF},
         .Expected = {{.Vic = 193, .Name = "VIC 193 (se CTA-861)", .Native = false},
                      {.Vic = 219, .Name = "VIC 219 (se CTA-861)", .Native = false},
                      {.Vic = 255, .Name = "VIC 255 (se CTA-861)", .Native = false}}},
        {.Label = "UHD codes, with and without the 64:27 ratio",
         .Payload = {0x61, 0x6B, 0x06},
         .Expected = {{.Vic = 97, .Name = "3840x2160p @ 60 Hz", .Native = false},
                      {.Vic = 107, .Name = "3840x2160p @ 60 Hz (64:27)", .Native = false},
                      {.Vic = 6, .Name = "720(1440)x480i @ 60 Hz", .Native = false}}},
        {.Label = "L = 0", .Payload = {}, .Expected = {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        EXPECT_EQ(DecodeOne(kVideo, c.Payload).VideoModes, c.Expected);
    }
}

// Checks the whole name table in one pass: every code 1..127 is decoded, each listed code must
// come back with its exact text and every other code with the fallback text.
TEST(CtaVideoBlock, EveryNamedCodeHasItsText) {
    // The names are read back by the supported-modes list, so the table must hold them exactly.
    const std::vector<std::pair<int, std::string_view>> named = {
        {1, "640x480p @ 60 Hz"},
        {2, "720x480p @ 60 Hz"},
        {3, "720x480p @ 60 Hz (16:9)"},
        {4, "1280x720p @ 60 Hz"},
        {5, "1920x1080i @ 60 Hz"},
        {6, "720(1440)x480i @ 60 Hz"},
        {7, "720(1440)x480i @ 60 Hz (16:9)"},
        {16, "1920x1080p @ 60 Hz"},
        {17, "720x576p @ 50 Hz"},
        {18, "720x576p @ 50 Hz (16:9)"},
        {19, "1280x720p @ 50 Hz"},
        {20, "1920x1080i @ 50 Hz"},
        {31, "1920x1080p @ 50 Hz"},
        {32, "1920x1080p @ 24 Hz"},
        {33, "1920x1080p @ 25 Hz"},
        {34, "1920x1080p @ 30 Hz"},
        {60, "1280x720p @ 24 Hz"},
        {61, "1280x720p @ 25 Hz"},
        {62, "1280x720p @ 30 Hz"},
        {63, "1920x1080p @ 120 Hz"},
        {64, "1920x1080p @ 100 Hz"},
        {93, "3840x2160p @ 24 Hz"},
        {94, "3840x2160p @ 25 Hz"},
        {95, "3840x2160p @ 30 Hz"},
        {96, "3840x2160p @ 50 Hz"},
        {97, "3840x2160p @ 60 Hz"},
        {98, "4096x2160p @ 24 Hz"},
        {99, "4096x2160p @ 25 Hz"},
        {100, "4096x2160p @ 30 Hz"},
        {101, "4096x2160p @ 50 Hz"},
        {102, "4096x2160p @ 60 Hz"},
        {103, "3840x2160p @ 24 Hz (64:27)"},
        {104, "3840x2160p @ 25 Hz (64:27)"},
        {105, "3840x2160p @ 30 Hz (64:27)"},
        {106, "3840x2160p @ 50 Hz (64:27)"},
        {107, "3840x2160p @ 60 Hz (64:27)"},
    };
    // Every code 1..127 as a non-native descriptor, in data blocks of at most 31 bytes spread
    // over two CTA blocks.
    const auto decodeCodes = [](int first, int last) {
        // 127 one-byte codes plus a header per 31 codes would need 132 bytes, more than the 123
        // from byte 4 to byte 126, so the range is split: 1..93 takes three blocks of 31 plus
        // headers, 96 bytes, and 94..127 takes blocks of 31 and 3, 36 bytes.
        CtaBlockBuilder builder;
        Bytes codes;
        for (int vic = first; vic <= last; ++vic) {
            codes.push_back(static_cast<std::uint8_t>(vic));
            // 31 is the largest L the five length bits can hold; the vic == last test flushes the
            // final partial block.
            if (codes.size() == 31 || vic == last) {
                builder.DataBlock(kVideo, codes);
                codes.clear();
            }
        }
        // Codes 1..127 all have bit 7 clear, so each one decodes as a non-native VIC of the same
        // value.
        return Decode(builder.Build()).VideoModes;
    };
    auto modes = decodeCodes(1, 93);
    const auto upper = decodeCodes(94, 127);
    modes.insert(modes.end(), upper.begin(), upper.end());
    // ASSERT rather than EXPECT: with a shorter list the name checks below would quietly cover
    // fewer codes.
    ASSERT_EQ(modes.size(), 127u);
    std::size_t namedSeen = 0;
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.Vic);
        std::string expected = "VIC " + std::to_string(mode.Vic) + " (se CTA-861)";
        // Every code appears once in the table, so each decoded mode matches at most one entry and
        // namedSeen reaches the table size only if every listed code came back.
        for (const auto& [vic, name] : named) {
            if (vic == mode.Vic) {
                expected = name;
                ++namedSeen;
            }
        }
        EXPECT_EQ(mode.Name, expected);
    }
    EXPECT_EQ(namedSeen, named.size());
    // Also ties the parser's table size to this list, so an entry in VicNames that this list lacks
    // is caught.
    EXPECT_EQ(EdidParser::VicNames.size(), named.size());
}

// --- tag 3: vendor-specific ---------------------------------------------------------------------

struct VendorCase {
    std::string_view Label;
    Bytes Payload;
    std::vector<NamedDetails> Expected;
};

TEST(CtaVendorBlock, HdmiLicensingBlock) {
    const VendorCase cases[] = {
        {.Label = "L = 3: the identifier only",
         .Payload = {0x03, 0x0C, 0x00},
         .Expected = {{.Name = "HDMI 1.4 (00-0C-03)"}}},
        {.Label = "L = 4: still no address",
         .Payload = {0x03, 0x0C, 0x00, 0x10},
         .Expected = {{.Name = "HDMI 1.4 (00-0C-03)"}}},
        {.Label = "address 1.0.0.0",
         .Payload = {0x03, 0x0C, 0x00, 0x10, 0x00},
         .Expected = {{.Name = "HDMI 1.4 (00-0C-03)", .Details = {"CEC fysisk adresse: 1.0.0.0"}}}},
        {.Label = "address nibbles in decimal",
         .Payload = {0x03, 0x0C, 0x00, 0x21, 0xA5},
         .Expected = {{.Name = "HDMI 1.4 (00-0C-03)",
                       .Details = {"CEC fysisk adresse: 2.1.10.5"}}}},
        {.Label = "every line",
         .Payload = {0x03, 0x0C, 0x00, 0x10, 0x00, 0xB8, 0x3C},
         .Expected = {{.Name = "HDMI 1.4 (00-0C-03)",
                       .Details = {"CEC fysisk adresse: 1.0.0.0",
                                   "Deep color: 30-bit, 36-bit, YCbCr 4:4:4 deep color",
                                   "Støtter AI (ACP/ISRC)", "Maks TMDS-klokke: 300 MHz"}}}},
        {.Label = "AI without deep colour",
         .Payload = {0x03, 0x0C, 0x00, 0x10, 0x00, 0x80},
         .Expected = {{.Name = "HDMI 1.4 (00-0C-03)",
                       .Details = {"CEC fysisk adresse: 1.0.0.0", "Støtter AI (ACP/ISRC)"}}}},
        {.Label = "30-bit",
         .Payload = {0x03, 0x0C, 0x00, 0x10, 0x00, 0x10},
         .Expected = {{.Name = "HDMI 1.4 (00-0C-03)",
                       .Details = {"CEC fysisk adresse: 1.0.0.0", "Deep color: 30-bit"}}}},
        {.Label = "48-bit and 4:4:4",
         .Payload = {0x03, 0x0C, 0x00, 0x10, 0x00, 0x48},
         .Expected = {{.Name = "HDMI 1.4 (00-0C-03)",
                       .Details = {"CEC fysisk adresse: 1.0.0.0",
                                   "Deep color: 48-bit, YCbCr 4:4:4 deep color"}}}},
        {.Label = "30, 36 and 48 bits; a zero TMDS clock gives no line",
         .Payload = {0x03, 0x0C, 0x00, 0x10, 0x00, 0x70, 0x00},
         .Expected = {{.Name = "HDMI 1.4 (00-0C-03)",
                       .Details = {"CEC fysisk adresse: 1.0.0.0",
                                   "Deep color: 30-bit, 36-bit, 48-bit"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        EXPECT_EQ(DecodeOne(kVendor, c.Payload).VendorBlocks, c.Expected);
    }
}

// Byte 4 times 5 is the TMDS rate, so 0x78 (120) gives 600 MHz and 0x8C (140) 700 MHz; the high
// nibble of byte 6 is the FRL rate, 0x50 giving 5, and a zero rate gives no line. In byte 7, bit 1
// is ALLM, bit 2 FVA and bit 6 QMS. A VRR range also yields the VRR/QMS line, but only when byte 9
// exists too and byte 8 gives a nonzero VRRmin; 0xC0 counts as VRRmin 0.
TEST(CtaVendorBlock, HdmiForumBlock) {
    // One identifier name shared by every case, since only the detail lines vary.
    const std::string name = "HDMI Forum / HDMI 2.x (C4-5D-D8)";
    const VendorCase cases[] = {
        {.Label = "TMDS, FRL, ALLM and FVA",
         .Payload = {0xD8, 0x5D, 0xC4, 0x01, 0x78, 0x00, 0x50, 0x06},
         .Expected = {{.Name = name,
                       .Details = {"Maks TMDS-rate: 600 MHz",
                                   "Maks FRL-rate: 5 (HDMI 2.1 fixed rate link)",
                                   "Støtter ALLM (auto low latency)", "Støtter FVA"}}}},
        {.Label = "a zero TMDS rate gives no line",
         .Payload = {0xD8, 0x5D, 0xC4, 0x01, 0x00},
         .Expected = {{.Name = name}}},
        {.Label = "a VRR range sits between the FRL and ALLM lines",
         .Payload = {0xD8, 0x5D, 0xC4, 0x01, 0x00, 0x00, 0x60, 0x02, 0x28, 0x78},
         .Expected = {{.Name = name,
                       .Details = {"Maks FRL-rate: 6 (HDMI 2.1 fixed rate link)",
                                   "Støtter VRR / QMS", "Støtter ALLM (auto low latency)"}}}},
        {.Label = "QMS flag alone",
         .Payload = {0xD8, 0x5D, 0xC4, 0x01, 0x00, 0x00, 0x00, 0x40},
         .Expected = {{.Name = name, .Details = {"Støtter VRR / QMS"}}}},
        {.Label = "VRRmin 0 declares no range, whatever VRRmax holds",
         .Payload = {0xD8, 0x5D, 0xC4, 0x01, 0x00, 0x00, 0x00, 0x00, 0xC0, 0xFF},
         .Expected = {{.Name = name}}},
        {.Label = "VRRmin without the VRRmax byte is not a range",
         .Payload = {0xD8, 0x5D, 0xC4, 0x01, 0x00, 0x00, 0x00, 0x00, 0x30},
         .Expected = {{.Name = name}}},
        {.Label = "L = 7 has no flag byte for ALLM, FVA or QMS",
         .Payload = {0xD8, 0x5D, 0xC4, 0x01, 0x8C, 0x00, 0x30},
         .Expected = {{.Name = name,
                       .Details = {"Maks TMDS-rate: 700 MHz",
                                   "Maks FRL-rate: 3 (HDMI 2.1 fixed rate link)"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        EXPECT_EQ(DecodeOne(kVendor, c.Payload).VendorBlocks, c.Expected);
    }
}

// Known identifiers get a fixed name with no detail lines whatever follows them; unknown ones show
// the three bytes in reverse as upper-case hex. A vendor block needs the three identifier bytes,
// so L = 2 and L = 0 add nothing to the list.
TEST(CtaVendorBlock, OtherIdentifiersAreNamedOnly) {
    const VendorCase cases[] = {
        {.Label = "HDR10+",
         .Payload = {0x8B, 0x84, 0x90, 0x01, 0xFF},
         .Expected = {{.Name = "HDR10+ (90-84-8B)"}}},
        {.Label = "Dolby Vision",
         .Payload = {0x46, 0xD0, 0x00, 0x10, 0x00, 0xFF},
         .Expected = {{.Name = "Dolby Vision (00-D0-46)"}}},
        {.Label = "unknown, upper-case hex",
         .Payload = {0xAB, 0xCD, 0xEF},
         .Expected = {{.Name = "Leverandørblokk EF-CD-AB"}}},
        {.Label = "the HDMI identifier in the wrong byte order is another vendor",
         .Payload = {0x00, 0x0C, 0x03, 0x10, 0x00},
         .Expected = {{.Name = "Leverandørblokk 03-0C-00"}}},
        {.Label = "L = 2 is skipped", .Payload = {0x03, 0x0C}, .Expected = {}},
        {.Label = "L = 0 is skipped", .Payload = {}, .Expected = {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        EXPECT_EQ(DecodeOne(kVendor, c.Payload).VendorBlocks, c.Expected);
    }
}

// --- tag 4: speaker allocation ------------------------------------------------------------------

struct SpeakerCase {
    std::string_view Label;
    Bytes Payload;
    std::vector<std::string> Expected;
};

// Only the first payload byte is read, each set bit adding one name in rising bit order: 0x0B sets
// bits 0, 1 and 3, giving the front pair, LFE and the rear pair. A zero first byte adds nothing,
// even when later bytes are set.
TEST(CtaSpeakerBlock, SetBitsOfTheFirstByte) {
    const SpeakerCase cases[] = {
        {.Label = "L = 0", .Payload = {}, .Expected = {}},
        {.Label = "0x0B",
         .Payload = {0x0B, 0x00, 0x00},
         .Expected = {"FL/FR (front venstre/høyre)", "LFE (subwoofer)", "RL/RR (bak)"}},
        {.Label = "every bit, in rising order",
         .Payload = {0xFF},
         .Expected = {"FL/FR (front venstre/høyre)", "LFE (subwoofer)", "FC (senter)",
                      "RL/RR (bak)", "RC (bak senter)", "FLC/FRC (front center L/R)",
                      "RLC/RRC (bak center L/R)", "FLW/FRW (wide)"}},
        {.Label = "later bytes are not read",
         .Payload = {0x04, 0xFF, 0xFF},
         .Expected = {"FC (senter)"}},
        {.Label = "no bit", .Payload = {0x00, 0x01}, .Expected = {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        EXPECT_EQ(DecodeOne(kSpeaker, c.Payload).Speakers, c.Expected);
    }
}

// --- tag 7: extended tags, and the reserved tags 0, 5, 6
// ------------------------------------------

struct ExtendedCase {
    std::string_view Label;
    Bytes Payload;
    std::vector<NamedDetails> Expected;
};

// The first payload byte is the extended tag and alone picks the name; tags without a name fall
// back to their number. With L = 0 there is no tag byte, so the block adds no entry.
TEST(CtaExtendedBlock, NamesByExtendedTag) {
    const ExtendedCase cases[] = {
        {.Label = "L = 0 is skipped", .Payload = {}, .Expected = {}},
        {.Label = "0", .Payload = {0x00}, .Expected = {{.Name = "Video Capability"}}},
        {.Label = "1", .Payload = {0x01, 0x00}, .Expected = {{.Name = "Vendor-Specific Video"}}},
        {.Label = "5", .Payload = {0x05}, .Expected = {{.Name = "Colorimetry"}}},
        {.Label = "6 with L = 1", .Payload = {0x06}, .Expected = {{.Name = "HDR Static Metadata"}}},
        {.Label = "7", .Payload = {0x07}, .Expected = {{.Name = "HDR Dynamic Metadata"}}},
        {.Label = "13", .Payload = {0x0D, 0x01}, .Expected = {{.Name = "Video Format Preference"}}},
        {.Label = "14", .Payload = {0x0E, 0x10}, .Expected = {{.Name = "YCbCr 4:2:0 Video Data"}}},
        {.Label = "15",
         .Payload = {0x0F, 0xFF},
         .Expected = {{.Name = "YCbCr 4:2:0 Capability Map"}}},
        {.Label = "18", .Payload = {0x12, 0x00}, .Expected = {{.Name = "HDMI Audio"}}},
        {.Label = "32", .Payload = {0x20, 0x00, 0x00}, .Expected = {{.Name = "InfoFrame"}}},
        {.Label = "17 has no name", .Payload = {0x11}, .Expected = {{.Name = "Extended tag 17"}}},
        {.Label = "255 has no name",
         .Payload = {0xFF, 0x01},
         .Expected = {{.Name = "Extended tag 255"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        EXPECT_EQ(DecodeOne(kExtended, c.Payload).ExtendedBlocks, c.Expected);
    }
}

// For tag 0, bit 7 of byte 1 is QY and bit 6 QS, each shown as selectable or no data. For tag 5,
// byte 1 lists colour spaces: bits 0..4 the five older spaces, bits 5..7 the three BT.2020 ones,
// so 0xE0 gives the three BT.2020 names. Byte 2 never changes the line, yet the colour space line
// needs L of at least 3; a zero byte 1 gives no line.
TEST(CtaExtendedBlock, VideoCapabilityAndColorimetry) {
    const ExtendedCase cases[] = {
        {.Label = "QY selectable",
         .Payload = {0x00, 0x80},
         .Expected = {{.Name = "Video Capability",
                       .Details = {"QY (YCC quant range): selectable",
                                   "QS (RGB quant range): no data"}}}},
        {.Label = "QS selectable",
         .Payload = {0x00, 0x40},
         .Expected = {{.Name = "Video Capability",
                       .Details = {"QY (YCC quant range): no data",
                                   "QS (RGB quant range): selectable"}}}},
        {.Label = "BT.2020 spaces",
         .Payload = {0x05, 0xE0, 0x00},
         .Expected = {{.Name = "Colorimetry",
                       .Details = {"Fargerom: BT.2020 cYCC, BT.2020 YCC, BT.2020 RGB"}}}},
        {.Label = "the low five bits",
         .Payload = {0x05, 0x1F, 0xFF},
         .Expected = {{.Name = "Colorimetry",
                       .Details = {"Fargerom: xvYCC601, xvYCC709, sYCC601, opYCC601, opRGB"}}}},
        {.Label = "no colour space bit",
         .Payload = {0x05, 0x00, 0x0F},
         .Expected = {{.Name = "Colorimetry"}}},
        {.Label = "L = 2 is too short for the colour spaces",
         .Payload = {0x05, 0xFF},
         .Expected = {{.Name = "Colorimetry"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        EXPECT_EQ(DecodeOne(kExtended, c.Payload).ExtendedBlocks, c.Expected);
    }
}

// Byte 1 holds the EOTF bits (0 SDR, 1 HDR gamma, 2 PQ, 3 HLG) and bytes 3, 4 and 5 the max,
// frame-average and min luminance codes; a zero code gives no line. The expected values fit 50 ×
// 2^(code/32) for the first two, so code 115 gives 603.66, shown rounded as 604. The minimum fits
// that unrounded maximum × (code/255)² / 100, so code 50 gives 603.66 × 0.03845 / 100 = 0.2321,
// shown with a decimal comma.
TEST(CtaExtendedBlock, HdrStaticMetadata) {
    const std::string name = "HDR Static Metadata";
    const ExtendedCase cases[] = {
        {.Label = "every line",
         .Payload = {0x06, 0x05, 0x01, 115, 32, 50},
         .Expected = {{.Name = name,
                       .Details = {"EOTF: SDR (gamma), PQ (HDR10)",
                                   "Maks luminans: 604 cd/m² (kode 115)",
                                   "Maks frame-average: 100 cd/m² (kode 32)",
                                   "Min luminans: 0,2321 cd/m² (kode 50)"}}}},
        {.Label = "a minimum of the whole maximum",
         .Payload = {0x06, 0x0F, 0x01, 32, 0, 255},
         .Expected = {{.Name = name,
                       .Details = {"EOTF: SDR (gamma), HDR (gamma), PQ (HDR10), HLG",
                                   "Maks luminans: 100 cd/m² (kode 32)",
                                   "Min luminans: 1 cd/m² (kode 255)"}}}},
        {.Label = "no minimum without a maximum",
         .Payload = {0x06, 0x08, 0x01, 0, 64, 50},
         .Expected = {{.Name = name,
                       .Details = {"EOTF: HLG", "Maks frame-average: 200 cd/m² (kode 64)"}}}},
        {.Label = "L = 4: maximum only, no EOTF bit",
         .Payload = {0x06, 0x00, 0x01, 96},
         .Expected = {{.Name = name, .Details = {"Maks luminans: 400 cd/m² (kode 96)"}}}},
        {.Label = "L = 3: the EOTF line only",
         .Payload = {0x06, 0x04, 0x01},
         .Expected = {{.Name = name, .Details = {"EOTF: PQ (HDR10)"}}}},
        {.Label = "L = 2 is too short for any line",
         .Payload = {0x06, 0x04},
         .Expected = {{.Name = name}}},
    };
    // With L = 2 no EOTF line appears even though byte 1 is present, and the L = 4 case drops the
    // EOTF line only because no bit is set.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        EXPECT_EQ(DecodeOne(kExtended, c.Payload).ExtendedBlocks, c.Expected);
    }
}

// Tags 0, 5 and 6 have no decoder of their own: each becomes a bare entry in ExtendedBlocks named
// by its tag number, even with L = 0, and keeps its walk-order place among the real extended
// blocks. The HDMI block between them goes to VendorBlocks, so the two lists fill independently.
TEST(CtaExtendedBlock, ReservedTagsAreListedByNumberAmongExtendedBlocks) {
    const auto cta = Decode(CtaBlockBuilder()
                                .DataBlock(0, {})
                                .DataBlock(kExtended, {0x05, 0x80, 0x00})
                                .DataBlock(5, {0x01, 0x02, 0x03})
                                .DataBlock(kVendor, {0x03, 0x0C, 0x00})
                                .DataBlock(6, {0x09})
                                .Build());
    const std::vector<NamedDetails> expected = {
        {.Name = "Datablokk type 0"},
        {.Name = "Colorimetry", .Details = {"Fargerom: BT.2020 RGB"}},
        {.Name = "Datablokk type 5"},
        {.Name = "Datablokk type 6"},
    };
    EXPECT_EQ(cta.ExtendedBlocks, expected);
    EXPECT_EQ(cta.VendorBlocks, std::vector<NamedDetails>{{.Name = "HDMI 1.4 (00-0C-03)"}});
}

// --- the collection as a whole ------------------------------------------------------------------

TEST(CtaCollection, BlocksOfOneTagAppendInOrder) {
    // Blocks of one tag need not be adjacent: each decoded entry is appended to its list in walk
    // order, so the second video block's VIC 19 follows 16 and 4, and DTS from the second audio
    // block follows LPCM. Byte 3 is 0x70, a native count of 0, yet 0x90 still decodes as native,
    // so the flag here comes from the descriptor byte.
    const auto cta = Decode(CtaBlockBuilder(3, 0x70)
                                .DataBlock(kVideo, {0x90, 0x04})
                                .DataBlock(kAudio, {0x09, 0x07, 0x07})
                                .DataBlock(kVendor, {0x03, 0x0C, 0x00, 0x20, 0x00})
                                .DataBlock(kSpeaker, {0x01, 0x00, 0x00})
                                .DataBlock(kVideo, {0x13})
                                .DataBlock(kExtended, {0x00, 0xC0})
                                .DataBlock(kVendor, {0xD8, 0x5D, 0xC4, 0x01, 0x78})
                                .DataBlock(kAudio, {0x3D, 0x04, 0xC0})
                                .Build());
    EXPECT_EQ(cta.VideoModes, (std::vector<VideoMode>{
                                  {.Vic = 16, .Name = "1920x1080p @ 60 Hz", .Native = true},
                                  {.Vic = 4, .Name = "1280x720p @ 60 Hz"},
                                  {.Vic = 19, .Name = "1280x720p @ 50 Hz"},
                              }));
    EXPECT_EQ(cta.AudioModes,
              (std::vector<AudioMode>{
                  {.Format = "LPCM", .Channels = 2, .Rates = "32 kHz, 44.1 kHz, 48 kHz"},
                  {.Format = "DTS", .Channels = 6, .Rates = "48 kHz"},
              }));
    EXPECT_EQ(cta.Speakers, std::vector<std::string>{"FL/FR (front venstre/høyre)"});
    EXPECT_EQ(
        cta.VendorBlocks,
        (std::vector<NamedDetails>{
            {.Name = "HDMI 1.4 (00-0C-03)", .Details = {"CEC fysisk adresse: 2.0.0.0"}},
            {.Name = "HDMI Forum / HDMI 2.x (C4-5D-D8)", .Details = {"Maks TMDS-rate: 600 MHz"}},
        }));
    EXPECT_EQ(
        cta.ExtendedBlocks,
        (std::vector<NamedDetails>{
            {.Name = "Video Capability",
             .Details = {"QY (YCC quant range): selectable", "QS (RGB quant range): selectable"}},
        }));
}

TEST(CtaCollection, EmptyBlocksAreSteppedOver) {
    // Audio, video, vendor, speaker and extended blocks of length 0, then a video block.
    const auto cta = Decode(
        CtaBlockBuilder().Raw({0x20, 0x40, 0x60, 0x80, 0xE0}).DataBlock(kVideo, {0x90}).Build());
    // The five header bytes are tags 1, 2, 3, 4 and 7, each with L = 0; the walk moves one byte
    // per header, bytes 4 to 8, and reaches the video block at byte 9.
    EXPECT_EQ(cta.VideoModes,
              (std::vector<VideoMode>{{.Vic = 16, .Name = "1920x1080p @ 60 Hz", .Native = true}}));
    EXPECT_TRUE(cta.AudioModes.empty());
    EXPECT_TRUE(cta.VendorBlocks.empty());
    EXPECT_TRUE(cta.Speakers.empty());
    EXPECT_TRUE(cta.ExtendedBlocks.empty());
}

TEST(CtaCollection, WalkStopsAtTheDetailedTimingOffset) {
    // The second block starts at the offset of the first detailed timing: not a data block.
    const auto cta = Decode(
        CtaBlockBuilder().DataBlock(kVideo, {0x90}).DataBlock(kVideo, {0x84}).DtdOffset(6).Build());
    // The first block spans bytes 4 and 5, so the second header sits exactly on offset 6 and the
    // walk stops before it; 0x84 would otherwise have added native VIC 4.
    EXPECT_EQ(cta.VideoModes,
              (std::vector<VideoMode>{{.Vic = 16, .Name = "1920x1080p @ 60 Hz", .Native = true}}));
}

TEST(CtaCollection, BlockRunningPastTheOffsetIsDecodedAndEndsTheWalk) {
    // Video block at 4 with payload 5..8; the offset 6 lies inside it. Bytes 6 and 7 are 0, so
    // no detailed timing starts there, and the speaker block at 9 lies beyond the offset.
    const auto cta = Decode(CtaBlockBuilder()
                                .DataBlock(kVideo, {0x90, 0x00, 0x00, 0x84})
                                .DataBlock(kSpeaker, {0x01})
                                .DtdOffset(6)
                                .Build());
    // All four payload bytes are read even though bytes 7 and 8 lie past the offset, since the
    // check is made only at each block header.
    EXPECT_EQ(cta.VideoModes, (std::vector<VideoMode>{
                                  {.Vic = 16, .Name = "1920x1080p @ 60 Hz", .Native = true},
                                  {.Vic = 4, .Name = "1280x720p @ 60 Hz", .Native = true},
                              }));
    EXPECT_TRUE(cta.Speakers.empty());
    EXPECT_TRUE(cta.DetailedTimings.empty());
}

// Fills bytes 4 to 119 with video blocks of skipped descriptors, the first one carrying VIC 16,
// so that the next data block header lands on byte 120.
CtaBlockBuilder CollectionUpTo120() {
    // Four video blocks of 1 + 28 bytes take 4 × 29 = 116 bytes, so from byte 4 they end on byte
    // 119. Only the first payload byte is nonzero: 0x10, non-native VIC 16; the other 111
    // descriptors are zero and skipped.
    Bytes first(28, 0x00);
    first[0] = 0x10;
    CtaBlockBuilder builder;
    builder.DataBlock(kVideo, first);
    for (int i = 0; i < 3; ++i) {
        builder.DataBlock(kVideo, Bytes(28, 0x00));
    }
    return builder;
}

struct EndOfBlockCase {
    std::string_view Label;
    std::uint8_t Offset = 0;
    // Written over byte 120 after Build, so the builder never sees this last header.
    std::uint8_t HeaderAt120 = 0;
    // The VICs expected in decode order.
    std::vector<int> Vics;
};

// Header 0x47 is video with L = 7, payload 121..127, so its last byte lies on the checksum
// position and is still read as data. 0x48 would need byte 128, so the walk ends there without
// dropping the VIC 16 decoded before it. Bytes 121..126 add no VIC in any case.
TEST(CtaCollection, LastBlockMayEndOnTheChecksumByteButNotPastIt) {
    const EndOfBlockCase cases[] = {
        {.Label = "L = 7 ends on byte 127, offset 127",
         .Offset = 127,
         .HeaderAt120 = 0x47,
         .Vics = {16, 97}},
        {.Label = "L = 7 ends on byte 127, offset beyond the block",
         .Offset = 255,
         .HeaderAt120 = 0x47,
         .Vics = {16, 97}},
        {.Label = "L = 8 would pass byte 127: the walk ends, earlier blocks stay",
         .Offset = 127,
         .HeaderAt120 = 0x48,
         .Vics = {16}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        // The offset is set on the builder, while bytes 120 and 127 are patched afterwards in the
        // built block.
        auto block = CollectionUpTo120().DtdOffset(c.Offset).Build();
        block[120] = c.HeaderAt120;
        block[127] = 0x61;  // the last payload byte of a 7-byte block: VIC 97
        std::vector<int> vics;
        for (const auto& mode : Decode(block).VideoModes) {
            vics.push_back(mode.Vic);
        }
        EXPECT_EQ(vics, c.Vics);
    }
}

TEST(CtaCollection, ChecksumByteIsNeverReadAsAHeader) {
    // Blocks fill bytes 4 to 126; byte 127 would be a reserved-tag block of length 0.
    auto builder = CollectionUpTo120();
    // A fifth video block of 1 + 6 bytes covers 120..126, leaving only byte 127; offset 200 is
    // past the block, so the offset does not end the walk and no timings are read.
    builder.DataBlock(kVideo, Bytes(6, 0x00)).DtdOffset(200);
    auto block = builder.Build();
    // 0xA0 is tag 5 with L = 0, which the reserved-tag test shows is listed even when empty, so
    // any entry in ExtendedBlocks would mean byte 127 was read as a header.
    block[127] = 0xA0;
    const auto cta = Decode(block);
    EXPECT_TRUE(cta.ExtendedBlocks.empty());
    // Only VIC 16 from the first block; the other blocks hold zero descriptors.
    EXPECT_EQ(cta.VideoModes.size(), 1u);
    EXPECT_TRUE(cta.DetailedTimings.empty());
}

// --- detailed timings ---------------------------------------------------------------------------

using fjelmira::testing::Dtd720p60;

// Timings start right after the collection: the video block ends on byte 5, so the 1080p
// descriptor starts at 6 and the 720p one at 24. Byte 3 is 0x01, one native DTD, yet neither
// timing is marked Preferred.
TEST(CtaDetailedTimings, FollowTheCollectionAndAreNeverPreferred) {
    const auto cta = Decode(CtaBlockBuilder(3, 0x01)
                                .DataBlock(kVideo, {0x90})
                                .Dtd(fjelmira::testing::Dtd1080p60())
                                .Dtd(Dtd720p60())
                                .Build());
    ASSERT_EQ(cta.DetailedTimings.size(), 2u);
    EXPECT_EQ(cta.DetailedTimings[0].Width, 1920);
    EXPECT_EQ(cta.DetailedTimings[0].Height, 1080);
    EXPECT_DOUBLE_EQ(cta.DetailedTimings[0].PixelClockMHz, 148.5);
    EXPECT_EQ(cta.DetailedTimings[1].Width, 1280);
    EXPECT_EQ(cta.DetailedTimings[1].Height, 720);
    EXPECT_DOUBLE_EQ(cta.DetailedTimings[1].RefreshHz, 60);
    EXPECT_FALSE(cta.DetailedTimings[0].Preferred);
    EXPECT_FALSE(cta.DetailedTimings[1].Preferred);
}

struct DtdCase {
    std::string_view Label;
    // Written into the block through DtdOffset; the Dtd calls then place their descriptors from
    // here, 18 bytes apiece.
    std::uint8_t Offset = 4;
    int Timings = 0;          // descriptors written from the offset on
    bool ZeroFirst = false;   // the first slot holds two zero bytes instead
    bool StrayAt112 = false;  // nonzero clock bytes where a seventh timing would start
    // How many timings the decoder must return.
    std::size_t Expected = 0;
};

// Each timing takes 18 bytes and must end before byte 127. From offset 4 six fill 4..111 and a
// seventh would span 112..129; from 109 one ends on 126, from 110 one would end on 127. The stray
// bytes at 112 and 113 make the seventh slot look like a timing, so reading it would show in the
// count.
TEST(CtaDetailedTimings, StopAtZeroBytesAndNeverReachTheChecksum) {
    const DtdCase cases[] = {
        {.Label = "six fit after an empty collection; a seventh could not end before 127",
         .Offset = 4,
         .Timings = 6,
         .StrayAt112 = true,
         .Expected = 6},
        {.Label = "offset 109: one ends on byte 126", .Offset = 109, .Timings = 1, .Expected = 1},
        {.Label = "offset 110: one would end on the checksum byte",
         .Offset = 110,
         .Timings = 1,
         .Expected = 0},
        {.Label = "two zero bytes at the offset hide later timings",
         .Offset = 4,
         .Timings = 3,
         .ZeroFirst = true,
         .Expected = 0},
        {.Label = "offset beyond the block", .Offset = 200, .Timings = 0, .Expected = 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Label);
        CtaBlockBuilder builder;
        builder.DtdOffset(c.Offset);
        for (int i = 0; i < c.Timings; ++i) {
            builder.Dtd(Dtd720p60());
        }
        if (c.ZeroFirst) {
            // Zeroes the first two bytes of the first slot; a zero pair there ends the list before
            // the later, valid timings.
            builder.SetByte(c.Offset, 0).SetByte(c.Offset + 1u, 0);
        }
        if (c.StrayAt112) {
            // A nonzero pair at 112 means only the length rule, not the zero rule, can stop a
            // seventh timing.
            builder.SetByte(112, 0x01).SetByte(113, 0x1D);
        }
        EXPECT_EQ(Decode(builder.Build()).DetailedTimings.size(), c.Expected);
    }
}

// A zero pair in the second slot ends the list there, so the valid third timing at byte 42 is
// never returned.
TEST(CtaDetailedTimings, ZeroBytesEndTheListAfterEarlierTimings) {
    auto builder = CtaBlockBuilder().DataBlock(kVideo, {0x90});
    builder.Dtd(fjelmira::testing::Dtd1080p60()).Dtd(Dtd720p60()).Dtd(Dtd720p60());
    // Only the first two bytes of that slot are cleared; the rest of the 720p descriptor stays in
    // place.
    builder.SetByte(24, 0).SetByte(25, 0);  // the second slot: the first starts at byte 6
    const auto cta = Decode(builder.Build());
    ASSERT_EQ(cta.DetailedTimings.size(), 1u);
    EXPECT_EQ(cta.DetailedTimings[0].Width, 1920);
}

// --- malformed blocks ---------------------------------------------------------------------------

// Plausibility of anything the decoder returns, so that a malformed block cannot produce garbage
// unnoticed.
void ExpectSaneRecord(const CtaExtension& cta) {
    // The bounds follow from the layout: at most six 18-byte timings fit between byte 4 and byte
    // 126, VICs come from one byte and 0 is skipped, and a three-bit channel field plus one spans
    // 1 to 8.
    EXPECT_EQ(cta.Name, "CTA-861");
    EXPECT_LE(cta.DetailedTimings.size(), 6u);
    for (const auto& mode : cta.VideoModes) {
        EXPECT_GE(mode.Vic, 1);
        EXPECT_LE(mode.Vic, 255);
        EXPECT_FALSE(mode.Name.empty());
    }
    for (const auto& mode : cta.AudioModes) {
        EXPECT_GE(mode.Channels, 1);
        EXPECT_LE(mode.Channels, 8);
    }
}

TEST(CtaMalformed, EveryFirstHeaderAtTheBoundaryOffsetsYieldsARecord) {
    // A collection of lying lengths after every possible first header byte, with the offsets
    // around each bound of the walk and of the detailed timings.
    Block block{};
    // i * 37 + 11, cut to eight bits, is only a varying fill so the bytes after each header hold
    // lengths that run past the block; byte 0 is then fixed as in the random test.
    for (std::size_t i = 0; i < block.size(); ++i) {
        block[i] = static_cast<std::uint8_t>(i * 37 + 11);
    }
    block[0] = 0x02;
    // 0..3 leave no collection, 4 to 6 are its first bytes, 109 and 110 straddle the last timing
    // that fits, 126 and 127 the last byte a block may use, and 128 and up lie past the block.
    const int offsets[] = {0,   1,   2,   3,   4,   5,   6,   36,  37,
                           108, 109, 110, 120, 126, 127, 128, 200, 255};
    for (const int offset : offsets) {
        for (int header = 0; header < 256; ++header) {
            // Only bytes 2 and 4 change per iteration; everything else keeps the fill.
            block[2] = static_cast<std::uint8_t>(offset);
            block[4] = static_cast<std::uint8_t>(header);
            CtaExtension cta;
            // ASSERT stops the test at the first throwing pair, and the message names that offset
            // and header.
            ASSERT_NO_THROW(cta = Decode(block)) << "offset " << offset << ", header " << header;
            // Only offsets below 4 have a fixed expectation; for the others the test requires just
            // that decoding returns.
            if (offset < 4) {
                ExpectNoDataBlocks(cta);
                ASSERT_TRUE(cta.DetailedTimings.empty());
            }
        }
    }
}

TEST(CtaMalformed, RandomBlocksYieldSaneRecords) {
    // A fixed seed makes every run decode the same 5000 blocks, so a reported round number
    // reproduces.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 5000; ++round) {
        Block block{};
        for (auto& b : block) {
            b = static_cast<std::uint8_t>(byte(random));
        }
        block[0] = 0x02;
        CtaExtension cta;
        ASSERT_NO_THROW(cta = Decode(block, false)) << "round " << round;
        ExpectSaneRecord(cta);
        // HasFailure stays true once any expectation in this test has failed, so FAIL() ends the
        // test at the first bad round and names it instead of running the remaining rounds.
        if (::testing::Test::HasFailure()) {
            FAIL() << "round " << round;
        }
    }
}

// A four-byte view is too short to decode: revision stays 0 although byte 1 holds 3, and only the
// name and the checksum flag passed in are filled.
TEST(CtaMalformed, ShortViewGivesTheBareRecord) {
    const Bytes shortBlock = {0x02, 0x03, 0x04, 0x40};
    const auto cta = EdidParser::ParseCta(ByteView(shortBlock), true);
    EXPECT_EQ(cta.Name, "CTA-861");
    EXPECT_TRUE(cta.ChecksumOk);
    EXPECT_EQ(cta.Revision, 0);
    ExpectNoDataBlocks(cta);
}

}  // namespace
}  // namespace fjelmira
