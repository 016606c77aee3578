// The self-contained HTML report file.
#pragma once

#include <string>
#include <vector>

#include "discovery/MonitorResult.h"
#include "platform/Host.h"

namespace fjelmira {

class HtmlReport {
  public:
    HtmlReport() = delete;

    // Writes the report of results to path (creating its folder); throws on failure.
    static void Write(const std::vector<MonitorResult>& results, const std::string& path,
                      bool includeRaw, platform::Host& host);
};

}  // namespace fjelmira
