// The one-line texts of the records, shared by the console and HTML reports.
#include <string>

#include "decoding/EdidInfo.h"
#include "decoding/Formatting.h"
#include "decoding/TextPieces.h"

namespace fjelmira {

namespace {

// Padding that counts bytes, so it is right for ASCII text only: the fixed columns of a mode line
// hold digits and a decimal comma. Text that may hold other letters is padded by characters, as
// the console report does with PadLeftColumns and PadRightColumns.
std::string PadLeftAscii(std::string text, std::size_t width) {
    if (text.size() < width) {
        text.insert(0, width - text.size(), ' ');
    }
    return text;
}

std::string PadRightAscii(std::string text, std::size_t width) {
    if (text.size() < width) {
        text.append(width - text.size(), ' ');
    }
    return text;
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
    return PadLeftAscii(std::to_string(Width), 5) + "x" + PadRightAscii(std::to_string(Height), 5) +
           " @ " + PadLeftAscii(Formatting::Number(RefreshHz, 3), 8) + " Hz " +
           (Interlaced ? "i" : "p") + "  [" + Join(Sources, ", ") + "]" + (Preferred ? "  *" : "");
}

std::optional<std::string> EdidInfo::PreferredMode() const {
    if (DetailedTimings.empty()) {
        return std::nullopt;
    }
    return DetailedTimings.front().Summary();
}

}  // namespace fjelmira
