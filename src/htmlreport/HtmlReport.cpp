// The HTML report is not built yet; asking for it fails the run with a plain message.
#include "htmlreport/HtmlReport.h"

#include <stdexcept>

namespace fjelmira {

void HtmlReport::Write(const std::vector<MonitorResult>& /*results*/, const std::string& /*path*/,
                       bool /*includeRaw*/, platform::Host& /*host*/) {
    throw std::runtime_error("HTML-rapporten finnes ikke i denne versjonen ennå.");
}

}  // namespace fjelmira
