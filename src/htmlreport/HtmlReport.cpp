// The report page from its first line to its last, and the one write that puts it on disk.
#include "htmlreport/HtmlReport.h"

#include <cstddef>

#include "decoding/TextPieces.h"
#include "htmlreport/PageParts.h"
#include "htmlreport/ProductInfo.h"
#include "platform/Files.h"

namespace fjelmira {

namespace {

// "05.03.2025 09:07"
std::string DayAndMinute(const platform::LocalTime& time) {
    // Day first, then month and year. ZeroPadded fills each field to its width, so day 5 gives
    // "05".
    return ZeroPadded(time.Day, 2) + "." + ZeroPadded(time.Month, 2) + "." +
           ZeroPadded(time.Year, 4) + " " + ZeroPadded(time.Hour, 2) + ":" +
           ZeroPadded(time.Minute, 2);
}

// "05.03.2025 09:07:42"
std::string DayAndSecond(const platform::LocalTime& time) {
    // The seconds form extends the minute form, so both stamps share one layout.
    return DayAndMinute(time) + ":" + ZeroPadded(time.Second, 2);
}

// The style sheet goes in as one AddLine, so its LF-separated lines get a single CR LF after the
// closing tag.
void AddHead(std::string& page) {
    HtmlReport::AddLine(page, "<!DOCTYPE html>");
    HtmlReport::AddLine(page, "<html lang=\"no\"><head><meta charset=\"utf-8\">");
    HtmlReport::AddLine(page,
                        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">");
    HtmlReport::AddLine(page, "<title>EDID-rapport</title>");
    HtmlReport::AddLine(page, HtmlReport::StyleSheet());
    HtmlReport::AddLine(page, "</head><body><div class=\"page\">");
}

void AddHeader(std::string& page, platform::Host& host) {
    // The header reads the clock on its own; the footer calls Now again, so the two stamps can
    // differ.
    const std::string time = DayAndMinute(host.Now());
    HtmlReport::AddLine(page, "<header>" + HtmlReport::LogoHtml() +
                                  "<div class=\"meta\">EDID-rapport<br>" + time + "<br>" +
                                  HtmlReport::Escape(host.ComputerName()) + "</div></header>");
}

// The count is results.size(), so a run with no monitors still shows "0 skjerm(er)".
void AddSummary(std::string& page, std::size_t count) {
    HtmlReport::AddLine(page, "<h1>Tilkoblede skjermer</h1><p class=\"sub\">" +
                                  std::to_string(count) + " skjerm(er) lest med " +
                                  std::string(product::Name) + " v" +
                                  std::string(product::Version) + ".</p>");
}

void AddFooter(std::string& page, platform::Host& host) {
    HtmlReport::AddLine(page, "<footer><span>" + std::string(product::Maker) + " &middot; " +
                                  std::string(product::WebAddress) + "</span><span>Generert " +
                                  DayAndSecond(host.Now()) + "</span></footer>");
}

}  // namespace

// Sections are appended to one string in page order. AddHead opens body and div.page, and the last
// AddLine closes them, so every card must be added in between.
std::string HtmlReport::Page(const std::vector<MonitorResult>& results, bool includeRaw,
                             platform::Host& host) {
    std::string page;
    AddHead(page);
    AddHeader(page, host);
    AddSummary(page, results.size());
    for (const MonitorResult& result : results) {
        html::AddCard(page, result, includeRaw);
    }
    AddFooter(page, host);
    AddLine(page, "</div></body></html>");
    return page;
}

void HtmlReport::Write(const std::vector<MonitorResult>& results, const std::string& path,
                       bool includeRaw, platform::Host& host) {
    // The whole page first: a failure while building it leaves the disk untouched.
    const std::string page = Page(results, includeRaw, host);
    // The full path is resolved first, so the parent folder is taken from an absolute path rather
    // than from the text as given.
    const std::string full = platform::FullPath(path);
    const std::string folder = platform::ParentFolder(full);
    // An empty parent means there is no folder to create.
    if (!folder.empty()) {
        platform::CreateDirectories(folder);
    }
    // WriteWholeFile replaces the file whole or not at all, so a failure leaves any earlier report
    // in place.
    platform::WriteWholeTextFile(full, page);
}

void HtmlReport::AddLine(std::string& page, std::string_view text) {
    // Empty text still adds a line break.
    page += text;
    page += "\r\n";
}

std::string HtmlReport::Escape(std::optional<std::string_view> text) {
    if (!text) {
        return {};
    }
    // One pass gives the same text as replacing & first and then < > and ": an ampersand
    // that already starts an entity is escaped again.
    std::string escaped;
    // The input size is only a lower bound, since each escaped character grows: a<b & "c" becomes
    // a&lt;b &amp; &quot;c&quot;.
    escaped.reserve(text->size());
    for (const char c : *text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

bool HtmlReport::IsOtherDescriptor(const DisplayDescriptorInfo& descriptor) {
    // Exact, case-sensitive comparison against the two type names; any other type counts as other.
    return descriptor.Type != "MonitorName" && descriptor.Type != "SerialNumber";
}

std::string HtmlReport::VicLabel(const VideoMode& mode) {
    return std::to_string(mode.Vic) + (mode.Native ? "*" : "");
}

}  // namespace fjelmira
