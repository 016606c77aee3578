// The whole report page of real decoded EDIDs, line by line.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "decoding/EdidParser.h"
#include "htmlreport/Base64.h"
#include "htmlreport/HtmlReport.h"
#include "platform/Files.h"
#include "support/EdidBuilder.h"
#include "support/FakeHost.h"
#include "support/PageLines.h"
#include "support/RichEdids.h"
#include "support/TempFolder.h"

namespace fjelmira {
namespace {

using testing::EdidBuilder;
using testing::FakeHost;
using testing::PageLines;
using testing::TempFolder;

// The style sheet as the page must carry it, one entry per line.
const std::vector<std::string> kStyleLines = {
    R"(<style>)",
    R"(  :root { --ink:#141618; --muted:#6b7280; --line:#e3e6ea; --bg:#fff; --accent:#0f172a; --chip:#f3f5f7; })",
    R"(  * { box-sizing:border-box; })",
    R"(  body { margin:0; background:#f6f7f9; color:var(--ink);)",
    R"(         font:15px/1.55 "Segoe UI",-apple-system,Roboto,Helvetica,Arial,sans-serif; })",
    R"(  .page { max-width:1000px; margin:0 auto; background:var(--bg); padding:32px 40px 56px;)",
    R"(          box-shadow:0 1px 3px rgba(0,0,0,.08); })",
    R"(  header { display:flex; align-items:flex-end; justify-content:space-between;)",
    R"(           gap:24px; border-bottom:3px solid var(--accent); padding-bottom:16px; })",
    R"(  .logo { height:64px; width:auto; })",
    R"(  .logo-fallback { font:700 22px/1.1 "Segoe UI",sans-serif; letter-spacing:.06em; })",
    R"(  .logo-fallback span { font-weight:400; font-size:15px; letter-spacing:.22em; })",
    R"(  .meta { text-align:right; font-size:13px; color:var(--muted); })",
    R"(  h1 { font-size:22px; margin:28px 0 4px; letter-spacing:-.01em; })",
    R"(  h2 { font-size:16px; margin:32px 0 10px; padding-bottom:6px; border-bottom:1px solid var(--line); })",
    R"(  h3 { font-size:13px; text-transform:uppercase; letter-spacing:.08em; color:var(--muted); margin:20px 0 8px; })",
    R"(  .sub { color:var(--muted); margin:0 0 8px; })",
    R"(  .card { border:1px solid var(--line); border-radius:8px; padding:20px 24px; margin-top:24px; })",
    R"(  .facts { display:grid; grid-template-columns:repeat(auto-fit,minmax(215px,1fr)); gap:14px 28px; margin:14px 0 4px; })",
    R"(  .fact .k { font-size:11px; text-transform:uppercase; letter-spacing:.07em; color:var(--muted); })",
    R"(  .fact .v { font-weight:600; })",
    R"(  table { border-collapse:collapse; width:100%; font-size:14px; margin-top:6px; })",
    R"(  th { text-align:left; font-size:11px; text-transform:uppercase; letter-spacing:.07em;)",
    R"(       color:var(--muted); border-bottom:1px solid var(--line); padding:6px 10px 6px 0; font-weight:600; })",
    R"(  td { padding:5px 10px 5px 0; border-bottom:1px solid #f2f4f6; })",
    R"(  td.num { font-variant-numeric:tabular-nums; })",
    R"(  tr.pref td { background:#fffbeb; font-weight:600; })",
    R"(  .badge { display:inline-block; font-size:11px; padding:1px 7px; border-radius:999px;)",
    R"(           background:var(--chip); color:var(--muted); margin-left:6px; })",
    R"(  .badge.ok { background:#dcfce7; color:#15803d; })",
    R"(  .badge.warn { background:#fee2e2; color:#b91c1c; })",
    R"(  ul.plain { margin:6px 0; padding-left:18px; })",
    R"(  ul.plain li { margin:2px 0; })",
    R"(  pre { font:12px/1.45 "Cascadia Mono",Consolas,monospace; background:#0f172a; color:#cbd5e1;)",
    R"(        padding:14px 16px; border-radius:6px; overflow-x:auto; })",
    R"(  details { margin-top:10px; } summary { cursor:pointer; color:var(--muted); font-size:13px; })",
    R"(  footer { margin-top:44px; padding-top:14px; border-top:1px solid var(--line);)",
    R"(           font-size:12px; color:var(--muted); display:flex; justify-content:space-between; })",
    R"(  @media print { body{background:#fff} .page{box-shadow:none;max-width:none} pre{background:#f4f4f5;color:#111} })",
    R"(</style>)",
};

// Puts the separator only between items, so no separator leads or trails; {"a","b"} with "\n"
// gives "a\nb", and an empty vector gives "". It rebuilds the LF-joined style block and the CR
// LF-joined whole page.
std::string Joined(const std::vector<std::string>& lines, const std::string& separator) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The empty string for the first item keeps a separator from leading the text; the ternary
        // yields a std::string because separator is one.
        text += (i > 0 ? separator : "") + lines[i];
    }
    return text;
}

// Reads the logo asset from disk at the build-given path and encodes it the way the page embeds
// it, so the expected header follows whatever asset the build carries. Another test checks that
// the embedded resource matches this file byte for byte.
std::string LogoImage() {
    const std::vector<std::uint8_t> svg = platform::ReadWholeFile(FJELMIRA_LOGO_ASSET);
    return "<img class=\"logo\" src=\"data:image/svg+xml;base64," + Base64Encode(svg) +
           "\" alt=\"Torvelund Kretsverk\">";
}

// Label and value go in unescaped, so callers must pass text already in its HTML form, such as
// &quot; for an inch mark.
std::string Fact(const std::string& label, const std::string& value) {
    return "<div class=\"fact\"><div class=\"k\">" + label + "</div><div class=\"v\">" + value +
           "</div></div>";
}

// Mirrors one row of the supported-modes table; " Hz" is appended to the refresh text, and a
// preferred row gets the pref class on its tr plus a badge after the sources. For example
// ModeRow("640x480", "60", "progressiv", "established") gives a plain tr whose cells read 640x480,
// 60 Hz, progressiv and established.
std::string ModeRow(const std::string& size, const std::string& refresh, const std::string& scan,
                    const std::string& sources, bool preferred = false) {
    // The leading std::string is needed because the ternary yields a const char*, and adding
    // string literals to it would not compile.
    return std::string(preferred ? "<tr class=\"pref\">" : "<tr>") + "<td class=\"num\">" + size +
           "</td><td class=\"num\">" + refresh + " Hz</td><td>" + scan + "</td><td>" + sources +
           (preferred ? "<span class=\"badge\">foretrukket</span>" : "") + "</td></tr>";
}

// The sheet is one block of lines joined by bare line feeds, while the page joins its own lines
// with CR LF, so the whole sheet lands as a single entry of the expected page lists below.
TEST(HtmlReportPage, StyleSheetIsTheFortyLinesJoinedByLineFeeds) {
    const std::string_view style = HtmlReport::StyleSheet();
    EXPECT_EQ(style, Joined(kStyleLines, "\n"));
    // The byte count is pinned on its own, so an edit made to both the sheet and kStyleLines at
    // once still fails here.
    EXPECT_EQ(style.size(), 2870U);
}

// A monitor found by discovery with base block, CTA-861 and DisplayID 2.0, and a bare EDID
// read from a file, with the clock moving on between header and footer.
TEST(HtmlReportPage, TwoMonitorsLineByLine) {
    // The rich EDID carries a base block, a CTA-861 block and a DisplayID 2.0 block, which is why
    // the facts below say 384 byte.
    const std::vector<std::uint8_t> rich = testing::DisplayId20Edid();
    // The bare EDID shows edge values: serial 0xFFFFFFFF must print unsigned as 4294967295, year
    // byte 35 counts from 1990 to give "uke 1, 2025", input byte 0x80 sets the digital bit so the
    // connection reads "Digital", and 30 x 20 cm has a diagonal of about 36.06 cm, printed as 14,2
    // inches.
    const std::vector<std::uint8_t> plain = EdidBuilder()
                                                .Manufacturer("TVK")
                                                .ProductCode(0x0101)
                                                .Serial(0xFFFFFFFF)
                                                .WeekYear(1, 35)
                                                .Version(1, 3)
                                                .VideoInput(0x80)
                                                .ScreenSizeCm(30, 20)
                                                .Build();
    // The ampersands in the instance ID must come out as &amp; in the small line under the facts.
    // The friendly name is here only to show that the EDID name "Fjell 27" wins over it.
    const MonitorDevice device{.InstanceId = R"(DISPLAY\TVK2701\5&1a2b3c4d&0&UID4352)",
                               .HardwareId = "TVK2701",
                               .DeviceDesc = "Generic PnP Monitor",
                               .FriendlyName = "Fjell fra Windows",
                               .Connection = "HDMI",
                               .GdiName = R"(\\.\DISPLAY1)",
                               .RegistryKey = "",
                               .Edid = rich,
                               .Active = true};
    // The second result has no device, as for an EDID read from a file, so its card has "Ukjent
    // skjerm" as title and "-" as output.
    const std::vector<MonitorResult> results = {
        {.Device = device, .Info = EdidParser::Parse(rich)},
        {.Device = std::nullopt, .Info = EdidParser::Parse(plain)},
    };
    // The first clock feeds the header, shown to the minute as 09:07. The later clock feeds the
    // footer, shown to the second, so the two must come from separate reads in that order.
    FakeHost host;
    host.Clock = {.Year = 2025, .Month = 3, .Day = 5, .Hour = 9, .Minute = 7, .Second = 42};
    // With this later reading the footer shows 09:08:03; without one, as in the empty-page test,
    // the footer repeats the first clock.
    host.LaterClocks = {{.Year = 2025, .Month = 3, .Day = 5, .Hour = 9, .Minute = 8, .Second = 3}};
    // The computer name is printed in the header's meta block under the date.
    host.Computer = "KONTOR-PC";
    TempFolder folder;
    // TempFolder's / operator gives a path inside the folder, as a std::string passed to Write.
    const std::string path = folder / "rapport.html";

    // True asks for the raw hex section, so both cards below end with a details block.
    HtmlReport::Write(results, path, true, host);

    // Each entry is one CR LF-terminated line of the page. The style sheet and each hex dump are
    // single entries that carry their own inner breaks: LF for the sheet, CR LF inside the dumps.
    // In the mode table, larger widths come first, then larger heights, then higher refresh, and
    // progressive comes before interlaced at equal size and rate. Numbers use a decimal comma, as
    // in 148,5 and 238,212, and a star marks the native VIC 16.
    const std::vector<std::string> expected = {
        R"(<!DOCTYPE html>)",
        R"(<html lang="no"><head><meta charset="utf-8">)",
        R"(<meta name="viewport" content="width=device-width, initial-scale=1">)",
        R"(<title>EDID-rapport</title>)",
        Joined(kStyleLines, "\n"),
        R"(</head><body><div class="page">)",
        "<header>" + LogoImage() +
            R"(<div class="meta">EDID-rapport<br>05.03.2025 09:07<br>KONTOR-PC</div></header>)",
        R"(<h1>Tilkoblede skjermer</h1><p class="sub">2 skjerm(er) lest med Fjelmira v1.0.</p>)",
        // The monitor: its EDID name wins over the friendly name.
        R"(<div class="card">)",
        R"(<h2>Fjell 27<span class="badge ok">EDID gyldig</span></h2>)",
        R"(<div class="facts">)",
        Fact("Produsent", "TVK (0x2701)"),
        Fact("Serienummer", "TK2701-0042"),
        Fact("Tilkobling", "HDMI"),
        Fact("Skjermutgang", R"(\\.\DISPLAY1)"),
        Fact("EDID-versjon", "1.3 (384 byte)"),
        Fact("Foretrukket", "1920x1080p @ 60 Hz (148,5 MHz pixelklokke)"),
        Fact("Skjermstørrelse", "60 x 34 cm (ca. 27,2&quot;)"),
        Fact("Produsert", "uke 12, 2024"),
        R"(</div>)",
        R"(<p class="sub" style="font-size:12px">DISPLAY\TVK2701\5&amp;1a2b3c4d&amp;0&amp;UID4352</p>)",
        R"(<h3>Støttede moduser (16)</h3>)",
        R"(<table><thead><tr><th>Oppløsning</th><th>Frekvens</th><th>Skann</th><th>Kilde i EDID</th></tr></thead><tbody>)",
        ModeRow("3840x2160", "60", "progressiv", "CTA"),
        ModeRow("3840x2160", "30", "progressiv", "CTA"),
        ModeRow("2560x1600", "238,212", "progressiv", "DisplayID", true),
        ModeRow("1920x1080", "60", "progressiv", "detaljert, standard, CTA", true),
        ModeRow("1920x1080", "60", "interlaced", "CTA, CTA detaljert"),
        ModeRow("1920x1080", "50", "progressiv", "CTA"),
        ModeRow("1920x1080", "30", "progressiv", "CTA"),
        ModeRow("1920x1080", "24", "progressiv", "CTA"),
        ModeRow("1600x900", "60", "progressiv", "standard"),
        ModeRow("1280x1024", "60", "progressiv", "standard"),
        ModeRow("1280x800", "60", "progressiv", "standard"),
        ModeRow("1280x720", "60", "progressiv", "CTA, CTA detaljert"),
        ModeRow("1024x768", "60", "progressiv", "established"),
        ModeRow("800x600", "60", "progressiv", "established"),
        ModeRow("720x480", "60", "progressiv", "CTA"),
        ModeRow("640x480", "60", "progressiv", "established"),
        R"(</tbody></table>)",
        R"(<h3>Detaljerte timinger</h3><ul class="plain">)",
        R"(<li>1920x1080p @ 60 Hz (148,5 MHz pixelklokke) &middot; Digital separate (H+, V+)</li>)",
        R"(</ul>)",
        // The name and serial descriptors are shown above, not here.
        R"(<h3>Deskriptorer</h3><ul class="plain">)",
        R"(<li>RangeLimits: 50-75 Hz vertikalt, 30-83 kHz horisontalt, maks 170 MHz</li>)",
        R"(</ul>)",
        R"(<h3>CTA-861 (HDMI-egenskaper)</h3><ul class="plain">)",
        R"(<li>Revisjon 3, basic audio: ja, YCbCr 4:4:4: ja, 4:2:2: ja</li>)",
        R"(<li>Lyd: LPCM, 2 kanaler @ 32 kHz, 44.1 kHz, 48 kHz</li>)",
        R"(<li>Lyd: AC-3, 6 kanaler @ 32 kHz, 44.1 kHz, 48 kHz</li>)",
        R"(<li>Lyd: DTS, 6 kanaler @ 32 kHz, 44.1 kHz, 48 kHz, 88.2 kHz, 96 kHz</li>)",
        R"(<li>Høyttalere: FL/FR (front venstre/høyre), LFE (subwoofer), RL/RR (bak)</li>)",
        R"(<li>HDMI 1.4 (00-0C-03): CEC fysisk adresse: 1.0.0.0</li>)",
        R"(<li>HDMI 1.4 (00-0C-03): Deep color: 30-bit, 36-bit, YCbCr 4:4:4 deep color</li>)",
        R"(<li>HDMI 1.4 (00-0C-03): Støtter AI (ACP/ISRC)</li>)",
        R"(<li>HDMI 1.4 (00-0C-03): Maks TMDS-klokke: 300 MHz</li>)",
        R"(<li>HDMI Forum / HDMI 2.x (C4-5D-D8): Maks TMDS-rate: 600 MHz</li>)",
        R"(<li>HDMI Forum / HDMI 2.x (C4-5D-D8): Maks FRL-rate: 6 (HDMI 2.1 fixed rate link)</li>)",
        R"(<li>HDMI Forum / HDMI 2.x (C4-5D-D8): Støtter VRR / QMS</li>)",
        R"(<li>HDMI Forum / HDMI 2.x (C4-5D-D8): Støtter ALLM (auto low latency)</li>)",
        R"(<li>HDMI Forum / HDMI 2.x (C4-5D-D8): Støtter FVA</li>)",
        R"(<li>Colorimetry: Fargerom: BT.2020 YCC, BT.2020 RGB</li>)",
        R"(<li>HDR Static Metadata: EOTF: SDR (gamma), PQ (HDR10), HLG</li>)",
        R"(<li>HDR Static Metadata: Maks luminans: 604 cd/m² (kode 115)</li>)",
        R"(<li>HDR Static Metadata: Maks frame-average: 351 cd/m² (kode 90)</li>)",
        R"(<li>HDR Static Metadata: Min luminans: 0,2321 cd/m² (kode 50)</li>)",
        R"(<li>Video Capability: QY (YCC quant range): selectable</li>)",
        R"(<li>Video Capability: QS (RGB quant range): selectable</li>)",
        R"(<li>VIC-koder: 16*, 4, 5, 3, 2, 16, 31, 32, 34, 95, 97, 107</li>)",
        R"(</ul>)",
        R"(<h3>DisplayID 2.0 &ndash; Generisk skjerm</h3><ul class="plain">)",
        R"(<li><strong>Produktidentifikasjon (2.0)</strong> [0x20])",
        R"(<ul class="plain">)",
        R"(<li>Leverandør: TVK</li>)",
        R"(<li>Produktkode: 0x1234</li>)",
        R"(<li>Serienummer: 42</li>)",
        R"(<li>Produsert: uke 10, 2034</li>)",
        R"(<li>Produktnavn: Fjel</li>)",
        R"(</ul>)",
        R"(</li>)",
        R"(<li><strong>Skjermparametre (2.0)</strong> [0x21])",
        R"(<ul class="plain">)",
        R"(<li>Bildestørrelse: 320 x 210 mm (ca. 15,1&quot;)</li>)",
        R"(<li>Native oppløsning: 2880x1920</li>)",
        R"(</ul>)",
        R"(</li>)",
        R"(<li><strong>Type VII detaljerte timinger</strong> [0x22])",
        R"(<ul class="plain">)",
        R"(<li>2560x1600 @ 238,212 Hz (1128,06 MHz pixelklokke)  *foretrukket*</li>)",
        R"(</ul>)",
        R"(</li>)",
        R"(<li><strong>Display Interface Features</strong> [0x26])",
        R"(<ul class="plain">)",
        R"(<li>RGB: 8/16 bit per farge</li>)",
        R"(<li>YCbCr 4:4:4: 8/10 bit</li>)",
        R"(<li>YCbCr 4:2:2: 8 bit</li>)",
        R"(</ul>)",
        R"(</li>)",
        R"(<li><strong>Tiled Display Topology (2.0)</strong> [0x28])",
        R"(<ul class="plain">)",
        R"(<li>Del av ett fysisk kabinett</li>)",
        R"(<li>Fliseoppløsning: 2560x1440</li>)",
        R"(<li>Rå payload: 80 11 00 00 FF 09 9F 05</li>)",
        R"(</ul>)",
        R"(</li>)",
        R"(</ul>)",
        R"(<details><summary>Rå EDID (hex)</summary><pre>)",
        "0000  00 FF FF FF FF FF FF 00 52 CB 01 27 04 03 02 01\r\n"
        "0010  0C 22 01 03 80 3C 22 78 EA 00 00 00 00 00 00 00\r\n"
        "0020  00 00 00 21 08 00 D1 C0 81 80 81 00 A9 C0 01 01\r\n"
        "0030  01 01 01 01 01 01 02 3A 80 18 71 38 2D 40 58 2C\r\n"
        "0040  45 00 58 54 21 00 00 1E 00 00 00 FD 00 32 4B 1E\r\n"
        "0050  53 11 00 0A 20 20 20 20 20 20 00 00 00 FC 00 46\r\n"
        "0060  6A 65 6C 6C 20 32 37 0A 20 20 20 20 00 00 00 FF\r\n"
        "0070  00 54 4B 32 37 30 31 2D 30 30 34 32 0A 20 02 B1\r\n"
        "0080  02 03 44 F2 4C 90 04 05 03 02 10 1F 20 22 5F 61\r\n"
        "0090  6B 29 09 07 07 15 07 50 3D 1F C0 83 0B 00 00 67\r\n"
        "00A0  03 0C 00 10 00 B8 3C 6A D8 5D C4 01 78 80 63 46\r\n"
        "00B0  30 3C E3 05 C0 00 E6 06 0D 01 73 5A 32 E3 0E 61\r\n"
        "00C0  6B E2 00 C0 01 1D 00 72 51 D0 1E 20 6E 28 55 00\r\n"
        "00D0  58 54 21 00 00 1E 01 1D 80 18 71 1C 16 20 58 2C\r\n"
        "00E0  45 00 58 54 21 00 00 9E 00 00 00 00 00 00 00 00\r\n"
        "00F0  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 8C\r\n"
        "0100  70 20 4B 02 00 20 00 10 54 56 4B 34 12 2A 00 00\r\n"
        "0110  00 0A 22 04 46 6A 65 6C 21 00 0C 80 0C 34 08 40\r\n"
        "0120  0B 80 07 00 00 00 00 22 00 14 7B 36 11 80 FF 09\r\n"
        "0130  9F 00 2F 80 1F 00 3F 06 8C 00 02 80 05 00 26 00\r\n"
        "0140  04 22 06 02 00 28 00 08 80 11 00 00 FF 09 9F 05\r\n"
        "0150  80 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00\r\n"
        "0160  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00\r\n"
        "0170  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 90",
        R"(</pre></details>)",
        R"(</div>)",
        // The file: no name anywhere, no device, no modes, timings or descriptors.
        R"(<div class="card">)",
        R"(<h2>Ukjent skjerm<span class="badge ok">EDID gyldig</span></h2>)",
        R"(<div class="facts">)",
        Fact("Produsent", "TVK (0x0101)"),
        Fact("Serienummer", "4294967295"),
        Fact("Tilkobling", "Digital"),
        Fact("Skjermutgang", "-"),
        Fact("EDID-versjon", "1.3 (128 byte)"),
        Fact("Foretrukket", "-"),
        Fact("Skjermstørrelse", "30 x 20 cm (ca. 14,2&quot;)"),
        Fact("Produsert", "uke 1, 2025"),
        R"(</div>)",
        R"(<details><summary>Rå EDID (hex)</summary><pre>)",
        "0000  00 FF FF FF FF FF FF 00 52 CB 01 01 FF FF FF FF\r\n"
        "0010  01 23 01 03 80 1E 14 00 00 00 00 00 00 00 00 00\r\n"
        "0020  00 00 00 00 00 00 01 01 01 01 01 01 01 01 01 01\r\n"
        "0030  01 01 01 01 01 01 00 00 00 10 00 00 00 00 00 00\r\n"
        "0040  00 00 00 00 00 00 00 00 00 00 00 10 00 00 00 00\r\n"
        "0050  00 00 00 00 00 00 00 00 00 00 00 00 00 10 00 00\r\n"
        "0060  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 10\r\n"
        "0070  00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 C1",
        R"(</pre></details>)",
        R"(</div>)",
        R"(<footer><span>Torvelund Kretsverk &middot; www.torvelund.example</span><span>Generert 05.03.2025 09:08:03</span></footer>)",
        R"(</div></body></html>)",
    };

    // The file is read back as raw bytes, so a byte-order mark or a change of line endings would
    // show in the comparison.
    const std::vector<std::uint8_t> bytes = platform::ReadWholeFile(path);
    const std::string page(bytes.begin(), bytes.end());
    // The hex dumps keep their inner CR LF: compare the whole text, then line by line for a
    // readable difference.
    const std::string expectedPage = Joined(expected, "\r\n") + "\r\n";
    // The exact comparison catches line-ending differences that splitting into lines could hide.
    EXPECT_EQ(page, expectedPage);
    const std::vector<std::string> actualLines = PageLines(page);
    const std::vector<std::string> expectedLines = PageLines(expectedPage);
    // The loop stops at the shorter list, so an extra or missing line cannot index past either
    // vector; the message counts lines from 1.
    for (std::size_t i = 0; i < std::min(actualLines.size(), expectedLines.size()); ++i) {
        EXPECT_EQ(actualLines[i], expectedLines[i]) << "line " << i + 1;
    }
    // The length check catches trailing lines that the loop above never reaches.
    EXPECT_EQ(actualLines.size(), expectedLines.size());
}

// With no results, the page still has every frame part: head, header, heading with count 0, and
// footer, but no card.
TEST(HtmlReportPage, NoResultsIsAWholePageWithCountZero) {
    FakeHost host;
    // The angle brackets must come out escaped in the header, while the non-ASCII letter stays as
    // written.
    host.Computer = "Bjørns maskin <lab>";

    // Page returns the text without touching disk, and with no later clock both the header and the
    // footer show the default clock of the fake host.
    const std::string page = HtmlReport::Page({}, true, host);

    EXPECT_EQ(
        PageLines(page),
        (std::vector<std::string>{
            R"(<!DOCTYPE html>)",
            R"(<html lang="no"><head><meta charset="utf-8">)",
            R"(<meta name="viewport" content="width=device-width, initial-scale=1">)",
            R"(<title>EDID-rapport</title>)",
            Joined(kStyleLines, "\n"),
            R"(</head><body><div class="page">)",
            "<header>" + LogoImage() +
                R"(<div class="meta">EDID-rapport<br>05.03.2024 09:07<br>Bjørns maskin &lt;lab&gt;</div></header>)",
            R"(<h1>Tilkoblede skjermer</h1><p class="sub">0 skjerm(er) lest med Fjelmira v1.0.</p>)",
            R"(<footer><span>Torvelund Kretsverk &middot; www.torvelund.example</span><span>Generert 05.03.2024 09:07:42</span></footer>)",
            R"(</div></body></html>)",
        }));
}

}  // namespace
}  // namespace fjelmira
