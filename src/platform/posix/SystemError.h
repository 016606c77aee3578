// Failures of POSIX calls, reported with the system's own message text.
#pragma once

#include <string>
#include <string_view>

namespace fjelmira::platform {

// The system's text for an errno value.
std::string SystemMessage(int error);

// Throws std::runtime_error holding context + ": " + the system's text for error.
[[noreturn]] void ThrowSystemError(std::string_view context, int error);

}  // namespace fjelmira::platform
