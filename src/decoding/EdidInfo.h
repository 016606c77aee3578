// The records of one decoded EDID. The decoder fills them once; everything else only reads them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace fjelmira {

// One 18-byte detailed timing descriptor of the base block or of a CTA-861 block.
struct DetailedTiming {
    int Width = 0;
    int Height = 0;  // frame height: twice the field lines when interlaced
    double RefreshHz = 0;
    double PixelClockMHz = 0;
    bool Interlaced = false;
    std::string Sync;
    int HBlank = 0;
    int VBlank = 0;
    int HSyncOffset = 0;
    int HSyncWidth = 0;
    int VSyncOffset = 0;
    int VSyncWidth = 0;
    int ImageWidthMm = 0;
    int ImageHeightMm = 0;
    bool Preferred = false;

    // "1920x1080p @ 60 Hz (148,5 MHz pixelklokke)"
    std::string Summary() const;
};

// A base-block display descriptor that is not a timing: a kind key and its value in words.
struct DisplayDescriptorInfo {
    std::string Type;
    std::string Value;
};

// Fields every extension kind shares. Never stored on its own: an entry of
// EdidInfo::Extensions is always exactly one of the three kinds below.
struct ExtensionBlock {
    std::string Name;
    bool ChecksumOk = false;
};

// An extension block known by its title only.
struct GenericExtension final : ExtensionBlock {};

struct VideoMode {
    int Vic = 0;
    std::string Name;
    bool Native = false;
};

struct AudioMode {
    std::string Format;
    int Channels = 0;
    std::string Rates;
};

struct NamedDetails {
    std::string Name;
    std::vector<std::string> Details;
};

struct CtaExtension final : ExtensionBlock {
    int Revision = 0;
    bool BasicAudio = false;
    bool YCbCr444 = false;
    bool YCbCr422 = false;
    std::vector<VideoMode> VideoModes;
    std::vector<AudioMode> AudioModes;
    std::vector<std::string> Speakers;
    std::vector<NamedDetails> VendorBlocks;
    std::vector<NamedDetails> ExtendedBlocks;
    bool Underscan = false;
    std::vector<DetailedTiming> DetailedTimings;
    int NativeDtdCount = 0;
};

// One 20-byte DisplayID detailed timing (Type I or Type VII).
struct DisplayIdTiming {
    int Width = 0;
    int Height = 0;
    double RefreshHz = 0;
    double PixelClockMHz = 0;
    bool Preferred = false;
    std::string Flags;
    std::string Sync;
    int HBlank = 0;
    int VBlank = 0;
    int HSyncOffset = 0;
    int HSyncWidth = 0;
    int VSyncOffset = 0;
    int VSyncWidth = 0;

    // "2560x1600 @ 240 Hz (1128,06 MHz pixelklokke)", with "  *foretrukket*" when preferred.
    std::string Summary() const;
};

struct DisplayIdBlockInfo {
    std::string Tag;
    std::string Name;
    int Revision = 0;
    std::vector<std::string> Details;
    std::vector<DisplayIdTiming> Timings;
    int PayloadLength = 0;
};

struct DisplayIdExtension final : ExtensionBlock {
    std::string Version;
    std::string ProductType;
    int SectionBytes = 0;
    bool SectionChecksumOk = false;
    std::vector<DisplayIdBlockInfo> Blocks;
    int ExtensionCount = 0;
};

// The outputs branch on the exact kind of each extension entry.
using Extension = std::variant<GenericExtension, CtaExtension, DisplayIdExtension>;

// The fields shared by every kind of extension entry.
const ExtensionBlock& BlockOf(const Extension& extension);

// One entry of the merged supported-modes list.
struct DisplayMode {
    int Width = 0;
    int Height = 0;
    double RefreshHz = 0;
    bool Interlaced = false;
    bool Preferred = false;
    std::vector<std::string> Sources;

    // The fixed-column line of the console report: "  640x480   @    59,94 Hz p  [established]".
    std::string Describe() const;
};

// Everything decoded from one EDID.
struct EdidInfo {
    bool HeaderOk = false;
    bool ChecksumOk = false;
    std::string Version;
    std::string ManufacturerId;
    std::string ProductCode;
    std::uint32_t SerialNumber = 0;
    std::string ManufactureDate;
    std::optional<std::string> MonitorName;
    std::optional<std::string> MonitorSerial;
    std::string VideoInput;
    std::string ScreenSize;
    int ScreenWidthCm = 0;
    int ScreenHeightCm = 0;
    std::optional<double> Gamma;
    std::vector<std::uint8_t> Raw;
    std::vector<std::string> Features;
    std::vector<std::string> EstablishedTimings;
    std::vector<std::string> StandardTimings;
    std::vector<DetailedTiming> DetailedTimings;
    std::vector<DisplayMode> SupportedModes;
    std::vector<Extension> Extensions;
    std::vector<DisplayDescriptorInfo> Descriptors;
    int Week = 0;
    std::optional<int> Year;
    int ExtensionCount = 0;
    bool IsDigital = false;

    // Summary of the first base-block detailed timing; none when there is none.
    std::optional<std::string> PreferredMode() const;
};

}  // namespace fjelmira
