// DisplayID sections (versions 1.x and 2.0) carried in an extension block of tag 0x70: the
// section header and checksum, the walk over the data blocks, and the decoding of each block.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "decoding/BitNames.h"
#include "decoding/EdidParser.h"
#include "decoding/Formatting.h"
#include "decoding/HexText.h"
#include "decoding/TextPieces.h"

namespace fjelmira {

// Keyed by the block tag byte; ParseDisplayIdBlock looks names up through LookUp, so a tag missing
// here is still decoded by its switch but gets the name "Ukjent blokk".
const std::map<int, std::string_view> EdidParser::DisplayIdBlockNames = {
    {0x00, "Produktidentifikasjon"},
    {0x01, "Skjermparametre"},
    {0x02, "Fargekarakteristikk"},
    {0x03, "Type I detaljerte timinger"},
    {0x04, "Type II detaljerte timinger"},
    {0x05, "Type III korte timinger"},
    {0x06, "Type IV DMT-timingkoder"},
    {0x07, "VESA timing standard"},
    {0x08, "CTA timing standard"},
    {0x09, "Timing-grenseverdier"},
    {0x0A, "Produktserienummer"},
    {0x0B, "ASCII-streng"},
    {0x0C, "Display Device Data"},
    {0x0D, "Interface Power Sequencing"},
    {0x0E, "Overføringskarakteristikk"},
    {0x0F, "Display Interface Data"},
    {0x10, "Stereo Display Interface"},
    // DisplayID 1.x: 0x11 is the Type V short timings block, 0x12 the tiled topology.
    {0x11, "Type V korte timinger"},
    {0x12, "Tiled Display Topology"},
    {0x20, "Produktidentifikasjon (2.0)"},
    {0x21, "Skjermparametre (2.0)"},
    {0x22, "Type VII detaljerte timinger"},
    {0x23, "Type VIII enumererte timinger"},
    {0x24, "Type IX formelbaserte timinger"},
    {0x25, "Dynamisk timing-område (adaptiv sync)"},
    {0x26, "Display Interface Features"},
    {0x27, "Stereo Display Interface (2.0)"},
    {0x28, "Tiled Display Topology (2.0)"},
    {0x29, "ContainerID (2.0)"},
    {0x32, "Type X formelbaserte timinger"},
    {0x7E, "Vendor-spesifikk (VESA)"},
    {0x7F, "Vendor-spesifikk"},
    {0x81, "CTA-data i DisplayID"},
};

// Used by ProductTypeText when the version byte is below 0x20; from 0x20 on the same header byte
// is read against DisplayIdUseCases instead.
const std::map<int, std::string_view> EdidParser::DisplayIdProductTypes = {
    {0, "Utvidelsesseksjon"},   {1, "Teststruktur"}, {2, "Skjermpanel uten drivergrensesnitt"},
    {3, "Frittstående skjerm"}, {4, "TV-mottaker"},  {5, "Repeater / oversetter"},
    {6, "Direct-drive-skjerm"},
};

const std::map<int, std::string_view> EdidParser::DisplayIdUseCases = {
    {0, "Utvidelsesseksjon"}, {1, "Teststruktur"},           {2, "Generisk skjerm"},
    {3, "Fjernsyn"},          {4, "Kontor / produktivitet"}, {5, "Gaming"},
    {6, "Presentasjon"},      {7, "Head-mounted VR"},        {8, "Head-mounted AR"},
};

namespace {

// The section as the extension block carries it: block bytes 1 to 127.
constexpr std::size_t kSectionSize = 127;
// Section header bytes as ParseDisplayId reads them: version, section byte count, product type or
// use case, extension count.
constexpr std::size_t kSectionHeaderSize = 4;
// Each data block starts with tag, a revision byte whose low three bits are kept, and the payload
// length.
constexpr std::size_t kBlockHeaderSize = 3;
constexpr std::size_t kTimingDescriptorSize = 20;
// Unknown blocks longer than this get no raw hex line at all.
constexpr std::size_t kMaxRawPayload = 32;
// Versions from 2.0 on name a primary use case where 1.x named a product type.
constexpr std::uint8_t kFirstVersion2 = 0x20;

// Each 1.x tag that has a 2.0 counterpart shares its decoder with that counterpart in
// ParseDisplayIdBlock's switch.
constexpr int kTagProductId = 0x00;
constexpr int kTagDisplayParameters = 0x01;
constexpr int kTagTypeITimings = 0x03;
constexpr int kTagRangeLimits = 0x09;
constexpr int kTagSerialNumber = 0x0A;
constexpr int kTagAsciiString = 0x0B;
constexpr int kTagTiledTopology = 0x12;
constexpr int kTagProductId2 = 0x20;
constexpr int kTagDisplayParameters2 = 0x21;
constexpr int kTagTypeVIITimings = 0x22;
constexpr int kTagInterfaceFeatures = 0x26;
constexpr int kTagTiledTopology2 = 0x28;
constexpr int kTagVendorVesa = 0x7E;
constexpr int kTagVendor = 0x7F;

using Lines = std::vector<std::string>;

// Returns a copy of the found name, or of the fallback when the key is absent.
std::string LookUp(const std::map<int, std::string_view>& table, int key,
                   std::string_view fallback) {
    const auto found = table.find(key);
    return std::string(found != table.end() ? found->second : fallback);
}

// Example: version 0x12 with code 3 gives "Frittstående skjerm", version 0x20 with code 3 gives
// "Fjernsyn", and code 9 under either gives "Ukjent (9)".
std::string ProductTypeText(std::uint8_t version, std::uint8_t code) {
    const auto& table = version < kFirstVersion2 ? EdidParser::DisplayIdProductTypes
                                                 : EdidParser::DisplayIdUseCases;
    const auto found = table.find(code);
    if (found == table.end()) {
        return Concat("Ukjent (", DecimalText(code), ")");
    }
    return std::string(found->second);
}

// The checksum byte sits at checksumAt and is included in the sum; when it lies outside the view
// the check fails rather than reading past it.
bool SectionChecksumHolds(ByteView section, std::size_t checksumAt) {
    return checksumAt < section.Size() && SumsToZero(section.Sub(0, checksumAt + 1));
}

// --- block decodings ------------------------------------------------------------------------

void AddProductIdentification(ByteView p, Lines& lines) {
    // Needs bytes 0 to 11: vendor (0..2), product code (3..4), serial (5..8), week (9), year (10)
    // and name length (11).
    if (p.Size() < 12) {
        return;
    }
    // When ReadAscii yields nothing, the three vendor bytes are shown as dash-separated hex
    // instead.
    std::string vendor = EdidParser::ReadAscii(p.Sub(0, 3));
    if (vendor.empty()) {
        vendor = Concat(HexText(p[0], 2), "-", HexText(p[1], 2), "-", HexText(p[2], 2));
    }
    lines.push_back(Concat("Leverandør: ", vendor));
    lines.push_back(Concat("Produktkode: 0x", HexText(p.Le16(3), 4)));

    // A zero serial adds no line.
    const std::uint32_t serial = p.Le32(5);
    if (serial != 0) {
        lines.push_back(Concat("Serienummer: ", DecimalText(serial)));
    }

    // The year is stored as an offset from 2000 (23 means 2023) and a zero year adds no line; week
    // 0xFF turns the line into a model year and week 0 leaves only the year.
    const std::uint8_t week = p[9];
    const std::uint8_t yearByte = p[10];
    if (yearByte != 0) {
        const DecimalText year(yearByte + 2000);
        if (week == 0xFF) {
            lines.push_back(Concat("Modellår: ", year));
        } else if (week == 0) {
            lines.push_back(Concat("År: ", year));
        } else {
            lines.push_back(Concat("Produsert: uke ", DecimalText(week), ", ", year));
        }
    }

    // A name that would run past the payload is skipped without a line.
    const std::size_t nameLength = p[11];
    if (nameLength > 0 && 12 + nameLength <= p.Size()) {
        const std::string name = EdidParser::ReadAscii(p.Sub(12, nameLength));
        if (!name.empty()) {
            lines.push_back(Concat("Produktnavn: ", name));
        }
    }
}

// Both generations store the native pixel counts as they are (no minus-one coding).
void AddDisplayParameters(int tag, ByteView p, Lines& lines) {
    // Needs eight bytes: width and height in tenths of a millimetre, then horizontal and vertical
    // pixel counts.
    if (p.Size() < 8) {
        return;
    }
    // The image size is stored in tenths of a millimetre.
    const double widthMm = p.Le16(0) / 10.0;
    const double heightMm = p.Le16(2) / 10.0;
    const unsigned pixelsH = p.Le16(4);
    const unsigned pixelsV = p.Le16(6);

    // Example: 5970 and 3360 give 597.0 x 336.0 mm, a diagonal of about 685.1 mm, and 685.1 / 25.4
    // rounds to 27.0 inches.
    if (widthMm > 0) {
        const double diagonal =
            Formatting::Round(std::sqrt(widthMm * widthMm + heightMm * heightMm) / 25.4, 1);
        lines.push_back(Concat("Bildestørrelse: ", Formatting::Number(widthMm, 1), " x ",
                               Formatting::Number(heightMm, 1), " mm (ca. ",
                               Formatting::Number(diagonal, 1), "\")"));
    }
    // Only the horizontal count is tested, so a zero vertical count is still printed beside it.
    if (pixelsH > 0) {
        lines.push_back(
            Concat("Native oppløsning: ", DecimalText(pixelsH), "x", DecimalText(pixelsV)));
    }
    // Gamma is read only for the 1.x tag, stored as gamma times 100 minus 100 with 0xFF meaning
    // none: 120 gives 2.20.
    if (tag == kTagDisplayParameters && p.Size() >= 10 && p[9] != 0xFF) {
        lines.push_back(Concat("Gamma: ", Formatting::Number((p[9] + 100) / 100.0, 2)));
    }
}

void AddTimings(int tag, ByteView p, std::vector<DisplayIdTiming>& timings) {
    // Descriptors that ParseDisplayIdTiming rejects (a zero stored clock) are skipped, so the list
    // can be shorter than the slice count.
    for (std::size_t i = 0; i + kTimingDescriptorSize <= p.Size(); i += kTimingDescriptorSize) {
        if (auto timing = EdidParser::ParseDisplayIdTiming(p.Sub(i, kTimingDescriptorSize), tag)) {
            timings.push_back(std::move(*timing));
        }
    }
}

// Pixel clocks are stored minus one, in units of 10 kHz.
std::string RangeClockMHz(ByteView p, std::size_t at) {
    // Example: a stored 59399 becomes 59400 units of 10 kHz, printed as 594.00 MHz.
    return Formatting::Number((p.Le24(at) + 1) / 100.0, 2);
}

void AddRangeLimits(ByteView p, Lines& lines) {
    // Needs twelve bytes: minimum clock (0..2), maximum clock (3..5), horizontal range (6, 7) and
    // vertical range (10, 11); bytes 8 and 9 are not read.
    if (p.Size() < 12) {
        return;
    }
    lines.push_back(
        Concat("Pixelklokke: ", RangeClockMHz(p, 0), " - ", RangeClockMHz(p, 3), " MHz"));
    lines.push_back(Concat("Horisontal: ", DecimalText(p[6]), " - ", DecimalText(p[7]), " kHz"));
    lines.push_back(Concat("Vertikal: ", DecimalText(p[10]), " - ", DecimalText(p[11]), " Hz"));
    // The CVT blanking flag is bit 7 of byte 14 and is only checked when that byte exists.
    if (p.Size() >= 15 && EdidParser::IsBitSet(p[14], 7)) {
        lines.push_back("Støtter CVT standard blanking");
    }
}

// The whole payload is read as text; an empty result adds nothing.
void AddText(ByteView p, Lines& lines) {
    std::string text = EdidParser::ReadAscii(p);
    if (!text.empty()) {
        lines.push_back(std::move(text));
    }
}

// Every payload byte as two hex digits, separated by spaces, with no length limit.
std::string RawPayloadLine(ByteView p) {
    std::string line = "Rå payload: ";
    AppendHexBytes(line, p.Span(), " ");
    return line;
}

// The tile size is stored minus one, after the capability, tile count and location bytes.
void AddTiledTopology(ByteView p, Lines& lines) {
    // Example: stored tile sizes 1919 and 1079 are shown as 1920x1080.
    if (p.Size() >= 1) {
        lines.emplace_back(EdidParser::IsBitSet(p[0], 7) ? "Del av ett fysisk kabinett"
                                                         : "Separate fysiske kabinetter");
    }
    if (p.Size() >= 8) {
        lines.push_back(Concat("Fliseoppløsning: ", DecimalText(p.Le16(4) + 1), "x",
                               DecimalText(p.Le16(6) + 1)));
    }
    // Added for every tiled topology block, even an empty one.
    lines.push_back(RawPayloadLine(p));
}

// The first up to four payload bytes each hold a depth bitmask for one colour encoding, indexed
// into kPrefixes and kSuffixes together, so both arrays must keep the same length and order.
void AddInterfaceColourDepths(ByteView p, Lines& lines) {
    constexpr std::string_view kPrefixes[] = {
        "RGB: ", "YCbCr 4:4:4: ", "YCbCr 4:2:2: ", "YCbCr 4:2:0: "};
    constexpr std::string_view kSuffixes[] = {" bit per farge", " bit", " bit", " bit"};
    // A shorter payload yields lines for only the encodings it reaches; an encoding with no depth
    // bits set yields none.
    const std::size_t count = std::min<std::size_t>(p.Size(), std::size(kPrefixes));
    for (std::size_t k = 0; k < count; ++k) {
        const std::string depths = EdidParser::BitDepths(p[k]);
        if (!depths.empty()) {
            lines.push_back(Concat(kPrefixes[k], depths, kSuffixes[k]));
        }
    }
}

// The OUI is taken from the first three payload bytes; a shorter payload adds nothing.
void AddVendorOui(ByteView p, Lines& lines) {
    if (p.Size() >= 3) {
        lines.push_back(Concat("OUI: ", OuiText(p)));
    }
}

// Empty payloads and those longer than kMaxRawPayload add no line.
void AddShortRawPayload(ByteView p, Lines& lines) {
    if (!p.Empty() && p.Size() <= kMaxRawPayload) {
        lines.push_back(RawPayloadLine(p));
    }
}

// --- timings --------------------------------------------------------------------------------

// One field of a timing descriptor: stored minus one, the sync offsets with their polarity in
// the top bit.
int StoredSize(ByteView t, std::size_t at, unsigned mask = 0xFFFF) {
    // The mask drops the sync polarity bit before one is added: a stored 0x8057 with mask 0x7FFF
    // gives 88.
    return static_cast<int>((t.Le16(at) & mask) + 1);
}

}  // namespace

// The section starts at extension block byte 1; a view shorter than its header returns only the
// name and the outer checksum flag.
DisplayIdExtension EdidParser::ParseDisplayId(ByteView section, bool checksumOk) {
    DisplayIdExtension displayId;
    displayId.Name = "DisplayID";
    displayId.ChecksumOk = checksumOk;
    if (section.Size() < kSectionHeaderSize) {
        return displayId;
    }

    const std::uint8_t version = section[0];
    const std::uint8_t sectionBytes = section[1];
    // The version byte splits into nibbles: 0x12 reads "1.2", 0x20 reads "2.0".
    displayId.Version =
        Concat(DecimalText(Bits(version, 7, 4)), ".", DecimalText(Bits(version, 3, 0)));
    displayId.SectionBytes = sectionBytes;
    displayId.ProductType = ProductTypeText(version, section[2]);
    displayId.ExtensionCount = section[3];

    // Reading never goes past the 127 bytes the extension block carries, whatever the view size.
    const std::size_t size = std::min(section.Size(), kSectionSize);
    // The checksum follows the header and the declared byte count: a count of 121 puts it at byte
    // 125.
    const std::size_t checksumAt = sectionBytes + kSectionHeaderSize;
    displayId.SectionChecksumOk = SectionChecksumHolds(section.Sub(0, size), checksumAt);

    // A block header must lie before the section checksum byte; its payload need only lie
    // within the extension block, so a section that undercounts its bytes still shows them.
    const std::size_t limit = std::min(checksumAt, size);
    std::size_t pos = kSectionHeaderSize;
    // The condition keeps all three header bytes before the checksum byte and inside the section.
    while (pos + 2 < limit) {
        const std::uint8_t tag = section[pos];
        const int revision = Bits(section[pos + 1], 2, 0);
        const std::size_t length = section[pos + 2];
        // A zero tag with a nonzero length is still a product identification block; only the zero
        // pair stops the walk.
        if (tag == 0 && length == 0) {
            break;  // padding: no further block
        }
        const std::size_t next = pos + kBlockHeaderSize + length;
        // A block whose payload would pass the section end is dropped and ends the walk, so later
        // blocks are not shown.
        if (next > size) {
            break;
        }
        displayId.Blocks.push_back(
            ParseDisplayIdBlock(tag, revision, section.Sub(pos + kBlockHeaderSize, length)));
        // The next header starts right after this payload.
        pos = next;
    }
    return displayId;
}

DisplayIdBlockInfo EdidParser::ParseDisplayIdBlock(int tag, int revision, ByteView payload) {
    DisplayIdBlockInfo block;
    // The tag is shown as two hex digits of its low byte.
    block.Tag = Concat("0x", HexText(static_cast<unsigned>(tag) & 0xFF, 2));
    block.Name = LookUp(DisplayIdBlockNames, tag, "Ukjent blokk");
    block.Revision = revision;
    block.PayloadLength = static_cast<int>(payload.Size());

    auto& lines = block.Details;
    // Timing tags fill block.Timings; every other case fills block.Details.
    switch (tag) {
        case kTagProductId:
        case kTagProductId2:
            AddProductIdentification(payload, lines);
            break;
        case kTagDisplayParameters:
        case kTagDisplayParameters2:
            AddDisplayParameters(tag, payload, lines);
            break;
        case kTagTypeITimings:
        case kTagTypeVIITimings:
            AddTimings(tag, payload, block.Timings);
            break;
        case kTagRangeLimits:
            AddRangeLimits(payload, lines);
            break;
        case kTagSerialNumber:
        case kTagAsciiString:
            AddText(payload, lines);
            break;
        case kTagTiledTopology:
        case kTagTiledTopology2:
            AddTiledTopology(payload, lines);
            break;
        case kTagInterfaceFeatures:
            AddInterfaceColourDepths(payload, lines);
            break;
        case kTagVendorVesa:
        case kTagVendor:
            AddVendorOui(payload, lines);
            break;
        // Tags without a decoder show only a short raw payload.
        default:
            AddShortRawPayload(payload, lines);
            break;
    }
    return block;
}

// The three-byte clock is stored minus one; a stored 0 is treated as an empty descriptor and
// yields no timing.
std::optional<DisplayIdTiming> EdidParser::ParseDisplayIdTiming(ByteView descriptor, int tag) {
    const unsigned stored = descriptor.Le24(0);
    if (stored == 0) {
        return std::nullopt;
    }
    const double clock = stored + 1.0;
    // Type VII counts its clock in kHz, Type I in units of 10 kHz.
    const double clockKHz = tag == kTagTypeVIITimings ? clock : clock * 10.0;

    DisplayIdTiming timing;
    const std::uint8_t options = descriptor[3];
    timing.Width = StoredSize(descriptor, 4);
    timing.HBlank = StoredSize(descriptor, 6);
    timing.HSyncOffset = StoredSize(descriptor, 8, 0x7FFF);
    timing.HSyncWidth = StoredSize(descriptor, 10);
    timing.Height = StoredSize(descriptor, 12);
    timing.VBlank = StoredSize(descriptor, 14);
    timing.VSyncOffset = StoredSize(descriptor, 16, 0x7FFF);
    timing.VSyncWidth = StoredSize(descriptor, 18);

    // Totals are active plus blanking, both already decoded from their minus-one form.
    const double htotal = timing.Width + timing.HBlank;
    const double vtotal = timing.Height + timing.VBlank;
    timing.RefreshHz = Formatting::Round(clockKHz * 1000.0 / (htotal * vtotal), 3);
    timing.PixelClockMHz = Formatting::Round(clockKHz / 1000.0, 3);

    // Polarity is the top bit of the high byte of each sync offset field, at bytes 9 and 17.
    timing.Sync = Concat("H", IsBitSet(descriptor[9], 7) ? "+" : "-", " V",
                         IsBitSet(descriptor[17], 7) ? "+" : "-");
    timing.Flags = Concat("0x", HexText(options, 2));
    // Bit 7 of the options byte marks the preferred timing; the whole byte is kept as hex in
    // Flags.
    timing.Preferred = IsBitSet(options, 7);
    return timing;
}

// Bits 0 to 5 map to 6, 8, 10, 12, 14 and 16 bits, joined by slashes: 0x06 gives "8/10", and a
// byte with none of them set gives an empty string.
std::string EdidParser::BitDepths(std::uint8_t flags) {
    // Bits 6 and 7 name no depth.
    static constexpr auto kDepths = ByRisingBit<6>({"6", "8", "10", "12", "14", "16"});
    return ListOfSetBits("", flags, kDepths, "/");
}

// Always two hex digits, so values below 0x10 keep their leading zero.
std::string EdidParser::ByteToHex(std::uint8_t value) {
    return std::string(HexText(value, 2).View());
}

}  // namespace fjelmira
