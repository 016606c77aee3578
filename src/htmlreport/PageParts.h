// The pieces of the report page that HtmlReport::Page puts together.
#pragma once

#include <string>

#include "decoding/EdidInfo.h"
#include "discovery/MonitorResult.h"

namespace fjelmira::html {

// One card: title, facts, modes table, timings, descriptors, extensions, raw hex.
void AddCard(std::string& page, const MonitorResult& result, bool includeRaw);

void AddCtaSection(std::string& page, const CtaExtension& cta);
void AddDisplayIdSection(std::string& page, const DisplayIdExtension& displayId);

}  // namespace fjelmira::html
