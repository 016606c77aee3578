// Names shared by the banner, the help text and the HTML report.
#pragma once

#include <string_view>

#include "htmlreport/ProductVersion.h"

namespace fjelmira::product {

inline constexpr std::string_view Name = "Fjelmira";
inline constexpr std::string_view Version = FJELMIRA_VERSION_SHOWN;
inline constexpr std::string_view Maker = "Torvelund Kretsverk";
inline constexpr std::string_view WebAddress = "www.torvelund.example";

}  // namespace fjelmira::product
