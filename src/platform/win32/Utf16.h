// UTF-8 inside the program, UTF-16 at the Windows API: the one place where the two meet.
#pragma once

#include <string>
#include <string_view>

namespace fjelmira::platform {

// Ill-formed input is not an error: each bad sequence becomes U+FFFD, as the system converts it.
std::wstring Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(std::wstring_view wide);

}  // namespace fjelmira::platform
