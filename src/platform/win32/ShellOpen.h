// Opening a file with the program the shell associates with it.
#pragma once

#include <string>

namespace fjelmira::platform {

// Runs the shell's default action for path (no verb, arguments or working folder) on a
// short-lived thread of its own in a single-threaded apartment, as shell extensions expect,
// and waits for that thread without a time limit. The started program is not waited for.
// Throws std::runtime_error with the system's message when the shell cannot open the file.
void OpenWithShellOnOwnThread(const std::string& path);

}  // namespace fjelmira::platform
