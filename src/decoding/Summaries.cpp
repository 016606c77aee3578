// The one-line texts of the records, shared by the console and HTML reports.
#include <string>

#include "decoding/EdidInfo.h"
#include "decoding/Formatting.h"

namespace fjelmira {

namespace {

std::string PadLeft(std::string text, std::size_t width) {
    if (text.size() < width) {
        text.insert(0, width - text.size(), ' ');
    }
    return text;
}

std::string PadRight(std::string text, std::size_t width) {
    if (text.size() < width) {
        text.append(width - text.size(), ' ');
    }
    return text;
}

std::string JoinSources(const std::vector<std::string>& sources) {
    std::string joined;
    for (const auto& source : sources) {
        if (!joined.empty()) {
            joined += ", ";
        }
        joined += source;
    }
    return joined;
}

}  // namespace

const ExtensionBlock& BlockOf(const Extension& extension) {
    return std::visit([](const auto& kind) -> const ExtensionBlock& { return kind; }, extension);
}

std::string DetailedTiming::Summary() const {
    return std::to_string(Width) + "x" + std::to_string(Height) + (Interlaced ? "i" : "p") + " @ " +
           Formatting::Number(RefreshHz, 3) + " Hz (" + Formatting::Number(PixelClockMHz, 3) +
           " MHz pixelklokke)";
}

std::string DisplayIdTiming::Summary() const {
    return std::to_string(Width) + "x" + std::to_string(Height) + " @ " +
           Formatting::Number(RefreshHz, 3) + " Hz (" + Formatting::Number(PixelClockMHz, 3) +
           " MHz pixelklokke)" + (Preferred ? "  *foretrukket*" : "");
}

std::string DisplayMode::Describe() const {
    return PadLeft(std::to_string(Width), 5) + "x" + PadRight(std::to_string(Height), 5) + " @ " +
           PadLeft(Formatting::Number(RefreshHz, 3), 8) + " Hz " + (Interlaced ? "i" : "p") +
           "  [" + JoinSources(Sources) + "]" + (Preferred ? "  *" : "");
}

std::optional<std::string> EdidInfo::PreferredMode() const {
    if (DetailedTimings.empty()) {
        return std::nullopt;
    }
    return DetailedTimings.front().Summary();
}

}  // namespace fjelmira
