// CTA-861 extension blocks: the header flags, the data block collection and the detailed timing
// descriptors after it. Every payload read is guarded by the data block's own length, and the
// ByteView checks every index on top of that, so a malformed block only shortens the result.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "decoding/BitNames.h"
#include "decoding/EdidParser.h"
#include "decoding/Formatting.h"
#include "decoding/HexText.h"
#include "decoding/TextPieces.h"

namespace fjelmira {

const std::map<int, std::string_view> EdidParser::VicNames = {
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

const std::map<int, std::string_view> EdidParser::AudioFormatNames = {
    {1, "LPCM"},
    {2, "AC-3"},
    {3, "MPEG-1"},
    {4, "MP3"},
    {5, "MPEG-2"},
    {6, "AAC LC"},
    {7, "DTS"},
    {8, "ATRAC"},
    {9, "DSD (One Bit Audio)"},
    {10, "Enhanced AC-3 (DD+)"},
    {11, "DTS-HD"},
    {12, "MAT (Dolby TrueHD)"},
    {13, "DST"},
    {14, "WMA Pro"},
    {15, "Utvidet"},
};

const std::array<std::string_view, 8> EdidParser::SpeakerNames = {
    "FL/FR (front venstre/høyre)",
    "LFE (subwoofer)",
    "FC (senter)",
    "RL/RR (bak)",
    "RC (bak senter)",
    "FLC/FRC (front center L/R)",
    "RLC/RRC (bak center L/R)",
    "FLW/FRW (wide)",
};

namespace {

// Data block tags (bits 7..5 of the header byte).
constexpr int kAudioTag = 1;
constexpr int kVideoTag = 2;
constexpr int kVendorTag = 3;
constexpr int kSpeakerTag = 4;
constexpr int kExtendedTag = 7;

constexpr std::size_t kBlockSize = 128;
constexpr std::size_t kChecksumByte = 127;
constexpr std::size_t kFirstDataBlock = 4;
constexpr std::size_t kDtdSize = 18;

constexpr std::string_view kListSeparator = ", ";

// Short audio descriptor sample rates, by bit of the second byte.
constexpr auto kSampleRates =
    ByRisingBit<7>({"32 kHz", "44.1 kHz", "48 kHz", "88.2 kHz", "96 kHz", "176.4 kHz", "192 kHz"});

// Colorimetry data block, first byte, by bit.
constexpr auto kColorimetryNames = ByRisingBit<8>({
    "xvYCC601",
    "xvYCC709",
    "sYCC601",
    "opYCC601",
    "opRGB",
    "BT.2020 cYCC",
    "BT.2020 YCC",
    "BT.2020 RGB",
});

// HDR static metadata data block, supported electro-optical transfer functions, by bit.
constexpr auto kEotfNames = ByRisingBit<4>({"SDR (gamma)", "HDR (gamma)", "PQ (HDR10)", "HLG"});

// HDMI deep colour flags, in the order they are listed (not bit order).
constexpr std::array<BitName, 4> kDeepColourNames = {{
    {.Bit = 4, .Name = "30-bit"},
    {.Bit = 5, .Name = "36-bit"},
    {.Bit = 6, .Name = "48-bit"},
    {.Bit = 3, .Name = "YCbCr 4:4:4 deep color"},
}};

// The most detail lines each decoded block can have, so each list is allocated once.
constexpr std::size_t kMaxHdmiLines = 4;
constexpr std::size_t kMaxHdmiForumLines = 5;
constexpr std::size_t kMaxHdrStaticLines = 4;

constexpr std::string_view kHdmiOui = "00-0C-03";
constexpr std::string_view kHdmiForumOui = "C4-5D-D8";
constexpr std::string_view kHdr10PlusOui = "90-84-8B";
constexpr std::string_view kDolbyVisionOui = "00-D0-46";

// --- tag 1 ----------------------------------------------------------------------------------

std::string AudioFormatName(int code) {
    const auto found = EdidParser::AudioFormatNames.find(code);
    return found != EdidParser::AudioFormatNames.end() ? std::string(found->second)
                                                       : Concat("Format ", DecimalText(code));
}

// Three bytes per short audio descriptor; a trailing part of one is ignored.
void DecodeAudioBlock(ByteView payload, CtaExtension& cta) {
    for (std::size_t at = 0; at + 2 < payload.Size(); at += 3) {
        const std::uint8_t format = payload[at];
        cta.AudioModes.push_back(
            {.Format = AudioFormatName(EdidParser::Bits(format, 6, 3)),
             .Channels = EdidParser::Bits(format, 2, 0) + 1,
             .Rates = ListOfSetBits("", payload[at + 1], kSampleRates, kListSeparator)});
    }
}

// --- tag 2 ----------------------------------------------------------------------------------

std::string VicName(int vic) {
    const auto found = EdidParser::VicNames.find(vic);
    return found != EdidParser::VicNames.end() ? std::string(found->second)
                                               : Concat("VIC ", DecimalText(vic), " (se CTA-861)");
}

// Bytes 0x81..0xC0 mark native VICs 1..64. Since CTA-861-F the bytes 0xC1..0xFF are plain
// 8-bit VICs 193..255 that carry no native flag.
void DecodeVideoBlock(ByteView payload, CtaExtension& cta) {
    for (std::size_t at = 0; at < payload.Size(); ++at) {
        const std::uint8_t svd = payload[at];
        if ((svd & 0x7F) == 0) {
            continue;
        }
        const bool sevenBit = svd <= 0xC0;
        const int vic = sevenBit ? (svd & 0x7F) : svd;
        cta.VideoModes.push_back(
            {.Vic = vic, .Name = VicName(vic), .Native = sevenBit && EdidParser::IsBitSet(svd, 7)});
    }
}

// --- tag 3 ----------------------------------------------------------------------------------

// Source physical address, deep colour, ACP/ISRC and the TMDS clock limit.
std::vector<std::string> HdmiDetails(ByteView p) {
    const std::size_t length = p.Size();
    std::vector<std::string> lines;
    lines.reserve(kMaxHdmiLines);
    if (length >= 5) {
        lines.push_back(Concat("CEC fysisk adresse: ", DecimalText(EdidParser::Bits(p[3], 7, 4)),
                               ".", DecimalText(EdidParser::Bits(p[3], 3, 0)), ".",
                               DecimalText(EdidParser::Bits(p[4], 7, 4)), ".",
                               DecimalText(EdidParser::Bits(p[4], 3, 0))));
    }
    if (length >= 6) {
        const std::uint8_t flags = p[5];
        if (std::string depths =
                ListOfSetBits("Deep color: ", flags, kDeepColourNames, kListSeparator);
            !depths.empty()) {
            lines.push_back(std::move(depths));
        }
        if (EdidParser::IsBitSet(flags, 7)) {
            lines.emplace_back("Støtter AI (ACP/ISRC)");
        }
    }
    if (length >= 7 && p[6] != 0) {
        lines.push_back(Concat("Maks TMDS-klokke: ", DecimalText(p[6] * 5), " MHz"));
    }
    return lines;
}

// The sink takes part in variable refresh: it declares a VRR range (VRRmin, the low six bits
// of payload byte 8, is not 0) or sets the QMS flag (bit 6 of payload byte 7).
bool DeclaresVrrOrQms(ByteView p) {
    const bool vrrRange = p.Size() >= 10 && EdidParser::Bits(p[8], 5, 0) != 0;
    const bool qms = p.Size() >= 8 && EdidParser::IsBitSet(p[7], 6);
    return vrrRange || qms;
}

// The HDMI Forum block: TMDS rate, FRL rate, VRR/QMS, ALLM and FVA.
std::vector<std::string> HdmiForumDetails(ByteView p) {
    const std::size_t length = p.Size();
    std::vector<std::string> lines;
    lines.reserve(kMaxHdmiForumLines);
    if (length >= 5 && p[4] != 0) {
        lines.push_back(Concat("Maks TMDS-rate: ", DecimalText(p[4] * 5), " MHz"));
    }
    if (length >= 7 && EdidParser::Bits(p[6], 7, 4) != 0) {
        lines.push_back(Concat("Maks FRL-rate: ", DecimalText(EdidParser::Bits(p[6], 7, 4)),
                               " (HDMI 2.1 fixed rate link)"));
    }
    if (length >= 7 && DeclaresVrrOrQms(p)) {
        lines.emplace_back("Støtter VRR / QMS");
    }
    if (length >= 8 && EdidParser::IsBitSet(p[7], 1)) {
        lines.emplace_back("Støtter ALLM (auto low latency)");
    }
    if (length >= 8 && EdidParser::IsBitSet(p[7], 2)) {
        lines.emplace_back("Støtter FVA");
    }
    return lines;
}

void DecodeVendorBlock(ByteView payload, CtaExtension& cta) {
    if (payload.Size() < 3) {
        return;
    }
    const OuiText oui(payload);
    NamedDetails block;
    if (oui.View() == kHdmiOui) {
        block.Name = Concat("HDMI 1.4 (", oui, ")");
        block.Details = HdmiDetails(payload);
    } else if (oui.View() == kHdmiForumOui) {
        block.Name = Concat("HDMI Forum / HDMI 2.x (", oui, ")");
        block.Details = HdmiForumDetails(payload);
    } else if (oui.View() == kHdr10PlusOui) {
        block.Name = Concat("HDR10+ (", oui, ")");
    } else if (oui.View() == kDolbyVisionOui) {
        block.Name = Concat("Dolby Vision (", oui, ")");
    } else {
        block.Name = Concat("Leverandørblokk ", oui);
    }
    cta.VendorBlocks.push_back(std::move(block));
}

// --- tag 4 ----------------------------------------------------------------------------------

void DecodeSpeakerBlock(ByteView payload, CtaExtension& cta) {
    if (payload.Empty()) {
        return;
    }
    const std::uint8_t speakers = payload[0];
    for (std::size_t bit = 0; bit < EdidParser::SpeakerNames.size(); ++bit) {
        if (EdidParser::IsBitSet(speakers, static_cast<int>(bit))) {
            cta.Speakers.emplace_back(EdidParser::SpeakerNames[bit]);
        }
    }
}

// --- tag 7 ----------------------------------------------------------------------------------

std::string ExtendedTagName(int tag) {
    switch (tag) {
        case 0:
            return "Video Capability";
        case 1:
            return "Vendor-Specific Video";
        case 5:
            return "Colorimetry";
        case 6:
            return "HDR Static Metadata";
        case 7:
            return "HDR Dynamic Metadata";
        case 13:
            return "Video Format Preference";
        case 14:
            return "YCbCr 4:2:0 Video Data";
        case 15:
            return "YCbCr 4:2:0 Capability Map";
        case 18:
            return "HDMI Audio";
        case 32:
            return "InfoFrame";
        default:
            return Concat("Extended tag ", DecimalText(tag));
    }
}

std::vector<std::string> VideoCapabilityDetails(ByteView p) {
    if (p.Size() < 2) {
        return {};
    }
    const auto selectable = [](bool set) { return set ? "selectable" : "no data"; };
    // Pushed one by one: a braced list would copy each line once more.
    std::vector<std::string> lines;
    lines.reserve(2);
    lines.push_back(Concat("QY (YCC quant range): ", selectable(EdidParser::IsBitSet(p[1], 7))));
    lines.push_back(Concat("QS (RGB quant range): ", selectable(EdidParser::IsBitSet(p[1], 6))));
    return lines;
}

std::vector<std::string> ColorimetryDetails(ByteView p) {
    if (p.Size() < 3) {
        return {};
    }
    std::string spaces = ListOfSetBits("Fargerom: ", p[1], kColorimetryNames, kListSeparator);
    if (spaces.empty()) {
        return {};
    }
    std::vector<std::string> lines;
    lines.push_back(std::move(spaces));
    return lines;
}

// A luminance code value stands for 50 * 2^(code / 32) cd/m².
double LuminanceFromCode(std::uint8_t code) {
    return 50.0 * std::pow(2.0, code * 0.03125);
}

std::string LuminanceLine(std::string_view label, double value, int digits, std::uint8_t code) {
    return Concat(label, Formatting::Number(value, digits), " cd/m² (kode ", DecimalText(code),
                  ")");
}

// The minimum luminance is stored relative to the maximum, so it needs a maximum to mean
// anything.
std::vector<std::string> HdrStaticMetadataDetails(ByteView p) {
    const std::size_t length = p.Size();
    if (length < 3) {
        return {};
    }
    std::vector<std::string> lines;
    lines.reserve(kMaxHdrStaticLines);
    if (std::string eotfs = ListOfSetBits("EOTF: ", p[1], kEotfNames, kListSeparator);
        !eotfs.empty()) {
        lines.push_back(std::move(eotfs));
    }
    const bool hasMax = length >= 4 && p[3] > 0;
    const double maxLuminance = hasMax ? LuminanceFromCode(p[3]) : 0.0;
    if (hasMax) {
        lines.push_back(LuminanceLine("Maks luminans: ", maxLuminance, 0, p[3]));
    }
    if (length >= 5 && p[4] > 0) {
        lines.push_back(LuminanceLine("Maks frame-average: ", LuminanceFromCode(p[4]), 0, p[4]));
    }
    if (length >= 6 && p[5] > 0 && hasMax) {
        const double ratio = p[5] / 255.0;
        const double minLuminance = ratio * ratio * maxLuminance / 100.0;
        lines.push_back(LuminanceLine("Min luminans: ", minLuminance, 4, p[5]));
    }
    return lines;
}

void DecodeExtendedBlock(ByteView payload, CtaExtension& cta) {
    if (payload.Empty()) {
        return;
    }
    const int tag = payload[0];
    NamedDetails block{.Name = ExtendedTagName(tag)};
    switch (tag) {
        case 0:
            block.Details = VideoCapabilityDetails(payload);
            break;
        case 5:
            block.Details = ColorimetryDetails(payload);
            break;
        case 6:
            block.Details = HdrStaticMetadataDetails(payload);
            break;
        default:
            break;
    }
    cta.ExtendedBlocks.push_back(std::move(block));
}

// --- the collection -------------------------------------------------------------------------

void DecodeDataBlock(int tag, ByteView payload, CtaExtension& cta) {
    switch (tag) {
        case kAudioTag:
            DecodeAudioBlock(payload, cta);
            break;
        case kVideoTag:
            DecodeVideoBlock(payload, cta);
            break;
        case kVendorTag:
            DecodeVendorBlock(payload, cta);
            break;
        case kSpeakerTag:
            DecodeSpeakerBlock(payload, cta);
            break;
        case kExtendedTag:
            DecodeExtendedBlock(payload, cta);
            break;
        default:  // 0, 5 and 6 are reserved: listed by number only, whatever their length
            cta.ExtendedBlocks.push_back({.Name = Concat("Datablokk type ", DecimalText(tag))});
            break;
    }
}

// Calls visit(tag, payload) for each data block of the collection, in order. The collection
// runs from byte 4 up to the first detailed timing at dtdOffset. A block may run past that
// offset (its payload is still read), but never past the last byte of the block.
template <typename Visit>
void ForEachDataBlock(ByteView block, std::size_t dtdOffset, Visit visit) {
    std::size_t at = kFirstDataBlock;
    while (at < dtdOffset && at < kChecksumByte) {
        const std::uint8_t header = block[at];
        const auto length = static_cast<std::size_t>(EdidParser::Bits(header, 4, 0));
        if (at + length > kChecksumByte) {
            return;
        }
        visit(EdidParser::Bits(header, 7, 5), block.Sub(at + 1, length));
        at += length + 1;
    }
}

// Room for every entry the collection can add, judged from the block headers alone, so that
// each list is allocated once instead of growing step by step.
void ReserveLists(ByteView block, std::size_t dtdOffset, CtaExtension& cta) {
    std::size_t videoModes = 0;
    std::size_t audioModes = 0;
    std::size_t speakers = 0;
    std::size_t vendorBlocks = 0;
    std::size_t extendedBlocks = 0;
    ForEachDataBlock(block, dtdOffset, [&](int tag, ByteView payload) {
        switch (tag) {
            case kAudioTag:
                audioModes += payload.Size() / 3;
                break;
            case kVideoTag:
                videoModes += payload.Size();
                break;
            case kVendorTag:
                ++vendorBlocks;
                break;
            case kSpeakerTag:
                speakers += EdidParser::SpeakerNames.size();
                break;
            default:  // extended tags and the reserved tags 0, 5 and 6
                ++extendedBlocks;
                break;
        }
    });
    cta.VideoModes.reserve(videoModes);
    cta.AudioModes.reserve(audioModes);
    cta.Speakers.reserve(speakers);
    cta.VendorBlocks.reserve(vendorBlocks);
    cta.ExtendedBlocks.reserve(extendedBlocks);
}

void WalkDataBlocks(ByteView block, std::size_t dtdOffset, CtaExtension& cta) {
    ReserveLists(block, dtdOffset, cta);
    ForEachDataBlock(block, dtdOffset,
                     [&cta](int tag, ByteView payload) { DecodeDataBlock(tag, payload, cta); });
}

// Detailed timings follow the collection until two zero bytes; the last one may end at byte
// 126, never in the checksum byte. Calls visit(descriptor) for each.
template <typename Visit>
void ForEachDetailedTiming(ByteView block, std::size_t dtdOffset, Visit visit) {
    for (std::size_t at = dtdOffset; at + kDtdSize - 1 < kChecksumByte; at += kDtdSize) {
        if (block[at] == 0 && block[at + 1] == 0) {
            return;
        }
        visit(block.Sub(at, kDtdSize));
    }
}

void ReadDetailedTimings(ByteView block, std::size_t dtdOffset, CtaExtension& cta) {
    std::size_t count = 0;
    ForEachDetailedTiming(block, dtdOffset, [&count](ByteView) { ++count; });
    cta.DetailedTimings.reserve(count);
    ForEachDetailedTiming(block, dtdOffset, [&cta](ByteView descriptor) {
        if (auto timing = EdidParser::ParseDetailedTiming(descriptor)) {
            cta.DetailedTimings.push_back(std::move(*timing));
        }
    });
}

}  // namespace

CtaExtension EdidParser::ParseCta(ByteView block, bool checksumOk) {
    CtaExtension cta;
    cta.Name = "CTA-861";
    cta.ChecksumOk = checksumOk;
    if (block.Size() < kBlockSize) {
        return cta;  // not a whole extension block: nothing of it can be trusted
    }
    cta.Revision = block[1];
    const std::uint8_t flags = block[3];
    cta.Underscan = IsBitSet(flags, 7);
    cta.BasicAudio = IsBitSet(flags, 6);
    cta.YCbCr444 = IsBitSet(flags, 5);
    cta.YCbCr422 = IsBitSet(flags, 4);
    cta.NativeDtdCount = Bits(flags, 3, 0);

    const std::size_t dtdOffset = block[2];
    if (dtdOffset < kFirstDataBlock) {
        return cta;
    }
    WalkDataBlocks(block, dtdOffset, cta);
    ReadDetailedTimings(block, dtdOffset, cta);
    return cta;
}

}  // namespace fjelmira
