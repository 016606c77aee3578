// The pieces of the report page that HtmlReport::Page puts together.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "decoding/EdidInfo.h"
#include "discovery/MonitorResult.h"

namespace fjelmira::html {

// One card: title, facts, modes table, timings, descriptors, extensions, raw hex.
void AddCard(std::string& page, const MonitorResult& result, bool includeRaw);

void AddCtaSection(std::string& page, const CtaExtension& cta);
void AddDisplayIdSection(std::string& page, const DisplayIdExtension& displayId);

// The items with separator between them.
std::string Joined(const std::vector<std::string>& items, std::string_view separator);

inline std::string_view YesNo(bool value) {
    return value ? "ja" : "nei";
}

}  // namespace fjelmira::html
