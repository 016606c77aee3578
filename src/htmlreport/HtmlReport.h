// The self-contained HTML report file: style sheet and logo inside the page, one card per
// decoded monitor.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "decoding/EdidInfo.h"
#include "discovery/MonitorResult.h"
#include "platform/EmbeddedResources.h"
#include "platform/Host.h"

namespace fjelmira {

class HtmlReport {
  public:
    HtmlReport() = delete;

    // Writes the report of results to path (creating its folder) as UTF-8 without a BOM, in
    // one write once the whole page is built; throws the platform's failure. The host gives
    // the clock and the computer's name.
    static void Write(const std::vector<MonitorResult>& results, const std::string& path,
                      bool includeRaw, platform::Host& host);

    // The whole page, every line ending in CR LF.
    static std::string Page(const std::vector<MonitorResult>& results, bool includeRaw,
                            platform::Host& host);

    // & < > and " as entities, for element content; none gives the empty text.
    static std::string Escape(std::optional<std::string_view> text);

    // The header's logo: the embedded SVG as a data URI, or a text mark without it.
    static std::string LogoHtml();
    static std::string LogoHtml(std::span<const platform::EmbeddedResource> resources);

    // Appends text and CR LF to page: the only way a line reaches the page.
    static void AddLine(std::string& page, std::string_view text);

    // The name ends with "torvelund-logo.svg", in any case.
    static bool IsLogoResource(std::string_view name);
    // Not the monitor name or the serial text, which the card shows elsewhere.
    static bool IsOtherDescriptor(const DisplayDescriptorInfo& descriptor);
    // "16*" for a native VIC 16, "4" for a VIC 4 that is not native.
    static std::string VicLabel(const VideoMode& mode);

    // The <style> element: 40 lines joined by LF alone.
    static std::string_view StyleSheet();
};

}  // namespace fjelmira
