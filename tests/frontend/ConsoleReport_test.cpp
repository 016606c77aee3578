// The console block of one monitor, written out by hand with its colours. "{Name}" marks a
// colour change before the text that follows it; "{Default}" is the console's own colour.
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "discovery/DisplayName.h"
#include "frontend/Program.h"
#include "support/FakeConsole.h"

namespace fjelmira {
namespace {

using testing::FakeConsole;

// The rule above and below each title: 72 "=".
#define RULE "========================================================================"
// sizeof counts the terminating null, so 73 means the rule is exactly 72 characters.
static_assert(sizeof(RULE) == 73);

// The smallest block: a file result without device, monitor name, gamma or timings.
EdidInfo MinimalInfo() {
    EdidInfo info;
    info.HeaderOk = true;
    info.ChecksumOk = true;
    info.Version = "1.3";
    info.ManufacturerId = "TVK";
    info.ProductCode = "0A1B";
    // This is the largest 32-bit unsigned value, and the report prints it in full.
    info.SerialNumber = 4294967295U;
    info.ManufactureDate = "uke 12, 2023";
    info.MonitorSerial = "";  // present but empty: adds nothing to the serial line
    info.VideoInput = "Digital";
    info.ScreenSize = "60 x 34 cm";
    // The version line takes its byte count from Raw's size and its extension count from
    // ExtensionCount, even though Extensions stays empty here.
    info.Raw.assign(128, 0);
    info.ExtensionCount = 1;  // declared, though no block follows
    return info;
}

// With no device and no monitor name the title falls back to "EDID". No device lines appear, and
// every optional section is left out. Each label follows one leading space and is padded so the
// colons line up.
const std::string kMinimalBlock =
    "\n"
    "{DarkCyan}" RULE
    "\n"
    "{Cyan} EDID\n"
    "{DarkCyan}" RULE
    "\n"
    "{Gray} EDID-versjon   : {Default}1.3  (128 byte, 1 utvidelsesblokk(er))\n"
    "{Gray} Gyldig         : {Green}header OK, sjekksum OK\n"
    "{Gray} Produsent      : {Default}TVK  (produktkode 0x0A1B)\n"
    "{Gray} Serienummer    : {Default}4294967295\n"
    "{Gray} Produsert      : {Default}uke 12, 2023\n"
    "{Gray} Inngang        : {Default}Digital\n"
    "{Gray} Skjermstørrelse: {Default}60 x 34 cm\n";

// Every report in this file goes through here. It fails if PrintMonitor leaves a colour other than
// Default set or writes any error line.
std::string Print(const MonitorDevice* device, const EdidInfo& info, bool raw = false) {
    FakeConsole console;
    Program::PrintMonitor(console, device, info, raw);
    EXPECT_EQ(console.CurrentColor(), platform::ConsoleColor::Default)
        << "every coloured write puts the console's colour back";
    EXPECT_TRUE(console.ErrorLines.empty());
    return console.Out();
}

DetailedTiming Timing(int width, int height, double refreshHz, double clockMHz) {
    DetailedTiming timing;
    timing.Width = width;
    timing.Height = height;
    timing.RefreshHz = refreshHz;
    timing.PixelClockMHz = clockMHz;
    return timing;
}

TEST(ConsoleReport, FileResultHasNoDeviceLinesAndNoEmptySections) {
    EXPECT_EQ(Print(nullptr, MinimalInfo()), kMinimalBlock);
}

// The title takes FriendlyName over DeviceDesc. Numbers use a decimal comma (2,2 and 59,951). The
// Foretrukket line repeats the first detailed timing in yellow. The SerialNumber descriptor is
// left out of "Andre deskriptorer" because the serial line already shows it. The empty DataString
// is still listed.
TEST(ConsoleReport, ConnectedMonitorWithEveryBaseBlockSection) {
    MonitorDevice device;
    device.InstanceId = R"(DISPLAY\TVK0A1B\5&1a2b3c4d&0&UID4352)";
    device.FriendlyName = "Fjellskjerm 27";
    device.DeviceDesc = "Generic PnP Monitor";
    device.Connection = "DisplayPort (ekstern)";
    device.GdiName = R"(\\.\DISPLAY1)";
    device.Active = true;

    EdidInfo info = MinimalInfo();
    info.SerialNumber = 16843009;
    info.MonitorSerial = "A1B2C3";
    info.Gamma = 2.2;
    info.Raw.assign(256, 0);
    info.Features = {"DPMS standby", "sRGB som standard"};
    info.DetailedTimings = {Timing(2560, 1440, 59.951, 241.5), Timing(1920, 1080, 60, 148.5)};
    info.EstablishedTimings = {"720x400 @ 70 Hz", "640x480 @ 60 Hz", "800x600 @ 60 Hz"};
    info.StandardTimings = {"1280x1024 @ 60 Hz"};
    info.Descriptors = {
        {"SerialNumber", "A1B2C3"}, {"RangeLimits", "50-75 Hz V, 30-83 kHz H"}, {"DataString", ""}};

    // Lines after a section header carry no marker, because FakeConsole marks only a change of
    // colour before text.
    EXPECT_EQ(Print(&device, info),
              "\n"
              "{DarkCyan}" RULE
              "\n"
              "{Cyan} Fjellskjerm 27\n"
              "{DarkCyan}" RULE
              "\n"
              "{Gray} Enhet          : {Default}DISPLAY\\TVK0A1B\\5&1a2b3c4d&0&UID4352\n"
              "{Gray} Tilkobling     : {Default}DisplayPort (ekstern)\n"
              "{Gray} Skjermutgang   : {Default}\\\\.\\DISPLAY1\n"
              "{Gray} Status         : {Green}aktiv / tilkoblet\n"
              "{Gray} EDID-versjon   : {Default}1.3  (256 byte, 1 utvidelsesblokk(er))\n"
              "{Gray} Gyldig         : {Green}header OK, sjekksum OK\n"
              "{Gray} Produsent      : {Default}TVK  (produktkode 0x0A1B)\n"
              "{Gray} Serienummer    : {Default}16843009  / \"A1B2C3\"\n"
              "{Gray} Produsert      : {Default}uke 12, 2023\n"
              "{Gray} Inngang        : {Default}Digital\n"
              "{Gray} Skjermstørrelse: {Default}60 x 34 cm\n"
              "{Gray} Gamma          : {Default}2,2\n"
              "{Gray} Foretrukket    : {Yellow}2560x1440p @ 59,951 Hz (241,5 MHz pixelklokke)\n"
              "\n"
              "{DarkCyan} Egenskaper:\n"
              "{Default}   - DPMS standby\n"
              "   - sRGB som standard\n"
              "\n"
              "{DarkCyan} Detaljerte timinger:\n"
              "{Default}   - 2560x1440p @ 59,951 Hz (241,5 MHz pixelklokke)\n"
              "   - 1920x1080p @ 60 Hz (148,5 MHz pixelklokke)\n"
              "\n"
              "{DarkCyan} Established timings:\n"
              "{Default}   720x400 @ 70 Hz; 640x480 @ 60 Hz; 800x600 @ 60 Hz\n"
              "\n"
              "{DarkCyan} Standard timings:\n"
              "{Default}   1280x1024 @ 60 Hz\n"
              "\n"
              "{DarkCyan} Andre deskriptorer:\n"
              "{Default}   - RangeLimits: 50-75 Hz V, 30-83 kHz H\n"
              "   - DataString: \n");
}

// An inactive device shows the cached status in dark yellow. With no Connection or GdiName set,
// their lines are left out. The title comes from MonitorName ahead of DeviceDesc.
TEST(ConsoleReport, CachedMonitorWithBadChecksum) {
    MonitorDevice device;
    device.InstanceId = R"(DISPLAY\ABC1234\1&2345)";
    device.DeviceDesc = "Generic PnP Monitor";
    device.Active = false;

    EdidInfo info = MinimalInfo();
    info.ChecksumOk = false;
    info.MonitorName = "Fjellskjerm";
    // The name descriptors have their own places; a kind key in another letter case does not.
    info.Descriptors = {{"MonitorName", "Fjellskjerm"}, {"monitorName", "x"}};

    // Only the exact kind "MonitorName" is held back, so the key match is case-sensitive.
    EXPECT_EQ(Print(&device, info),
              "\n"
              "{DarkCyan}" RULE
              "\n"
              "{Cyan} Fjellskjerm\n"
              "{DarkCyan}" RULE
              "\n"
              "{Gray} Enhet          : {Default}DISPLAY\\ABC1234\\1&2345\n"
              "{Gray} Status         : {DarkYellow}ikke tilkoblet nå (cachet)\n"
              "{Gray} EDID-versjon   : {Default}1.3  (128 byte, 1 utvidelsesblokk(er))\n"
              "{Gray} Gyldig         : {Red}header OK, sjekksum FEIL\n"
              "{Gray} Produsent      : {Default}TVK  (produktkode 0x0A1B)\n"
              "{Gray} Serienummer    : {Default}4294967295\n"
              "{Gray} Produsert      : {Default}uke 12, 2023\n"
              "{Gray} Inngang        : {Default}Digital\n"
              "{Gray} Skjermstørrelse: {Default}60 x 34 cm\n"
              "\n"
              "{DarkCyan} Andre deskriptorer:\n"
              "{Default}   - monitorName: x\n");
}

// Either failed check alone turns the whole Gyldig line red.
TEST(ConsoleReport, BadHeaderAloneIsRedToo) {
    EdidInfo info = MinimalInfo();
    info.HeaderOk = false;
    EXPECT_NE(Print(nullptr, info).find("{Gray} Gyldig         : {Red}header FEIL, sjekksum OK\n"),
              std::string::npos);
}

// This pins the CTA layout. A VIC is right-aligned in three columns inside brackets. A native mode
// gets "*native*". Speakers are joined by commas. Vendor and extended blocks print their name,
// then each detail indented. A block without details prints its name alone. Unset flags read
// "nei".
TEST(ConsoleReport, CtaExtensionLines) {
    CtaExtension cta;
    cta.Name = "CTA-861";
    cta.Revision = 3;
    cta.BasicAudio = true;
    cta.YCbCr444 = true;
    cta.YCbCr422 = true;
    cta.VideoModes = {{.Vic = 4, .Name = "1280x720p @ 60 Hz (16:9)"},
                      {.Vic = 16, .Name = "1920x1080p @ 60 Hz (16:9)", .Native = true},
                      {.Vic = 107, .Name = "3840x2160p @ 60 Hz (64:27)"}};
    cta.AudioModes = {{.Format = "LPCM", .Channels = 2, .Rates = "32/44,1/48 kHz"},
                      {.Format = "AC-3", .Channels = 6, .Rates = "48 kHz"}};
    cta.Speakers = {"FL/FR", "LFE", "FC"};
    cta.VendorBlocks = {{.Name = "HDMI (OUI 00-0C-03)", .Details = {"Fysisk adresse 1.0.0.0"}}};
    cta.ExtendedBlocks = {
        {.Name = "Colorimetry"},
        {.Name = "HDR Static Metadata", .Details = {"EOTF: SDR, PQ", "Maks 600"}}};
    cta.DetailedTimings = {Timing(1280, 720, 60, 74.25)};

    // A block with no data blocks still shows its flags line.
    CtaExtension bare;
    bare.Name = "CTA-861";
    bare.Revision = 1;
    bare.Underscan = true;

    EdidInfo info = MinimalInfo();
    info.Extensions = {cta, bare};

    EXPECT_EQ(Print(nullptr, info),
              kMinimalBlock +
                  "\n"
                  "{DarkCyan} Utvidelse: CTA-861\n"
                  "{Default}   Revisjon 3 | basic audio: ja | YCbCr 4:4:4: ja | 4:2:2: ja | "
                  "underscan: nei\n"
                  "   Videomoduser:\n"
                  "     - [  4] 1280x720p @ 60 Hz (16:9)\n"
                  "     - [ 16] 1920x1080p @ 60 Hz (16:9)  *native*\n"
                  "     - [107] 3840x2160p @ 60 Hz (64:27)\n"
                  "   Lydformater:\n"
                  "     - LPCM, 2 kanaler @ 32/44,1/48 kHz\n"
                  "     - AC-3, 6 kanaler @ 48 kHz\n"
                  "   Høyttalere: FL/FR, LFE, FC\n"
                  "   HDMI (OUI 00-0C-03)\n"
                  "     - Fysisk adresse 1.0.0.0\n"
                  "   Colorimetry\n"
                  "   HDR Static Metadata\n"
                  "     - EOTF: SDR, PQ\n"
                  "     - Maks 600\n"
                  "   Detaljerte timinger (utvidelse):\n"
                  "     - 1280x720p @ 60 Hz (74,25 MHz pixelklokke)\n"
                  "\n"
                  "{DarkCyan} Utvidelse: CTA-861\n"
                  "{Default}   Revisjon 1 | basic audio: nei | YCbCr 4:4:4: nei | 4:2:2: nei | "
                  "underscan: ja\n");
}

// Block map, as a GenericExtension, prints only its header. The DisplayID header after it has no
// marker because the colour is still DarkCyan. DisplayID timings have no p/i suffix, and the
// preferred one is marked "*foretrukket*". "(rev n)" shows only for the blocks given a Revision.
TEST(ConsoleReport, DisplayIdAndGenericExtensionLines) {
    DisplayIdTiming preferred;
    preferred.Width = 2560;
    preferred.Height = 1440;
    preferred.RefreshHz = 143.998;
    preferred.PixelClockMHz = 586.59;
    preferred.Preferred = true;
    DisplayIdTiming other = preferred;
    other.RefreshHz = 60;
    other.PixelClockMHz = 241.5;
    other.Preferred = false;

    DisplayIdExtension displayId;
    displayId.Name = "DisplayID";
    displayId.Version = "1.3";
    displayId.ProductType = "Skjerm";
    displayId.SectionBytes = 121;
    displayId.SectionChecksumOk = false;
    displayId.Blocks = {
        {.Tag = "0x03", .Name = "Type I Detailed Timing", .Timings = {preferred, other}},
        {.Tag = "0x26",
         .Name = "Display Interface Features",
         .Revision = 1,
         .Details = {"Bitdybder RGB: 8, 10"}},
        {.Tag = "0x7F", .Name = "Vendor-specific", .Revision = 7}};

    GenericExtension blockMap;
    blockMap.Name = "Block map";

    EdidInfo info = MinimalInfo();
    info.Extensions = {blockMap, displayId};

    EXPECT_EQ(Print(nullptr, info),
              kMinimalBlock +
                  "\n"
                  "{DarkCyan} Utvidelse: Block map\n"
                  "\n"
                  " Utvidelse: DisplayID\n"
                  "{Default}   Versjon 1.3 | Skjerm | 121 byte | sjekksum FEIL\n"
                  "   [0x03] Type I Detailed Timing\n"
                  "     - 2560x1440 @ 143,998 Hz (586,59 MHz pixelklokke)  *foretrukket*\n"
                  "     - 2560x1440 @ 60 Hz (241,5 MHz pixelklokke)\n"
                  "   [0x26] Display Interface Features (rev 1)\n"
                  "     - Bitdybder RGB: 8, 10\n"
                  "   [0x7F] Vendor-specific (rev 7)\n");
}

// Supported modes follow the extensions, and with raw set the hex dump comes after everything
// else. The dump shows 16 bytes per row after a four-digit hex offset, so 20 bytes give rows 0000
// and 0010.
TEST(ConsoleReport, SupportedModesAndRawDumpComeLast) {
    EdidInfo info = MinimalInfo();
    info.Raw = {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x10, 0x11,
                0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0xAB};
    info.SupportedModes = {
        {.Width = 1920,
         .Height = 1080,
         .RefreshHz = 60,
         .Preferred = true,
         .Sources = {"DTD", "VIC"}},
        {.Width = 640, .Height = 480, .RefreshHz = 59.94, .Sources = {"established"}},
        {.Width = 1920, .Height = 1080, .RefreshHz = 50, .Interlaced = true, .Sources = {"VIC"}}};
    GenericExtension blockMap;
    blockMap.Name = "Block map";
    info.Extensions = {blockMap};

    const std::string head =
        "\n"
        "{DarkCyan}" RULE
        "\n"
        "{Cyan} EDID\n"
        "{DarkCyan}" RULE
        "\n"
        "{Gray} EDID-versjon   : {Default}1.3  (20 byte, 1 utvidelsesblokk(er))\n";
    // The preferred row is yellow and ends in "*", and the other rows are gray. Width is
    // right-aligned and height left-aligned around the x. Refresh is right-aligned, and the
    // trailing p or i marks progressive or interlaced. The rows keep the order given in
    // SupportedModes.
    const std::string modes =
        "\n"
        "{DarkCyan} Utvidelse: Block map\n"
        "\n"
        " Alle støttede moduser (3 unike, * = foretrukket):\n"
        "{Yellow}    1920x1080  @       60 Hz p  [DTD, VIC]  *\n"
        "{Gray}     640x480   @    59,94 Hz p  [established]\n"
        "    1920x1080  @       50 Hz i  [VIC]\n";
    const std::string dump =
        "\n"
        "{DarkCyan} Rå EDID (hex):\n"
        "{Default}   0000  00 FF FF FF FF FF FF 00 10 11 12 13 14 15 16 17\n"
        "   0010  18 19 1A AB\n";

    const std::string withoutRaw = Print(nullptr, info, false);
    ASSERT_TRUE(withoutRaw.starts_with(head)) << withoutRaw;
    EXPECT_TRUE(withoutRaw.ends_with("{Default}60 x 34 cm\n" + modes)) << withoutRaw;

    const std::string withRaw = Print(nullptr, info, true);
    // Raw adds only the dump. Everything before it is byte for byte the same.
    EXPECT_EQ(withRaw, withoutRaw + dump);
}

// The optional names default to absent and HasDevice to true. A case without a device ignores
// FriendlyName and DeviceDesc.
struct NameCase {
    const char* Name;
    std::optional<std::string> MonitorName;
    bool HasDevice = true;
    std::optional<std::string> FriendlyName;
    std::optional<std::string> DeviceDesc;
    std::string Expected;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.Name;
}

class DisplayNameTest : public ::testing::TestWithParam<NameCase> {};

// DisplayName uses the first of MonitorName, FriendlyName and DeviceDesc that is present and
// otherwise the given fallback. Presence decides, so an empty string still wins over a later name.
TEST_P(DisplayNameTest, TakesTheFirstNameThatIsPresent) {
    const NameCase& c = GetParam();
    EdidInfo info;
    info.MonitorName = c.MonitorName;
    MonitorDevice device;
    device.FriendlyName = c.FriendlyName;
    device.DeviceDesc = c.DeviceDesc;
    EXPECT_EQ(DisplayName(c.HasDevice ? &device : nullptr, info, "EDID"), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DisplayNameTest,
    ::testing::Values(
        NameCase{.Name = "MonitorNameFirst",
                 .MonitorName = "Fjell",
                 .FriendlyName = "Venn",
                 .DeviceDesc = "Generisk",
                 .Expected = "Fjell"},
        NameCase{.Name = "EmptyMonitorNameIsStillAName",
                 .MonitorName = "",
                 .FriendlyName = "Venn",
                 .Expected = ""},
        NameCase{.Name = "FriendlyNameNext",
                 .FriendlyName = "Venn",
                 .DeviceDesc = "Generisk",
                 .Expected = "Venn"},
        NameCase{.Name = "EmptyFriendlyNameIsStillAName",
                 .FriendlyName = "",
                 .DeviceDesc = "Generisk",
                 .Expected = ""},
        NameCase{.Name = "DeviceDescriptionLast", .DeviceDesc = "Generisk", .Expected = "Generisk"},
        NameCase{.Name = "NothingGivesFallback", .Expected = "EDID"},
        NameCase{.Name = "FileResultGivesFallback", .HasDevice = false, .Expected = "EDID"},
        NameCase{.Name = "FileResultWithMonitorName",
                 .MonitorName = "Fjell",
                 .HasDevice = false,
                 .Expected = "Fjell"}),
    [](const auto& param) { return std::string(param.param.Name); });

// An empty monitor name is still chosen, leaving a title that is just the leading space.
TEST(ConsoleReport, EmptyMonitorNameGivesTitleOfOneBlank) {
    EdidInfo info = MinimalInfo();
    info.MonitorName = "";
    EXPECT_TRUE(Print(nullptr, info).starts_with("\n{DarkCyan}" RULE "\n{Cyan} \n"));
}

// An empty list writes neither a header nor the blank line before it.
TEST(PrintSection, EmptyListWritesNothingAtAll) {
    FakeConsole console;
    Program::PrintSection(console, "Egenskaper", {});
    EXPECT_EQ(console.Out(), "");
}

// A label longer than the padding width is neither cut nor padded, and ": " follows it directly.
TEST(PrintField, LongerLabelIsWrittenWhole) {
    FakeConsole console;
    Program::PrintField(console, "Altfor lang etikett", "verdi");
    EXPECT_EQ(console.Out(), "{Gray} Altfor lang etikett: {Default}verdi\n");
}

// Each coloured write restores whatever colour was set before it (Magenta here), not Default. No
// Magenta marker appears between a and b because markers are recorded only before text is written.
TEST(ColoredWrite, RestoresWhateverColourWasSet) {
    FakeConsole console;
    console.SetForegroundColor(platform::ConsoleColor::Magenta);
    Program::WriteColored(console, "a", platform::ConsoleColor::Red);
    Program::WriteLineColored(console, "b", platform::ConsoleColor::Green);
    console.Write("c");
    EXPECT_EQ(console.Out(), "{Red}a{Green}b\n{Magenta}c");
    EXPECT_EQ(console.CurrentColor(), platform::ConsoleColor::Magenta);
}

}  // namespace
}  // namespace fjelmira
