// One monitor's card: what a person checks first (name, maker, connection, preferred mode) at
// the top, then the modes table and the details below it.
#include <array>
#include <type_traits>
#include <utility>
#include <variant>

#include "decoding/EdidParser.h"
#include "decoding/Formatting.h"
#include "decoding/TextPieces.h"
#include "discovery/DisplayName.h"
#include "htmlreport/HtmlReport.h"
#include "htmlreport/PageParts.h"

namespace fjelmira::html {

namespace {

// A label and its value as plain text; AddFacts escapes both when it writes them, so neither may
// already hold markup.
struct Fact {
    std::string Label;
    std::string Value;
};

// The "ok" class needs both the header and the checksum to have passed; any other combination gets
// the "warn" class.
std::string Badge(const EdidInfo& info) {
    if (info.HeaderOk && info.ChecksumOk) {
        return "<span class=\"badge ok\">EDID gyldig</span>";
    }
    return "<span class=\"badge warn\">Sjekksumfeil</span>";
}

// Always eight facts in a fixed order, so every card's grid has the same cells. The device may be
// null; then the connection falls back to the EDID's video input and the output name to "-".
std::array<Fact, 8> Facts(const MonitorDevice* device, const EdidInfo& info) {
    // An empty serial text counts as absent, so the numeric serial is shown instead; for example,
    // an empty text with SerialNumber 0 shows "0".
    const bool hasSerialText = info.MonitorSerial && !info.MonitorSerial->empty();
    const bool hasConnection = device != nullptr && device->Connection;
    const bool hasGdiName = device != nullptr && device->GdiName;
    // Kept as an optional so that value_or can show "-" when no preferred mode is found.
    const std::optional<std::string> preferred = info.PreferredMode();
    // Values are built by concatenation: ManufacturerId "ABC" with ProductCode "1A2B" gives "ABC
    // (0x1A2B)", and Version "1.4" with 128 raw bytes gives "1.4 (128 byte)".
    return {{
        {"Produsent", info.ManufacturerId + " (0x" + info.ProductCode + ")"},
        {"Serienummer", hasSerialText ? *info.MonitorSerial : std::to_string(info.SerialNumber)},
        {"Tilkobling", hasConnection ? *device->Connection : info.VideoInput},
        {"Skjermutgang", hasGdiName ? *device->GdiName : "-"},
        {"EDID-versjon", info.Version + " (" + std::to_string(info.Raw.size()) + " byte)"},
        {"Foretrukket", preferred.value_or("-")},
        {"Skjermstørrelse", info.ScreenSize},
        {"Produsert", info.ManufactureDate},
    }};
}

void AddFacts(std::string& page, const MonitorDevice* device, const EdidInfo& info) {
    HtmlReport::AddLine(page, "<div class=\"facts\">");
    // The range-for keeps the temporary array from Facts alive for the whole loop; label and value
    // are escaped separately inside fixed markup.
    for (const Fact& fact : Facts(device, info)) {
        HtmlReport::AddLine(page, "<div class=\"fact\"><div class=\"k\">" +
                                      HtmlReport::Escape(fact.Label) + "</div><div class=\"v\">" +
                                      HtmlReport::Escape(fact.Value) + "</div></div>");
    }
    HtmlReport::AddLine(page, "</div>");
}

// A preferred mode gets the "pref" row class, which the style sheet highlights, and a badge after
// its sources in the last cell.
std::string ModeRow(const DisplayMode& mode) {
    // Empty views for a mode that is not preferred let the row be built with no branch.
    const std::string_view preferredClass = mode.Preferred ? " class=\"pref\"" : "";
    const std::string_view preferredBadge =
        mode.Preferred ? "<span class=\"badge\">foretrukket</span>" : "";
    // Size and rate come from numbers, so only the joined source names need escaping.
    return "<tr" + std::string(preferredClass) + "><td class=\"num\">" +
           std::to_string(mode.Width) + "x" + std::to_string(mode.Height) +
           "</td><td class=\"num\">" + Formatting::Number(mode.RefreshHz, 3) + " Hz</td><td>" +
           (mode.Interlaced ? "interlaced" : "progressiv") + "</td><td>" +
           HtmlReport::Escape(Join(mode.Sources, ", ")) + std::string(preferredBadge) +
           "</td></tr>";
}

void AddModesTable(std::string& page, const std::vector<DisplayMode>& modes) {
    // An empty mode list writes neither the heading nor an empty table.
    if (modes.empty()) {
        return;
    }
    // The heading carries the count; 12 modes give "(12)".
    HtmlReport::AddLine(page, "<h3>Støttede moduser (" + std::to_string(modes.size()) + ")</h3>");
    HtmlReport::AddLine(page,
                        "<table><thead><tr><th>Oppløsning</th><th>Frekvens</th><th>Skann</th>"
                        "<th>Kilde i EDID</th></tr></thead><tbody>");
    for (const DisplayMode& mode : modes) {
        HtmlReport::AddLine(page, ModeRow(mode));
    }
    HtmlReport::AddLine(page, "</tbody></table>");
}

void AddDetailedTimings(std::string& page, const std::vector<DetailedTiming>& timings) {
    if (timings.empty()) {
        return;
    }
    HtmlReport::AddLine(page, "<h3>Detaljerte timinger</h3><ul class=\"plain\">");
    for (const DetailedTiming& timing : timings) {
        // The summary and the sync text are escaped separately, so the middle-dot entity between
        // them stays markup.
        HtmlReport::AddLine(page, "<li>" + HtmlReport::Escape(timing.Summary()) + " &middot; " +
                                      HtmlReport::Escape(timing.Sync) + "</li>");
    }
    HtmlReport::AddLine(page, "</ul>");
}

// The heading is written only at the first descriptor that passes IsOtherDescriptor, so a card
// whose descriptors are all name or serial gets no empty list; headed then says whether a closing
// tag is due.
void AddDescriptors(std::string& page, const std::vector<DisplayDescriptorInfo>& descriptors) {
    bool headed = false;
    for (const DisplayDescriptorInfo& descriptor : descriptors) {
        if (!HtmlReport::IsOtherDescriptor(descriptor)) {
            continue;
        }
        if (!headed) {
            HtmlReport::AddLine(page, "<h3>Deskriptorer</h3><ul class=\"plain\">");
            headed = true;
        }
        HtmlReport::AddLine(page, "<li>" + HtmlReport::Escape(descriptor.Type) + ": " +
                                      HtmlReport::Escape(descriptor.Value) + "</li>");
    }
    if (headed) {
        HtmlReport::AddLine(page, "</ul>");
    }
}

void AddExtensions(std::string& page, const std::vector<Extension>& extensions) {
    for (const Extension& extension : extensions) {
        // The branch is chosen at compile time by the alternative's type; an alternative that is
        // neither CtaExtension nor DisplayIdExtension writes nothing.
        std::visit(
            [&page](const auto& block) {
                using Kind = std::decay_t<decltype(block)>;
                if constexpr (std::is_same_v<Kind, CtaExtension>) {
                    AddCtaSection(page, block);
                } else if constexpr (std::is_same_v<Kind, DisplayIdExtension>) {
                    AddDisplayIdSection(page, block);
                }
            },
            extension);
    }
}

void AddRawHex(std::string& page, const std::vector<std::uint8_t>& raw) {
    HtmlReport::AddLine(page, "<details><summary>Rå EDID (hex)</summary><pre>");
    // The dump's lines are joined with CR LF inside the pre block and escaped together, so this
    // one AddLine adds only the final line break.
    HtmlReport::AddLine(page, HtmlReport::Escape(Join(EdidParser::HexDump(raw), "\r\n")));
    HtmlReport::AddLine(page, "</pre></details>");
}

}  // namespace

void AddCard(std::string& page, const MonitorResult& result, bool includeRaw) {
    // The address of the optional's value, or null when discovery gave no device; it stays valid
    // while result lives.
    const MonitorDevice* device = result.Device ? &*result.Device : nullptr;
    const EdidInfo& info = result.Info;
    HtmlReport::AddLine(page, "<div class=\"card\">");
    // The name is escaped but the badge is appended after escaping, so its markup reaches the page
    // intact.
    HtmlReport::AddLine(page, "<h2>" +
                                  HtmlReport::Escape(DisplayName(device, info, "Ukjent skjerm")) +
                                  Badge(info) + "</h2>");
    AddFacts(page, device, info);
    if (device != nullptr) {
        HtmlReport::AddLine(page, "<p class=\"sub\" style=\"font-size:12px\">" +
                                      HtmlReport::Escape(device->InstanceId) + "</p>");
    }
    // The sections follow in a fixed order, and each helper writes nothing for its own empty list,
    // except that the descriptor section is also skipped when every descriptor is a name or
    // serial.
    AddModesTable(page, info.SupportedModes);
    AddDetailedTimings(page, info.DetailedTimings);
    AddDescriptors(page, info.Descriptors);
    AddExtensions(page, info.Extensions);
    // When requested, the raw hex is the last section before the card closes.
    if (includeRaw) {
        AddRawHex(page, info.Raw);
    }
    HtmlReport::AddLine(page, "</div>");
}

}  // namespace fjelmira::html
