// The maker's logo in the report header, carried in the page as a data URI so the report
// needs no file beside it.
#include "decoding/AsciiCase.h"
#include "htmlreport/Base64.h"
#include "htmlreport/HtmlReport.h"

namespace fjelmira {

namespace {

constexpr std::string_view kLogoSuffix = "torvelund-logo.svg";

}  // namespace

bool HtmlReport::IsLogoResource(std::string_view name) {
    if (name.size() < kLogoSuffix.size()) {
        return false;
    }
    return ToLowerAscii(name.substr(name.size() - kLogoSuffix.size())) == kLogoSuffix;
}

std::string HtmlReport::LogoHtml() {
    return LogoHtml(platform::EmbeddedResources());
}

std::string HtmlReport::LogoHtml(std::span<const platform::EmbeddedResource> resources) {
    for (const platform::EmbeddedResource& resource : resources) {
        if (IsLogoResource(resource.Name)) {
            return "<img class=\"logo\" src=\"data:image/svg+xml;base64," +
                   Base64Encode(resource.Bytes) + "\" alt=\"Torvelund Kretsverk\">";
        }
    }
    return "<div class=\"logo-fallback\">TORVELUND<br><span>KRETSVERK</span></div>";
}

}  // namespace fjelmira
