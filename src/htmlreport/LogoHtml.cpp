// The maker's logo in the report header, carried in the page as a data URI so the report
// needs no file beside it.
#include "htmlreport/Base64.h"
#include "htmlreport/HtmlReport.h"

namespace fjelmira {

namespace {

constexpr std::string_view kLogoSuffix = "torvelund-logo.svg";

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool HtmlReport::IsLogoResource(std::string_view name) {
    if (name.size() < kLogoSuffix.size()) {
        return false;
    }
    const std::string_view end = name.substr(name.size() - kLogoSuffix.size());
    for (std::size_t i = 0; i < end.size(); ++i) {
        if (LowerAscii(end[i]) != kLogoSuffix[i]) {
            return false;
        }
    }
    return true;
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
