// The JSON document is not built yet; asking for it fails the run with a plain message.
#include <stdexcept>

#include "frontend/Program.h"

namespace fjelmira {

std::string Program::BuildJson(const std::vector<MonitorResult>& /*results*/) {
    throw std::runtime_error("JSON-utdata finnes ikke i denne versjonen ennå.");
}

}  // namespace fjelmira
