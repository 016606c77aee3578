// The Norwegian words in front of a system's own message when a file or a stream fails; the
// same on every platform, so a failure reads alike on Windows and on Linux.
#pragma once

#include <string>
#include <string_view>

namespace fjelmira::platform::failure_text {

inline constexpr std::string_view kRead = "Kan ikke lese filen";
inline constexpr std::string_view kWrite = "Kan ikke skrive filen";
inline constexpr std::string_view kCreateFolder = "Kan ikke opprette mappen";
inline constexpr std::string_view kRemove = "Kan ikke slette filen";
inline constexpr std::string_view kStandardOutput = "Kan ikke skrive til standard utdata";

// Why a device, a pipe or a socket is not read as a file: it may block or never end.
inline constexpr std::string_view kNotADiskFile = "ikke en vanlig fil på disk";

// "Kan ikke lese filen COM1: ikke en vanlig fil på disk"
inline std::string NotADiskFile(std::string_view path) {
    return std::string(kRead).append(" ").append(path).append(": ").append(kNotADiskFile);
}

}  // namespace fjelmira::platform::failure_text
