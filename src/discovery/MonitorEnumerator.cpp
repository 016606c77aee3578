// The registry walk is not built yet: no monitor is ever found, so a run without a file ends
// with the "no EDID found" message and its exit code.
#include "discovery/MonitorEnumerator.h"

namespace fjelmira {

std::vector<MonitorDevice> MonitorEnumerator::Enumerate(bool /*all*/, platform::Host& /*host*/) {
    return {};
}

}  // namespace fjelmira
