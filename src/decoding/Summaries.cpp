// The one-line texts of the records, shared by the console and HTML reports.
#include <string>
#include <string_view>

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

// "1920x1080p @ 60 Hz (148,5 MHz pixelklokke)", the one line of both kinds of timing.
std::string TimingSummary(int width, int height, std::string_view scan, double refreshHz,
                          double pixelClockMHz, std::string_view tail) {
    return Concat(DecimalText(width), "x", DecimalText(height), scan, " @ ",
                  Formatting::Number(refreshHz, 3), " Hz (", Formatting::Number(pixelClockMHz, 3),
                  " MHz pixelklokke)", tail);
}

}  // namespace

const ExtensionBlock& BlockOf(const Extension& extension) {
    return std::visit([](const auto& kind) -> const ExtensionBlock& { return kind; }, extension);
}

std::string DetailedTiming::Summary() const {
    return TimingSummary(Width, Height, Interlaced ? "i" : "p", RefreshHz, PixelClockMHz, "");
}

// No scan letter: a DisplayID timing carries no interlace flag.
std::string DisplayIdTiming::Summary() const {
    return TimingSummary(Width, Height, "", RefreshHz, PixelClockMHz,
                         Preferred ? "  *foretrukket*" : "");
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
