// Failures of Windows calls, reported with the system's own message text.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace fjelmira::platform {

// The system's text for an error code, without the trailing line break.
std::string SystemMessage(DWORD code);

// Throws std::runtime_error holding context + ": " + the system's text for code.
[[noreturn]] void ThrowSystemError(std::string_view context, DWORD code);

}  // namespace fjelmira::platform
