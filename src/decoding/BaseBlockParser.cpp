// The 128-byte base block and the walk over the extension blocks that follow it.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "decoding/EdidDecodeError.h"
#include "decoding/EdidParser.h"
#include "decoding/Formatting.h"
#include "decoding/HexText.h"
#include "decoding/TextPieces.h"

namespace fjelmira {

namespace {

// Every EDID block, base or extension, has this size. Parse refuses shorter input, and
// AddExtensions walks the rest of the input in steps of it.
constexpr std::size_t kBlockSize = 128;
// The fixed eight-byte EDID header. A mismatch only clears HeaderOk, and decoding goes on.
constexpr std::array<std::uint8_t, 8> kHeader = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00};

constexpr std::size_t kEstablishedOffset = 35;
constexpr std::size_t kStandardOffset = 38;
constexpr int kStandardSlots = 8;
// Four 18-byte descriptor slots fill bytes 54 to 125, ending just before the extension count at
// byte 126.
constexpr std::size_t kFirstDescriptorOffset = 54;
constexpr std::size_t kDescriptorSize = 18;
constexpr int kDescriptorSlots = 4;
constexpr std::size_t kExtensionCountOffset = 126;

constexpr std::uint8_t kCtaTag = 0x02;
constexpr std::uint8_t kVideoTimingBlockTag = 0x10;
constexpr std::uint8_t kDisplayIdTag = 0x70;
constexpr std::uint8_t kBlockMapTag = 0xF0;

// This table is indexed by the low four bits of byte 20, so each of the 16 values has an entry and
// no index can run past the end.
constexpr std::array<std::string_view, 16> kDigitalInterfaces = {
    "udefinert", "DVI",    "HDMI-a", "HDMI-b", "MDDI",   "DisplayPort", "ukjent", "ukjent",
    "ukjent",    "ukjent", "ukjent", "ukjent", "ukjent", "ukjent",      "ukjent", "ukjent"};
// This table is indexed by bits 6 to 4 of byte 20: eight values, eight entries.
constexpr std::array<std::string_view, 8> kColourDepths = {
    "udefinert", "6 bit", "8 bit", "10 bit", "12 bit", "14 bit", "16 bit", "reservert"};
constexpr std::array<std::string_view, 4> kColourFormats = {"RGB 4:4:4", "RGB 4:4:4 + YCrCb 4:4:4",
                                                            "RGB 4:4:4 + YCrCb 4:2:2",
                                                            "RGB 4:4:4 + YCrCb 4:4:4 + 4:2:2"};

bool HasHeader(ByteView base) {
    // The view must hold at least eight bytes, or ByteView throws.
    for (std::size_t i = 0; i < kHeader.size(); ++i) {
        if (base[i] != kHeader[i]) {
            return false;
        }
    }
    return true;
}

// Both version tests look at bytes 18 and 19 only: any version 2 or later passes.
bool IsAtLeast(ByteView base, int minRevision) {
    const int version = base[18];
    const int revision = base[19];
    return version >= 2 || (version == 1 && revision >= minRevision);
}

std::string ManufacturerId(ByteView base) {
    // Bytes 8 and 9 hold three 5-bit letters, big-endian. Adding 0x40 maps 1 to 'A' and 26 to 'Z',
    // and a field of 0 gives '@'.
    const unsigned packed = (static_cast<unsigned>(base[8]) << 8) | base[9];
    std::string id(3, '@');
    id[0] = static_cast<char>(0x40 + ((packed >> 10) & 31));
    id[1] = static_cast<char>(0x40 + ((packed >> 5) & 31));
    id[2] = static_cast<char>(0x40 + (packed & 31));
    return id;
}

std::string ManufactureDate(int week, const std::optional<int>& year) {
    if (!year) {
        return "ikke oppgitt";
    }
    const DecimalText yearText(*year);
    // Week 0xFF marks a model year instead of a week. Weeks outside 1 to 54, 0 included, show the
    // year alone.
    if (week == 0xFF) {
        return Concat("modellår ", yearText);
    }
    if (week >= 1 && week <= 54) {
        return Concat("uke ", DecimalText(week), ", ", yearText);
    }
    return std::string(yearText.View());
}

std::string VideoInput(ByteView base, bool isDigital) {
    if (!isDigital) {
        return "Analog (VGA)";
    }
    const std::uint8_t input = base[20];
    // The interface and colour depth fields are read only from version 1.4 on. Older digital
    // inputs show bit 0's DFP flag instead.
    if (IsAtLeast(base, 4)) {
        return Concat("Digital (",
                      kDigitalInterfaces[static_cast<std::size_t>(EdidParser::Bits(input, 3, 0))],
                      ", ", kColourDepths[static_cast<std::size_t>(EdidParser::Bits(input, 6, 4))],
                      " farge)");
    }
    return EdidParser::IsBitSet(input, 0) ? "Digital (DFP 1.x-kompatibel)" : "Digital";
}

std::string ScreenSize(int widthCm, int heightCm) {
    if (widthCm == 0) {
        return "ikke oppgitt";
    }
    if (heightCm == 0) {
        // With no height, the width byte is read as an aspect ratio: a byte of 79 gives (79 + 99)
        // / 100 = 1.78.
        return Concat("Sideforhold ", Formatting::Number((widthCm + 99) / 100.0, 2));
    }
    // The diagonal comes from the centimetre sizes: 53 x 30 cm gives sqrt(3709) / 2.54, about 24.0
    // inches.
    const double diagonalInches = Formatting::Round(
        std::sqrt(static_cast<double>(widthCm * widthCm + heightCm * heightCm)) / 2.54, 1);
    return Concat(DecimalText(widthCm), " x ", DecimalText(heightCm), " cm (ca. ",
                  Formatting::Number(diagonalInches, 1), "\")");
}

void AddFeatures(std::uint8_t features, bool isDigital, std::vector<std::string>& out) {
    if (EdidParser::IsBitSet(features, 7)) {
        out.emplace_back("DPMS standby");
    }
    if (EdidParser::IsBitSet(features, 6)) {
        out.emplace_back("DPMS suspend");
    }
    if (EdidParser::IsBitSet(features, 5)) {
        out.emplace_back("DPMS active-off");
    }
    if (EdidParser::IsBitSet(features, 1)) {
        out.emplace_back("Foretrukket timing i første deskriptor");
    }
    if (EdidParser::IsBitSet(features, 0)) {
        out.emplace_back("Støtter continuous frequency (GTF/CVT)");
    }
    // The colour format bits mean something for every digital input, whatever the version.
    if (isDigital) {
        // Bits 4 and 3 give four values, one for each entry of kColourFormats.
        out.push_back(
            Concat("Fargeformat: ",
                   kColourFormats[static_cast<std::size_t>(EdidParser::Bits(features, 4, 3))]));
    }
}

// The kind of sync of a detailed timing's flags byte, with the polarities of separate sync.
std::string_view SyncText(std::uint8_t flags) {
    // By bit 2 (vertical polarity) and bit 1 (horizontal polarity).
    static constexpr std::array<std::string_view, 4> kSeparate = {
        "Digital separate (H-, V-)", "Digital separate (H+, V-)", "Digital separate (H-, V+)",
        "Digital separate (H+, V+)"};
    // Values 0 and 1 of bits 4 to 3 mean analog sync. Value 2 means composite digital, and value 3
    // means separate digital, where bits 2 and 1 pick the polarities.
    switch (EdidParser::Bits(flags, 4, 3)) {
        case 2:
            return "Digital composite";
        case 3:
            return kSeparate[static_cast<std::size_t>(EdidParser::Bits(flags, 2, 1))];
        default:
            return "Analog";
    }
}

bool HasEstablishedTiming(ByteView base, const EstablishedTiming& timing) {
    return EdidParser::IsBitSet(
        base[kEstablishedOffset + static_cast<std::size_t>(timing.ByteIndex)], timing.Bit);
}

void AddEstablishedTimings(ByteView base, std::vector<std::string>& out) {
    const auto& table = EdidParser::EstablishedTimingTable;
    // The matching timings are counted first so that the list is reserved at its exact final size.
    out.reserve(static_cast<std::size_t>(std::count_if(
        table.begin(), table.end(),
        [base](const EstablishedTiming& timing) { return HasEstablishedTiming(base, timing); })));
    for (const auto& timing : table) {
        if (HasEstablishedTiming(base, timing)) {
            out.emplace_back(timing.Name);
        }
    }
}

// One two-byte standard timing slot; none for the unused patterns 00 xx and 01 01.
std::optional<std::string> StandardTiming(std::uint8_t first, std::uint8_t second, bool atLeast13) {
    // A first byte of 0 gives no timing whatever the second byte holds.
    if (first == 0 || (first == 1 && second == 1)) {
        return std::nullopt;
    }
    // A first byte of 0xD1 (209) gives (209 + 31) x 8 = 1920. Aspect code 3 then gives 1080, and
    // the low six bits of the second byte plus 60 give the refresh rate.
    const int width = (first + 31) * 8;
    double height = 0;
    switch (EdidParser::Bits(second, 7, 6)) {
        case 0:
            // Aspect code 0 means 16:10 from version 1.3 on, and 1:1 before that.
            height = atLeast13 ? width * 10 / 16.0 : width;
            break;
        case 1:
            height = width * 3 / 4.0;
            break;
        case 2:
            height = width * 4 / 5.0;
            break;
        default:
            height = width * 9 / 16.0;
            break;
    }
    // nearbyint rounds ties to even: 264 x 9 / 16 = 148.5 gives 148.
    const int roundedHeight = static_cast<int>(std::nearbyint(height));
    const int refresh = (second & 0x3F) + 60;
    return Concat(DecimalText(width), "x", DecimalText(roundedHeight), " @ ", DecimalText(refresh),
                  " Hz");
}

void AddStandardTimings(ByteView base, std::vector<std::string>& out) {
    const bool atLeast13 = IsAtLeast(base, 3);
    for (int slot = 0; slot < kStandardSlots; ++slot) {
        // Slot k starts at byte 38 + 2k, so the eight slots fill bytes 38 to 53.
        const std::size_t at = kStandardOffset + 2 * static_cast<std::size_t>(slot);
        if (auto text = StandardTiming(base[at], base[at + 1], atLeast13)) {
            out.push_back(std::move(*text));
        }
    }
}

void AddDescriptorSlot(ByteView slot, bool firstIsPreferred, EdidInfo& info) {
    // A nonzero pixel clock in the first two bytes marks a detailed timing. Two zero bytes mark a
    // display descriptor.
    if (slot[0] != 0 || slot[1] != 0) {
        if (auto timing = EdidParser::ParseDetailedTiming(slot)) {
            // Only the first detailed timing of the base block can be preferred, and only when
            // feature bit 1 is set.
            timing->Preferred = firstIsPreferred && info.DetailedTimings.empty();
            info.DetailedTimings.push_back(std::move(*timing));
        }
        return;
    }
    auto descriptor = EdidParser::ParseDescriptor(slot);
    // Dummy descriptors (tag 0x10) yield nothing and are left out of Descriptors.
    if (!descriptor) {
        return;
    }
    if (descriptor->Type == "MonitorName") {
        // Many monitors follow their name with a second name descriptor of blanks; that one
        // must not hide the name. A blank name still counts when it is the only kind there is.
        if (!info.MonitorName || !descriptor->Value.empty()) {
            info.MonitorName = descriptor->Value;
        }
    } else if (descriptor->Type == "SerialNumber") {
        // A later serial number descriptor replaces an earlier one.
        info.MonitorSerial = descriptor->Value;
    }
    info.Descriptors.push_back(std::move(*descriptor));
}

Extension DecodeExtension(ByteView block) {
    // The checksum covers the whole 128-byte block, tag byte included, for every kind of
    // extension.
    const bool checksumOk = SumsToZero(block);
    const std::uint8_t tag = block[0];
    switch (tag) {
        case kCtaTag:
            return EdidParser::ParseCta(block, checksumOk);
        case kDisplayIdTag:
            // The DisplayID section starts after the tag byte, so its parser gets the remaining
            // 127 bytes. The checksum flag still comes from the full block.
            return EdidParser::ParseDisplayId(block.Sub(1, kBlockSize - 1), checksumOk);
        default:
            break;
    }
    GenericExtension generic;
    if (tag == kVideoTimingBlockTag) {
        generic.Name = "Video Timing Block";
    } else if (tag == kBlockMapTag) {
        generic.Name = "Block Map";
    } else {
        // An unrecognised tag keeps its hex value in the name, for example 0x40 gives "Ukjent
        // utvidelse 0x40".
        generic.Name = Concat("Ukjent utvidelse 0x", HexText(tag, 2));
    }
    generic.ChecksumOk = checksumOk;
    return generic;
}

// Declared blocks that are wholly present, in order; a missing block ends the walk.
void AddExtensions(ByteView input, EdidInfo& info) {
    const std::size_t declared = static_cast<std::size_t>(info.ExtensionCount);
    // The reserve is capped by the blocks the input actually holds. Input of at least 128 bytes
    // makes the division at least 1, so the subtraction cannot go below zero.
    info.Extensions.reserve(std::min(declared, input.Size() / kBlockSize - 1));
    // Block k spans bytes k x 128 to k x 128 + 127. With 384 bytes and five declared blocks, k = 1
    // and k = 2 fit and k = 3 would need 512 bytes, so two extensions are decoded. Bytes past the
    // declared blocks are not decoded.
    for (std::size_t k = 1; k <= declared && input.Size() >= (k + 1) * kBlockSize; ++k) {
        info.Extensions.push_back(DecodeExtension(input.Sub(k * kBlockSize, kBlockSize)));
    }
}

}  // namespace

const std::array<EstablishedTiming, 17> EdidParser::EstablishedTimingTable = {{
    {"720x400 @ 70 Hz", 0, 7},
    {"720x400 @ 88 Hz", 0, 6},
    {"640x480 @ 60 Hz", 0, 5},
    {"640x480 @ 67 Hz", 0, 4},
    {"640x480 @ 72 Hz", 0, 3},
    {"640x480 @ 75 Hz", 0, 2},
    {"800x600 @ 56 Hz", 0, 1},
    {"800x600 @ 60 Hz", 0, 0},
    {"800x600 @ 72 Hz", 1, 7},
    {"800x600 @ 75 Hz", 1, 6},
    {"832x624 @ 75 Hz", 1, 5},
    {"1024x768 @ 87 Hz (interlaced)", 1, 4},
    {"1024x768 @ 60 Hz", 1, 3},
    {"1024x768 @ 70 Hz", 1, 2},
    {"1024x768 @ 75 Hz", 1, 1},
    {"1280x1024 @ 75 Hz", 1, 0},
    {"1152x870 @ 75 Hz", 2, 7},
}};

EdidInfo EdidParser::Parse(std::span<const std::uint8_t> bytes) {
    // Only input shorter than one block is refused. Every other fault, a bad header or checksum
    // included, still yields a record.
    if (bytes.size() < kBlockSize) {
        throw EdidDecodeError("EDID er for kort (" + std::to_string(bytes.size()) +
                              " byte, trenger minst 128).");
    }
    const ByteView input(bytes);
    const ByteView base = input.Sub(0, kBlockSize);

    EdidInfo info;
    // Raw keeps every input byte, including bytes no block decodes.
    info.Raw.assign(bytes.begin(), bytes.end());
    info.HeaderOk = HasHeader(base);
    info.ChecksumOk = SumsToZero(base);

    info.ManufacturerId = ManufacturerId(base);
    info.ProductCode = HexText(base.Le16(10), 4).View();
    info.SerialNumber = base.Le32(12);
    info.Week = base[16];
    // A year byte of 0xFF leaves Year empty, and ManufactureDate then reports no date. Otherwise
    // years count up from 1990.
    if (base[17] != 0xFF) {
        info.Year = base[17] + 1990;
    }
    info.ManufactureDate = ManufactureDate(info.Week, info.Year);
    info.Version = Concat(DecimalText(base[18]), ".", DecimalText(base[19]));

    info.IsDigital = IsBitSet(base[20], 7);
    info.VideoInput = VideoInput(base, info.IsDigital);
    info.ScreenWidthCm = base[21];
    info.ScreenHeightCm = base[22];
    info.ScreenSize = ScreenSize(info.ScreenWidthCm, info.ScreenHeightCm);
    if (base[23] != 0xFF) {
        // Gamma is stored as gamma x 100 - 100, so a byte of 120 gives 2.20. A byte of 0xFF leaves
        // Gamma empty.
        info.Gamma = Formatting::Round((base[23] + 100) / 100.0, 2);
    }

    // Each list at its largest, so none of them grows step by step.
    info.Features.reserve(6);
    info.StandardTimings.reserve(kStandardSlots);
    info.DetailedTimings.reserve(kDescriptorSlots);
    info.Descriptors.reserve(kDescriptorSlots);

    const std::uint8_t features = base[24];
    AddFeatures(features, info.IsDigital, info.Features);
    AddEstablishedTimings(base, info.EstablishedTimings);
    AddStandardTimings(base, info.StandardTimings);

    // Feature bit 1 is read once here and applied only to the first detailed timing found in the
    // slots.
    const bool firstIsPreferred = IsBitSet(features, 1);
    for (int slot = 0; slot < kDescriptorSlots; ++slot) {
        const std::size_t at =
            kFirstDescriptorOffset + kDescriptorSize * static_cast<std::size_t>(slot);
        AddDescriptorSlot(base.Sub(at, kDescriptorSize), firstIsPreferred, info);
    }

    info.ExtensionCount = base[kExtensionCountOffset];
    AddExtensions(input, info);

    // BuildModes gets the whole record, so it runs after every other field is filled in.
    info.SupportedModes = BuildModes(info);
    return info;
}

std::optional<DetailedTiming> EdidParser::ParseDetailedTiming(ByteView d) {
    const unsigned clock = d.Le16(0);  // in units of 10 kHz
    // A zero pixel clock means the slot holds no timing.
    if (clock == 0) {
        return std::nullopt;
    }
    DetailedTiming timing;
    // Each 12-bit size joins a low byte with a nibble of a shared byte. A byte 2 of 0x80 and a
    // high nibble of 7 in byte 4 give 128 + 7 x 256 = 1920.
    timing.Width = d[2] + 256 * Bits(d[4], 7, 4);
    timing.HBlank = d[3] + 256 * Bits(d[4], 3, 0);
    // For an interlaced timing the stored lines are one field, so Height doubles them below.
    const int fieldLines = d[5] + 256 * Bits(d[7], 7, 4);
    timing.VBlank = d[6] + 256 * Bits(d[7], 3, 0);
    timing.HSyncOffset = d[8] + 256 * Bits(d[11], 7, 6);
    timing.HSyncWidth = d[9] + 256 * Bits(d[11], 5, 4);
    // Vertical sync offset and width are 6-bit values: a nibble of byte 10 plus two bits of byte
    // 11 worth 16 each.
    timing.VSyncOffset = Bits(d[10], 7, 4) + 16 * Bits(d[11], 3, 2);
    timing.VSyncWidth = Bits(d[10], 3, 0) + 16 * Bits(d[11], 1, 0);
    timing.ImageWidthMm = d[12] + 256 * Bits(d[14], 7, 4);
    timing.ImageHeightMm = d[13] + 256 * Bits(d[14], 3, 0);

    const std::uint8_t flags = d[17];
    timing.Interlaced = IsBitSet(flags, 7);
    timing.Height = timing.Interlaced ? fieldLines * 2 : fieldLines;

    // The clock is stored in 10 kHz units, so 14850 gives 148.5 MHz.
    timing.PixelClockMHz = Formatting::Round(clock * 10 / 1000.0, 3);
    // The field lines, not the frame height: an interlaced timing reports its field rate.
    const int hTotal = timing.Width + timing.HBlank;
    const int vTotal = fieldLines + timing.VBlank;
    // This check guards the division. For example, 148.5 MHz over totals of 2200 x 1125 gives
    // 60.000 Hz.
    if (hTotal > 0 && vTotal > 0) {
        timing.RefreshHz = Formatting::Round(
            clock * 10.0 * 1000.0 / (static_cast<double>(hTotal) * static_cast<double>(vTotal)), 3);
    }

    timing.Sync = SyncText(flags);
    return timing;
}

std::optional<DisplayDescriptorInfo> EdidParser::ParseDescriptor(ByteView d) {
    const std::uint8_t tag = d[3];
    // Text descriptors hold 13 bytes starting at offset 5.
    const auto text = [&d] { return ReadAscii(d.Sub(5, 13)); };
    switch (tag) {
        case 0x10:
            return std::nullopt;
        case 0xFF:
            return DisplayDescriptorInfo{"SerialNumber", text()};
        case 0xFE:
            return DisplayDescriptorInfo{"Text", text()};
        case 0xFD: {
            const std::uint8_t offsets = d[4];
            // In range limits, each of the low four bits of byte 4 adds 255 to one rate. A vMin
            // byte of 10 with bit 0 set gives 265.
            const int vMin = d[5] + (IsBitSet(offsets, 0) ? 255 : 0);
            const int vMax = d[6] + (IsBitSet(offsets, 1) ? 255 : 0);
            const int hMin = d[7] + (IsBitSet(offsets, 2) ? 255 : 0);
            const int hMax = d[8] + (IsBitSet(offsets, 3) ? 255 : 0);
            // Byte 9 holds the maximum pixel clock in steps of 10 MHz.
            return DisplayDescriptorInfo{
                "RangeLimits", Concat(DecimalText(vMin), "-", DecimalText(vMax), " Hz vertikalt, ",
                                      DecimalText(hMin), "-", DecimalText(hMax),
                                      " kHz horisontalt, maks ", DecimalText(d[9] * 10), " MHz")};
        }
        case 0xFC:
            return DisplayDescriptorInfo{"MonitorName", text()};
        case 0xFB:
            return DisplayDescriptorInfo{"ColorPointData", "hvitpunkt-data"};
        case 0xFA:
            return DisplayDescriptorInfo{"StandardTimings", "flere standard-timinger"};
        case 0xF9:
            return DisplayDescriptorInfo{"DisplayColorManagement", "DCM-data"};
        case 0xF8:
            return DisplayDescriptorInfo{"CvtTimingCodes", "CVT 3-byte koder"};
        case 0xF7:
            return DisplayDescriptorInfo{"EstablishedTimingsIII", "utvidede established timings"};
        default:
            // An unknown tag keeps its hex value in the type and gets an empty value.
            return DisplayDescriptorInfo{Concat("Ukjent (0x", HexText(tag, 2), ")"), ""};
    }
}

std::string EdidParser::ReadAscii(ByteView bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.Size(); ++i) {
        const std::uint8_t byte = bytes[i];
        // A line feed ends the text. Bytes outside printable ASCII are dropped, not replaced.
        if (byte == 0x0A) {
            break;
        }
        if (byte >= 0x20 && byte <= 0x7E) {
            text += static_cast<char>(byte);
        }
    }
    // Empty or all-blank text gives the empty string. Any other text loses its leading and
    // trailing spaces, but inner spaces are kept.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    text.erase(text.find_last_not_of(' ') + 1);
    text.erase(0, first);
    return text;
}

}  // namespace fjelmira
