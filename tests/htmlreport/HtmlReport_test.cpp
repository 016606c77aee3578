// The parts of the report: escaping, the card's choices, the extension sections, the logo,
// and writing the file.
#include "htmlreport/HtmlReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "decoding/EdidParser.h"
#include "htmlreport/Base64.h"
#include "platform/Files.h"
#include "support/EdidBuilder.h"
#include "support/FakeHost.h"
#include "support/PageLines.h"
#include "support/TempFolder.h"

namespace fjelmira {
namespace {

using testing::EdidBuilder;
using testing::FakeHost;
using testing::PageLines;
using testing::TempFolder;

// The lines of the one card on the page of result.
std::vector<std::string> CardLines(const MonitorResult& result, bool includeRaw = false) {
    // Renders a page holding only this result on a default fake host, then keeps the lines from
    // the first card div up to, but not including, the footer line, so the card's closing div is
    // the last entry.
    FakeHost host;
    // includeRaw defaults to false, so the cards checked here carry no hex block unless a test
    // asks for one.
    const std::vector<std::string> page = PageLines(HtmlReport::Page({result}, includeRaw, host));
    // The card starts at the exact line "<div class=\"card\">"; a search for a substring would
    // also match other lines.
    const auto first = std::find(page.begin(), page.end(), "<div class=\"card\">");
    const auto footer = std::find_if(page.begin(), page.end(), [](const std::string& line) {
        return line.starts_with("<footer>");
    });
    // A failed EXPECT_NE reports a page with no card.
    EXPECT_NE(first, page.end());
    return {first, footer};
}

// Joins the card lines with a line feed after each one, for substring searches and readable
// failure messages.
std::string Card(const MonitorResult& result, bool includeRaw = false) {
    std::string text;
    for (const std::string& line : CardLines(result, includeRaw)) {
        text += line + "\n";
    }
    return text;
}

// Finds the first line equal to first and returns count lines from there. It returns an empty
// vector when first is missing or fewer than count lines remain; for example, 10 lines with the
// match at index 8 and count 3 leave only 2, giving {}. The comparison then fails visibly instead
// of reading past the end.
std::vector<std::string> LinesFrom(const std::vector<std::string>& lines, const std::string& first,
                                   std::size_t count) {
    const auto start = std::find(lines.begin(), lines.end(), first);
    if (start == lines.end() || static_cast<std::size_t>(lines.end() - start) < count) {
        return {};
    }
    return {start, start + static_cast<std::ptrdiff_t>(count)};
}

// A result without a device, as for an EDID read from a file; the record is moved in.
MonitorResult FileResult(EdidInfo info) {
    return {.Device = std::nullopt, .Info = std::move(info)};
}

// A decoded record as the card reads it, without any decoding.
EdidInfo Record() {
    // The fields are set by hand, bypassing the parser, so each test controls exactly what the
    // card reads.
    EdidInfo info;
    // Header and checksum both pass, so every card built from this record has the "EDID gyldig"
    // badge.
    info.HeaderOk = true;
    info.ChecksumOk = true;
    info.Version = "1.4";
    info.ManufacturerId = "TVK";
    // The product code is text; the card shows it as "TVK (0x2417)".
    info.ProductCode = "2417";
    // The numeric serial appears only when no serial text is set, or when it is set but empty.
    info.SerialNumber = 7;
    info.VideoInput = "Digital (DisplayPort)";
    info.ScreenSize = "60 x 34 cm";
    info.ManufactureDate = "uke 12, 2024";
    // 128 bytes make the version fact read "1.4 (128 byte)"; they are zeros only to fill the
    // length.
    info.Raw.assign(128, 0);
    return info;
}

// The same fact cell as the page test builds; label and value must already be escaped.
std::string FactLine(const std::string& label, const std::string& value) {
    return "<div class=\"fact\"><div class=\"k\">" + label + "</div><div class=\"v\">" + value +
           "</div></div>";
}

// A missing text gives "", and only &, <, > and " are replaced, so a single quote and non-ASCII
// letters pass through unchanged.
TEST(HtmlEscape, ReplacesTheFourCharactersAndKeepsEverythingElse) {
    struct Case {
        std::optional<std::string> Text;
        std::string Escaped;
    };
    const Case cases[] = {
        {.Text = std::nullopt, .Escaped = ""},
        {.Text = "", .Escaped = ""},
        {.Text = "<script>", .Escaped = "&lt;script&gt;"},
        {.Text = R"(A & B < C > "D" 'E')", .Escaped = "A &amp; B &lt; C &gt; &quot;D&quot; 'E'"},
        // An entity is text like any other: its ampersand is escaped again.
        {.Text = "&lt;", .Escaped = "&amp;lt;"},
        {.Text = "Skjerm på kontoret", .Escaped = "Skjerm på kontoret"},
    };
    for (const Case& c : cases) {
        // value_or names the missing-text case in the failure message.
        EXPECT_EQ(HtmlReport::Escape(c.Text), c.Escaped) << c.Text.value_or("(none)");
    }
}

// The name passes through the parser from an EDID descriptor, and card[1] is the h2 line because
// card[0] is the card div.
TEST(HtmlCard, TitleFromTheEdidIsEscaped) {
    const std::vector<std::uint8_t> edid =
        EdidBuilder().Manufacturer("TVK").Name(1, R"(<b>&"x"'y')").Build();
    const std::vector<std::string> card = CardLines(FileResult(EdidParser::Parse(edid)));
    ASSERT_GE(card.size(), 2U);
    EXPECT_EQ(
        card[1],
        R"(<h2>&lt;b&gt;&amp;&quot;x&quot;'y'<span class="badge ok">EDID gyldig</span></h2>)");
}

// No raw "<script>" may appear anywhere in the card, not just in its title.
TEST(HtmlCard, ScriptAsMonitorNameStaysText) {
    EdidInfo info = Record();
    info.MonitorName = "<script>";
    const std::string card = Card(FileResult(info));
    EXPECT_EQ(card.find("<script>"), std::string::npos) << card;
    EXPECT_NE(card.find("<h2>&lt;script&gt;<span"), std::string::npos) << card;
}

// The title takes the EDID name if present, else the device's friendly name, else its description,
// else "Ukjent skjerm". Presence decides, not content: an empty EDID name still wins and gives an
// empty title.
TEST(HtmlCard, TitleFallsBackOnlyWhenANameIsMissing) {
    struct Case {
        const char* About;
        std::optional<std::string> MonitorName;
        std::optional<std::string> FriendlyName;
        std::optional<std::string> DeviceDesc;
        bool HasDevice;
        std::string Title;
    };
    const Case cases[] = {
        {.About = "EDID name first",
         .MonitorName = "Vidde 27",
         .FriendlyName = "Windows-navn",
         .DeviceDesc = "Generic PnP Monitor",
         .HasDevice = true,
         .Title = "Vidde 27"},
        {.About = "empty EDID name kept",
         .MonitorName = "",
         .FriendlyName = "Windows-navn",
         .HasDevice = true,
         .Title = ""},
        {.About = "friendly name",
         .FriendlyName = "Windows-navn",
         .DeviceDesc = "Generic PnP Monitor",
         .HasDevice = true,
         .Title = "Windows-navn"},
        {.About = "not connected: description",
         .DeviceDesc = "Generic PnP Monitor",
         .HasDevice = true,
         .Title = "Generic PnP Monitor"},
        {.About = "device without names", .HasDevice = true, .Title = "Ukjent skjerm"},
        {.About = "file", .HasDevice = false, .Title = "Ukjent skjerm"},
    };
    // Each case starts from a fresh record, so the names of one case cannot leak into the next.
    for (const Case& c : cases) {
        EdidInfo info = Record();
        info.MonitorName = c.MonitorName;
        MonitorResult result = FileResult(info);
        // A device is attached only in the cases that have one, and it carries just the names
        // under test.
        if (c.HasDevice) {
            result.Device = MonitorDevice{.InstanceId = "DISPLAY\\TVK2417\\1",
                                          .DeviceDesc = c.DeviceDesc,
                                          .FriendlyName = c.FriendlyName};
        }
        const std::vector<std::string> card = CardLines(result);
        ASSERT_GE(card.size(), 2U) << c.About;
        // The title is compared on the whole h2 line, so stray spaces or a wrong badge also fail.
        EXPECT_EQ(card[1], "<h2>" + c.Title + "<span class=\"badge ok\">EDID gyldig</span></h2>")
            << c.About;
    }
}

// Only a correct header together with a correct checksum gives the ok badge; a broken header shows
// the same "Sjekksumfeil" warning as a broken checksum.
TEST(HtmlCard, BadgeIsOkOnlyWithHeaderAndChecksumRight) {
    struct Case {
        const char* About;
        std::vector<std::uint8_t> Edid;
        std::string Badge;
    };
    // Set(20, 0x80) with KeepBaseChecksum changes a byte but keeps the old checksum, so the sum no
    // longer matches. Set(1, 0x00) breaks the header, and the builder still writes a matching
    // checksum.
    const Case cases[] = {
        {.About = "both right",
         .Edid = EdidBuilder().Build(),
         .Badge = R"(<span class="badge ok">EDID gyldig</span>)"},
        {.About = "checksum wrong",
         .Edid = EdidBuilder().Set(20, 0x80).KeepBaseChecksum().Build(),
         .Badge = R"(<span class="badge warn">Sjekksumfeil</span>)"},
        {.About = "header wrong, checksum right",
         .Edid = EdidBuilder().Set(1, 0x00).Build(),
         .Badge = R"(<span class="badge warn">Sjekksumfeil</span>)"},
    };
    for (const Case& c : cases) {
        // The built EDIDs have no name descriptor and there is no device, so the title part is
        // always "Ukjent skjerm".
        const std::vector<std::string> card = CardLines(FileResult(EdidParser::Parse(c.Edid)));
        ASSERT_GE(card.size(), 2U) << c.About;
        EXPECT_EQ(card[1], "<h2>Ukjent skjerm" + c.Badge + "</h2>") << c.About;
    }
}

// A device with no connection and no GDI name falls back to the EDID's own input text for the
// connection fact and "-" for the output.
TEST(HtmlCard, MonitorNotConnectedShowsTheEdidInputAndNoOutput) {
    EdidInfo info = Record();
    info.MonitorSerial = "";  // an empty serial text gives way to the number
    MonitorResult result = FileResult(info);
    // The ampersands in the instance ID must come out as &amp; in the small line below the facts.
    result.Device = MonitorDevice{.InstanceId = "DISPLAY\\TVK2417\\4&2b&0&UID1",
                                  .DeviceDesc = "Generic PnP Monitor"};

    const std::vector<std::string> card = CardLines(result);

    // 11 lines: the facts div, eight facts, its close, and the instance ID line, which appears
    // only when there is a device. The preferred fact is "-" because the record has no modes, and
    // the screen size is shown as the record gives it.
    EXPECT_EQ(LinesFrom(card, "<div class=\"facts\">", 11),
              (std::vector<std::string>{
                  "<div class=\"facts\">",
                  FactLine("Produsent", "TVK (0x2417)"),
                  FactLine("Serienummer", "7"),
                  FactLine("Tilkobling", "Digital (DisplayPort)"),
                  FactLine("Skjermutgang", "-"),
                  FactLine("EDID-versjon", "1.4 (128 byte)"),
                  FactLine("Foretrukket", "-"),
                  FactLine("Skjermstørrelse", "60 x 34 cm"),
                  FactLine("Produsert", "uke 12, 2024"),
                  "</div>",
                  "<p class=\"sub\" "
                  "style=\"font-size:12px\">DISPLAY\\TVK2417\\4&amp;2b&amp;0&amp;UID1</p>",
              }));
}

// Name and serial descriptors are not listed again, a generic extension adds no section, and raw
// is off.
TEST(HtmlCard, NoModesNoTimingsNoOtherDescriptorsNoRawIsJustTheFacts) {
    EdidInfo info = Record();
    info.MonitorName = "Vidde";
    info.MonitorSerial = "VK-1";
    info.Descriptors = {{.Type = "MonitorName", .Value = "Vidde"},
                        {.Type = "SerialNumber", .Value = "VK-1"}};
    info.Extensions = {GenericExtension{}};

    const std::vector<std::string> card = CardLines(FileResult(info), false);

    // Title, facts and the closing tag: no table, no list, no hex.
    ASSERT_EQ(card.size(), 13U) << Card(FileResult(info));
    EXPECT_EQ(card[2], "<div class=\"facts\">");
    // The serial text "VK-1" wins over the numeric serial 7 of the record.
    EXPECT_EQ(card[4], FactLine("Serienummer", "VK-1"));
    EXPECT_EQ(card[11], "</div>");
    EXPECT_EQ(card[12], "</div>");
}

// The filter matches the type names exactly and is case-sensitive: "monitorname" is listed, the
// others keep their order, and values are escaped.
TEST(HtmlCard, DescriptorsOtherThanNameAndSerialAreListed) {
    EdidInfo info = Record();
    info.Descriptors = {{.Type = "MonitorName", .Value = "Vidde"},
                        {.Type = "RangeLimits", .Value = "50-75 Hz"},
                        {.Type = "monitorname", .Value = "<liten>"},
                        {.Type = "SerialNumber", .Value = "VK-1"}};
    const std::vector<std::string> card = CardLines(FileResult(info));
    EXPECT_EQ(LinesFrom(card, "<h3>Deskriptorer</h3><ul class=\"plain\">", 4),
              (std::vector<std::string>{"<h3>Deskriptorer</h3><ul class=\"plain\">",
                                        "<li>RangeLimits: 50-75 Hz</li>",
                                        "<li>monitorname: &lt;liten&gt;</li>", "</ul>"}));
}

TEST(HtmlCard, ModeRowsMarkThePreferredOnesTwice) {
    EdidInfo info = Record();
    info.SupportedModes = {
        {.Width = 1920,
         .Height = 1080,
         .RefreshHz = 59.94,
         .Preferred = true,
         .Sources = {"detaljert", "CTA"}},
        {.Width = 1920,
         .Height = 1080,
         .RefreshHz = 60.0542,
         .Interlaced = true,
         .Sources = {"CTA"}},
    };
    const std::vector<std::string> card = CardLines(FileResult(info));
    EXPECT_EQ(LinesFrom(card, "<h3>Støttede moduser (2)</h3>", 5),
              (std::vector<std::string>{
                  "<h3>Støttede moduser (2)</h3>",
                  "<table><thead><tr><th>Oppløsning</th><th>Frekvens</th><th>Skann</th><th>Kilde i "
                  "EDID</th></tr></thead><tbody>",
                  "<tr class=\"pref\"><td class=\"num\">1920x1080</td><td class=\"num\">59,94 "
                  "Hz</td><td>progressiv</td><td>detaljert, CTA<span "
                  "class=\"badge\">foretrukket</span></td></tr>",
                  "<tr><td class=\"num\">1920x1080</td><td class=\"num\">60,054 "
                  "Hz</td><td>interlaced</td><td>CTA</td></tr>",
                  "</tbody></table>",
              }));
}

// Sections follow the order of Extensions and skip the generic one. A bare CTA block still gets
// its summary line with "nei" flags. A vendor block without details adds no line, and each detail
// line is prefixed by its block's name.
TEST(HtmlCard, ExtensionSectionsFollowTheBlocksInOrder) {
    EdidInfo info = Record();
    CtaExtension bare;
    bare.Revision = 1;
    CtaExtension full;
    full.Revision = 3;
    full.BasicAudio = true;
    full.YCbCr422 = true;
    full.AudioModes = {{.Format = "LPCM", .Channels = 2, .Rates = "48 kHz"}};
    full.Speakers = {"FL/FR", "LFE"};
    full.VendorBlocks = {{.Name = "Tom", .Details = {}}, {.Name = "HDMI", .Details = {"A", "B"}}};
    full.ExtendedBlocks = {{.Name = "HDR", .Details = {"<1 cd/m²"}}};
    full.VideoModes = {{.Vic = 16, .Native = true}, {.Vic = 4}};
    DisplayIdExtension displayId;
    displayId.Version = "1.3";
    displayId.ProductType = "Skjerm & TV";
    // A DisplayID block with neither details nor timings still gets its li line and close but no
    // inner list; the product type and the details are escaped.
    displayId.Blocks = {
        {.Tag = "0x7F", .Name = "Tom blokk"},
        {.Tag = "0x03",
         .Name = "Timinger",
         .Details = {"rev <2>"},
         .Timings = {{.Width = 1920, .Height = 1080, .RefreshHz = 60, .PixelClockMHz = 148.5}}}};
    info.Extensions = {bare, GenericExtension{}, full, displayId};

    // The default raw flag is off, so the last line of the card is its closing div, right after
    // the extension sections.
    const std::vector<std::string> card = CardLines(FileResult(info));

    const std::vector<std::string> expected = {
        "<h3>CTA-861 (HDMI-egenskaper)</h3><ul class=\"plain\">",
        "<li>Revisjon 1, basic audio: nei, YCbCr 4:4:4: nei, 4:2:2: nei</li>",
        "</ul>",
        "<h3>CTA-861 (HDMI-egenskaper)</h3><ul class=\"plain\">",
        "<li>Revisjon 3, basic audio: ja, YCbCr 4:4:4: nei, 4:2:2: ja</li>",
        "<li>Lyd: LPCM, 2 kanaler @ 48 kHz</li>",
        "<li>Høyttalere: FL/FR, LFE</li>",
        "<li>HDMI: A</li>",
        "<li>HDMI: B</li>",
        "<li>HDR: &lt;1 cd/m²</li>",
        "<li>VIC-koder: 16*, 4</li>",
        "</ul>",
        "<h3>DisplayID 1.3 &ndash; Skjerm &amp; TV</h3><ul class=\"plain\">",
        "<li><strong>Tom blokk</strong> [0x7F]",
        "</li>",
        "<li><strong>Timinger</strong> [0x03]",
        "<ul class=\"plain\">",
        "<li>rev &lt;2&gt;</li>",
        "<li>1920x1080 @ 60 Hz (148,5 MHz pixelklokke)</li>",
        "</ul>",
        "</li>",
        "</ul>",
        "</div>",
    };
    // Only the tail of the card is compared, so the facts and other earlier lines do not matter to
    // this test.
    ASSERT_GE(card.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(card.end() - static_cast<std::ptrdiff_t>(expected.size()),
                                       card.end()),
              expected);
}

// 20 bytes give one full row of 16 and a row of 4. Each row starts with a four-digit hex offset
// and two spaces and ends in CR LF, and the pre tag is followed by its own break.
TEST(HtmlCard, RawHexIsOneEscapedBlockWithInnerLineBreaks) {
    EdidInfo info = Record();
    info.Raw.assign(20, 0xAB);
    FakeHost host;
    const std::string page = HtmlReport::Page({FileResult(info)}, true, host);
    EXPECT_NE(page.find("<details><summary>Rå EDID (hex)</summary><pre>\r\n"
                        "0000  AB AB AB AB AB AB AB AB AB AB AB AB AB AB AB AB\r\n"
                        "0010  AB AB AB AB\r\n"
                        "</pre></details>\r\n"
                        "</div>\r\n"),
              std::string::npos)
        << page;
}

// A machine whose name cannot be read.
class NamelessHost final : public platform::Host {
  public:
    platform::Console& Terminal() override { return host_.Terminal(); }
    std::string ExecutableFolder() override { return "."; }
    std::string TempFolder() override { return "."; }
    platform::LocalTime Now() override { return host_.Now(); }
    // The exception escapes Page, so Write must fail before creating anything.
    std::string ComputerName() override { throw std::runtime_error("ingen maskinnavn"); }
    void OpenWithShell(const std::string& /*path*/) override {}
    Registry& SystemRegistry() override { return host_.SystemRegistry(); }
    DisplayConfiguration& DisplayPaths() override { return host_.DisplayPaths(); }

  private:
    // The wrapped fake supplies the clock, terminal, registry and display paths.
    FakeHost host_;
};

// The nested folders do not exist yet, so Write must create them; the second Write must then
// replace the first report in full.
TEST(HtmlWrite, CreatesTheFoldersAndReplacesAnEarlierReport) {
    TempFolder folder;
    const std::string path = folder / "rapporter/2025/skjermer.html";
    FakeHost host;
    HtmlReport::Write({FileResult(Record())}, path, true, host);

    HtmlReport::Write({}, path, true, host);

    const std::vector<std::uint8_t> bytes = platform::ReadWholeFile(path);
    const std::string text(bytes.begin(), bytes.end());
    // The file holds exactly what Page returns for the same host, with nothing added or converted.
    EXPECT_EQ(text, HtmlReport::Page({}, true, host));
    // The file begins straight with the doctype, so no byte-order mark is written.
    EXPECT_TRUE(text.starts_with("<!DOCTYPE html>\r\n")) << "no byte-order mark";
    EXPECT_TRUE(text.ends_with("</div></body></html>\r\n"));
}

// The page is built before any folder is made, so the failure leaves not even the parent folder
// behind.
TEST(HtmlWrite, AFailureWhileBuildingThePageTouchesNoFile) {
    TempFolder folder;
    NamelessHost host;
    EXPECT_THROW(HtmlReport::Write({}, folder / "ny/rapport.html", true, host), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(folder / "ny"));
}

// The parent path is a plain file, so the folder cannot be made and Write throws
// std::runtime_error.
TEST(HtmlWrite, AFolderThatCannotBeMadeIsTheFilesystemsFailure) {
    TempFolder folder;
    const std::vector<std::uint8_t> nothing;
    const std::string plainFile = folder.File("vanlig-fil", nothing);
    FakeHost host;
    EXPECT_THROW(HtmlReport::Write({}, platform::JoinPath(plainFile, "rapport.html"), true, host),
                 std::runtime_error);
}

// A native code gets a trailing star; any other code, however high, prints as its plain number.
TEST(HtmlSmallParts, VicLabelMarksNativeCodes) {
    EXPECT_EQ(HtmlReport::VicLabel({.Vic = 16, .Native = true}), "16*");
    EXPECT_EQ(HtmlReport::VicLabel({.Vic = 4}), "4");
    EXPECT_EQ(HtmlReport::VicLabel({.Vic = 219}), "219");
}

// The match is a case-insensitive suffix test on the logo file name: a prefix such as a folder or
// dotted path is allowed, but "logo.svg" lacks the name part, a ".bak" or ".png" ending fails, and
// "" fails.
TEST(HtmlSmallParts, LogoResourceIsFoundByTheEndOfItsNameInAnyCase) {
    struct Case {
        std::string_view Name;
        bool IsLogo;
    };
    const Case cases[] = {
        {.Name = "torvelund-logo.svg", .IsLogo = true},
        {.Name = "Fjelmira.Assets.TORVELUND-LOGO.SVG", .IsLogo = true},
        {.Name = "assets/Torvelund-Logo.Svg", .IsLogo = true},
        {.Name = "torvelund-logo.svg.bak", .IsLogo = false},
        {.Name = "torvelund-logo.png", .IsLogo = false},
        {.Name = "logo.svg", .IsLogo = false},
        {.Name = "", .IsLogo = false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HtmlReport::IsLogoResource(c.Name), c.IsLogo) << c.Name;
    }
}

// The first matching resource wins even though the later one matches in exact case; "foo" encodes
// to "Zm9v", as in the vectors below.
TEST(HtmlLogo, FirstMatchingResourceBecomesADataUri) {
    const std::vector<std::uint8_t> other = {'x'};
    const std::vector<std::uint8_t> logo = {'f', 'o', 'o'};
    const std::vector<std::uint8_t> second = {'b', 'a', 'r'};
    const platform::EmbeddedResource resources[] = {
        {.Name = "ikon.ico", .Bytes = other},
        {.Name = "Assets.Torvelund-Logo.SVG", .Bytes = logo},
        {.Name = "torvelund-logo.svg", .Bytes = second},
    };
    EXPECT_EQ(
        HtmlReport::LogoHtml(resources),
        R"(<img class="logo" src="data:image/svg+xml;base64,Zm9v" alt="Torvelund Kretsverk">)");
}

// With no logo resource, or no resources at all, the header uses a text mark instead of an image.
TEST(HtmlLogo, WithoutTheResourceTheTextMarkStands) {
    const std::vector<std::uint8_t> other = {'x'};
    const platform::EmbeddedResource resources[] = {{.Name = "ikon.ico", .Bytes = other}};
    const std::string mark =
        R"(<div class="logo-fallback">TORVELUND<br><span>KRETSVERK</span></div>)";
    EXPECT_EQ(HtmlReport::LogoHtml(resources), mark);
    EXPECT_EQ(HtmlReport::LogoHtml({}), mark);
}

// Checks the program's own embedded resources: the logo must equal the file on disk byte for byte,
// and LogoHtml with no argument must embed it.
TEST(HtmlLogo, TheProgramCarriesTheAssetWhole) {
    const std::vector<std::uint8_t> asset = platform::ReadWholeFile(FJELMIRA_LOGO_ASSET);
    const auto resources = platform::EmbeddedResources();
    const auto logo = std::find_if(resources.begin(), resources.end(), [](const auto& resource) {
        return HtmlReport::IsLogoResource(resource.Name);
    });
    ASSERT_NE(logo, resources.end());
    EXPECT_EQ(std::vector<std::uint8_t>(logo->Bytes.begin(), logo->Bytes.end()), asset);
    EXPECT_EQ(HtmlReport::LogoHtml(), "<img class=\"logo\" src=\"data:image/svg+xml;base64," +
                                          Base64Encode(asset) + "\" alt=\"Torvelund Kretsverk\">");
}

// Leftover bytes are padded: one leftover byte gives two "=" and two give one, while full
// three-byte groups need none.
TEST(Base64, Rfc4648TestVectors) {
    struct Case {
        std::string_view Text;
        std::string_view Encoded;
    };
    const Case cases[] = {
        {.Text = "", .Encoded = ""},
        {.Text = "f", .Encoded = "Zg=="},
        {.Text = "fo", .Encoded = "Zm8="},
        {.Text = "foo", .Encoded = "Zm9v"},
        {.Text = "foob", .Encoded = "Zm9vYg=="},
        {.Text = "fooba", .Encoded = "Zm9vYmE="},
        {.Text = "foobar", .Encoded = "Zm9vYmFy"},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> bytes(c.Text.begin(), c.Text.end());
        EXPECT_EQ(Base64Encode(bytes), c.Encoded) << c.Text;
    }
}

// Bytes whose six-bit groups count from 0 to 63: every letter of the alphabet, in order.
TEST(Base64, UsesTheStandardAlphabetInOrder) {
    const std::vector<std::uint8_t> bytes = {
        0x00, 0x10, 0x83, 0x10, 0x51, 0x87, 0x20, 0x92, 0x8B, 0x30, 0xD3, 0x8F,
        0x41, 0x14, 0x93, 0x51, 0x55, 0x97, 0x61, 0x96, 0x9B, 0x71, 0xD7, 0x9F,
        0x82, 0x18, 0xA3, 0x92, 0x59, 0xA7, 0xA2, 0x9A, 0xAB, 0xB2, 0xDB, 0xAF,
        0xC3, 0x1C, 0xB3, 0xD3, 0x5D, 0xB7, 0xE3, 0x9E, 0xBB, 0xF3, 0xDF, 0xBF};
    // Each six-bit group picks the letter at its own index, so the output is the alphabet itself.
    EXPECT_EQ(Base64Encode(bytes),
              "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
}

// 3000 bytes form 1000 groups of 3, which give 4000 characters with no padding; all-ones groups
// select index 63, "/". No line breaks are inserted, however long the output.
TEST(Base64, LongInputHasNoLineBreaks) {
    const std::vector<std::uint8_t> bytes(3000, 0xFF);
    EXPECT_EQ(Base64Encode(bytes), std::string(4000, '/'));
}

}  // namespace
}  // namespace fjelmira
