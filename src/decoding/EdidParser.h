// The EDID decoder: a pure function from bytes to an EdidInfo. One source file per block family
// (base block, CTA-861, DisplayID) plus the supported-modes list and the hex dump.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "decoding/ByteView.h"
#include "decoding/EdidInfo.h"

namespace fjelmira {

class ModeMap;

struct EstablishedTiming {
    std::string_view Name;
    int ByteIndex = 0;  // counted from EDID byte 35
    int Bit = 0;
};

// A mode read back from an established or standard timing text.
struct ParsedModeText {
    int Width = 0;
    int Height = 0;
    double RefreshHz = 0;
};

// A mode read back from a CTA-861 video code name.
struct ParsedVicName {
    int Width = 0;
    int Height = 0;
    double RefreshHz = 0;
    bool Interlaced = false;
};

class EdidParser {
  public:
    EdidParser() = delete;

    // --- entry and base block ---------------------------------------------------------------

    // Decodes a whole EDID. Throws EdidDecodeError, and nothing else, for fewer than 128 bytes.
    static EdidInfo Parse(std::span<const std::uint8_t> bytes);

    // One 18-byte detailed timing descriptor; none when both clock bytes are 0.
    static std::optional<DetailedTiming> ParseDetailedTiming(ByteView descriptor);

    // One 18-byte display descriptor; none for the dummy tag 0x10.
    static std::optional<DisplayDescriptorInfo> ParseDescriptor(ByteView descriptor);

    // Printable ASCII up to the first line feed, other bytes dropped, blanks trimmed.
    static std::string ReadAscii(ByteView bytes);

    // Bits hi down to lo of value, moved down to bit 0. Inline: the decoders call it for
    // nearly every field.
    static constexpr int Bits(std::uint8_t value, int hi, int lo) {
        return (value >> lo) & ((1 << (hi - lo + 1)) - 1);
    }

    // Whether bit `bit` (0 to 7) of value is set.
    static constexpr bool IsBitSet(std::uint8_t value, int bit) {
        return Bits(value, bit, bit) != 0;
    }

    static const std::array<EstablishedTiming, 17> EstablishedTimingTable;

    // --- CTA-861 ------------------------------------------------------------------------------

    // block: the 128 bytes of an extension block whose tag byte is 0x02.
    static CtaExtension ParseCta(ByteView block, bool checksumOk);

    static const std::map<int, std::string_view> VicNames;
    static const std::map<int, std::string_view> AudioFormatNames;
    static const std::array<std::string_view, 8> SpeakerNames;

    // --- DisplayID ----------------------------------------------------------------------------

    // section: bytes 1 to 127 of an extension block whose tag byte is 0x70 (127 bytes).
    static DisplayIdExtension ParseDisplayId(ByteView section, bool checksumOk);
    static DisplayIdBlockInfo ParseDisplayIdBlock(int tag, int revision, ByteView payload);
    // descriptor: 20 bytes of a Type I (tag 0x03) or Type VII (tag 0x22) timing block.
    static std::optional<DisplayIdTiming> ParseDisplayIdTiming(ByteView descriptor, int tag);
    static std::string BitDepths(std::uint8_t flags);
    // Two upper-case hex digits ("0A"); for hex in a text being glued, HexText holds them inline.
    static std::string ByteToHex(std::uint8_t value);

    static const std::map<int, std::string_view> DisplayIdBlockNames;
    static const std::map<int, std::string_view> DisplayIdProductTypes;
    static const std::map<int, std::string_view> DisplayIdUseCases;

    // --- supported modes ----------------------------------------------------------------------

    static std::vector<DisplayMode> BuildModes(const EdidInfo& info);
    static void AddMode(int width, int height, double refreshHz, bool interlaced,
                        std::string_view source, bool preferred, ModeMap& modes);
    static std::optional<ParsedModeText> TryParseModeText(std::string_view text);
    static std::optional<ParsedVicName> TryParseVicName(std::string_view text);
    static std::int64_t ModePixelCountKey(const DisplayMode& mode);
    static double ModeRefreshKey(const DisplayMode& mode);

    // --- dump ---------------------------------------------------------------------------------

    // "0000  00 FF FF FF FF FF FF 00 ...", one line per 16 bytes.
    static std::vector<std::string> HexDump(std::span<const std::uint8_t> bytes);
};

}  // namespace fjelmira
