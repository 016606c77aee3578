// The merged supported-modes list: every mode the EDID names anywhere, one entry per distinct
// size, scan and whole refresh rate, with the sources that name it, largest first.
#include <algorithm>
#include <numeric>
#include <variant>

#include "decoding/EdidParser.h"
#include "decoding/Formatting.h"
#include "decoding/ModeMap.h"
#include "decoding/NumberReading.h"

namespace fjelmira {

namespace {

constexpr std::string_view kDetailedSource = "detaljert";
constexpr std::string_view kEstablishedSource = "established";
constexpr std::string_view kStandardSource = "standard";
constexpr std::string_view kCtaSource = "CTA";
constexpr std::string_view kCtaDetailedSource = "CTA detaljert";
constexpr std::string_view kDisplayIdSource = "DisplayID";
// Room for the sources of nearly every mode: even a television's main mode is seldom named by more
// than three (its detailed timing, a standard timing and a video code). A mode named more often
// grows once; room for all six tags in every mode measured slower.
constexpr std::size_t kUsualSourceCount = 3;

// The refresh as every decoded text writes it: blanks, a whole number, then a blank or the end
// (" 60 Hz (16:9)"). For such text the general reading below gives exactly the number itself:
// the blanks are trimmed, the number is cut at the blank after it, and up to 15 digits are read
// exactly. None for any other form.
std::optional<double> ReadPlainWholeRefresh(std::string_view afterAt) {
    constexpr std::size_t kExactDigits = 15;
    std::size_t at = 0;
    while (at < afterAt.size() && afterAt[at] == ' ') {
        ++at;
    }
    const std::size_t first = at;
    std::uint64_t value = 0;
    while (at < afterAt.size() && NumberReading::IsDigit(afterAt[at]) &&
           at - first < kExactDigits) {
        value = value * 10 + static_cast<std::uint64_t>(afterAt[at] - '0');
        ++at;
    }
    if (at == first || (at < afterAt.size() && afterAt[at] != ' ')) {
        return std::nullopt;
    }
    return static_cast<double>(value);
}

// The general reading of the refresh part: trimmed, then cut at the first blank. Kept out of
// line, so that the plain path below stays small enough to inline.
[[gnu::noinline]] std::optional<double> ReadAnyRefresh(std::string_view afterAt) {
    std::string_view text = NumberReading::TrimUnicodeWhiteSpace(afterAt);
    const std::size_t blank = text.find(' ');
    if (blank != std::string_view::npos) {
        text = text.substr(0, blank);
    }
    return NumberReading::Decimal(text);
}

// The refresh part of a mode text ("60 Hz (16:9)").
std::optional<double> ReadRefresh(std::string_view afterAt) {
    if (const auto plain = ReadPlainWholeRefresh(afterAt)) {
        return plain;
    }
    return ReadAnyRefresh(afterAt);
}

bool HasAt(std::string_view text, std::size_t at, char c) {
    return at < text.size() && text[at] == c;
}

// " @", the blank and at sign between the height and the refresh.
bool HasBlankAt(std::string_view text, std::size_t at) {
    return HasAt(text, at, ' ') && HasAt(text, at + 1, '@');
}

// "1920x1080 @ 60 Hz", the form of every established and standard timing text, read in one
// pass. For this form the general reading gives the same numbers: the "x" and the "@" met here
// are the first ones in the text, and the width and height are plain digits. None for any other
// form, which the general reading then takes.
std::optional<ParsedModeText> ReadPlainModeText(std::string_view text) {
    const auto width = NumberReading::ShortDigitRun(text, 0);
    if (!width || !HasAt(text, width->End, 'x')) {
        return std::nullopt;
    }
    const auto height = NumberReading::ShortDigitRun(text, width->End + 1);
    if (!height || !HasBlankAt(text, height->End)) {
        return std::nullopt;
    }
    const auto refresh = ReadRefresh(text.substr(height->End + 2));
    if (!refresh) {
        return std::nullopt;
    }
    return ParsedModeText{.Width = width->Value, .Height = height->Value, .RefreshHz = *refresh};
}

// "1920x1080p @ 60 Hz (16:9)" and "720(1440)x480i @ 60 Hz", the forms of the video code names,
// read in one pass. For these forms the general reading gives the same result: a parenthesis
// can only follow the width, the "x" and the "@" met here are the first ones in the text, and
// the numbers are plain digits. None for any other form, which the general reading then takes.
std::optional<ParsedVicName> ReadPlainVicName(std::string_view text) {
    const auto width = NumberReading::ShortDigitRun(text, 0);
    if (!width) {
        return std::nullopt;
    }
    std::size_t xpos = width->End;
    if (HasAt(text, xpos, '(')) {
        const auto repeatedWidth = NumberReading::ShortDigitRun(text, xpos + 1);
        if (!repeatedWidth || !HasAt(text, repeatedWidth->End, ')')) {
            return std::nullopt;
        }
        xpos = repeatedWidth->End + 1;
    }
    if (!HasAt(text, xpos, 'x')) {
        return std::nullopt;
    }
    const auto height = NumberReading::ShortDigitRun(text, xpos + 1);
    if (!height) {
        return std::nullopt;
    }
    const bool interlaced = HasAt(text, height->End, 'i');
    const std::size_t scanEnd =
        interlaced || HasAt(text, height->End, 'p') ? height->End + 1 : height->End;
    if (!HasBlankAt(text, scanEnd)) {
        return std::nullopt;
    }
    const auto refresh = ReadRefresh(text.substr(scanEnd + 2));
    if (!refresh) {
        return std::nullopt;
    }
    return ParsedVicName{.Width = width->Value,
                         .Height = height->Value,
                         .RefreshHz = *refresh,
                         .Interlaced = interlaced};
}

void AddCtaModes(const CtaExtension& cta, ModeMap& modes) {
    for (const auto& video : cta.VideoModes) {
        if (const auto mode = EdidParser::TryParseVicName(video.Name)) {
            EdidParser::AddMode(mode->Width, mode->Height, mode->RefreshHz, mode->Interlaced,
                                kCtaSource, video.Native, modes);
        }
    }
    for (const auto& timing : cta.DetailedTimings) {
        EdidParser::AddMode(timing.Width, timing.Height, timing.RefreshHz, timing.Interlaced,
                            kCtaDetailedSource, false, modes);
    }
}

void AddDisplayIdModes(const DisplayIdExtension& displayId, ModeMap& modes) {
    for (const auto& block : displayId.Blocks) {
        for (const auto& timing : block.Timings) {
            // DisplayID timings carry no scan type of their own here: always progressive.
            EdidParser::AddMode(timing.Width, timing.Height, timing.RefreshHz, false,
                                kDisplayIdSource, timing.Preferred, modes);
        }
    }
}

// Larger pixel count first, then higher refresh.
bool SortsBefore(const DisplayMode& a, const DisplayMode& b) {
    const auto pixelsA = EdidParser::ModePixelCountKey(a);
    const auto pixelsB = EdidParser::ModePixelCountKey(b);
    if (pixelsA != pixelsB) {
        return pixelsA > pixelsB;
    }
    return EdidParser::ModeRefreshKey(a) > EdidParser::ModeRefreshKey(b);
}

// The modes largest first. Modes equal in both sort keys keep their first-insertion order, as
// a stable sort would keep them: their positions break the tie. The positions are sorted
// rather than the modes themselves, so that each mode is moved once.
std::vector<DisplayMode> SortedLargestFirst(std::vector<DisplayMode> modes) {
    std::vector<std::size_t> order(modes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&modes](std::size_t a, std::size_t b) {
        if (SortsBefore(modes[a], modes[b])) {
            return true;
        }
        if (SortsBefore(modes[b], modes[a])) {
            return false;
        }
        return a < b;
    });
    std::vector<DisplayMode> sorted;
    sorted.reserve(modes.size());
    for (const std::size_t position : order) {
        sorted.push_back(std::move(modes[position]));
    }
    return sorted;
}

}  // namespace

std::vector<DisplayMode> EdidParser::BuildModes(const EdidInfo& info) {
    ModeMap modes;

    bool first = true;
    for (const auto& timing : info.DetailedTimings) {
        // The first base-block timing is the preferred one, whatever the feature byte says.
        AddMode(timing.Width, timing.Height, timing.RefreshHz, timing.Interlaced, kDetailedSource,
                first, modes);
        first = false;
    }
    for (const auto& text : info.EstablishedTimings) {
        if (const auto mode = TryParseModeText(text)) {
            const bool interlaced = text.find("interlaced") != std::string::npos;
            AddMode(mode->Width, mode->Height, mode->RefreshHz, interlaced, kEstablishedSource,
                    false, modes);
        }
    }
    for (const auto& text : info.StandardTimings) {
        if (const auto mode = TryParseModeText(text)) {
            AddMode(mode->Width, mode->Height, mode->RefreshHz, false, kStandardSource, false,
                    modes);
        }
    }
    for (const auto& extension : info.Extensions) {
        if (const auto* cta = std::get_if<CtaExtension>(&extension)) {
            AddCtaModes(*cta, modes);
        } else if (const auto* displayId = std::get_if<DisplayIdExtension>(&extension)) {
            AddDisplayIdModes(*displayId, modes);
        }
    }

    return SortedLargestFirst(modes.TakeEntries());
}

void EdidParser::AddMode(int width, int height, double refreshHz, bool interlaced,
                         std::string_view source, bool preferred, ModeMap& modes) {
    if (width <= 0 || height <= 0 || !(refreshHz > 0)) {
        return;
    }
    const ModeKey key = ModeKey::Of(width, height, interlaced, refreshHz);
    if (DisplayMode* known = modes.Find(key)) {
        // Size, scan and refresh stay as the first source gave them.
        if (std::find(known->Sources.begin(), known->Sources.end(), source) ==
            known->Sources.end()) {
            known->Sources.emplace_back(source);
        }
        known->Preferred = known->Preferred || preferred;
        return;
    }
    DisplayMode mode{.Width = width,
                     .Height = height,
                     .RefreshHz = Formatting::Round(refreshHz, 3),
                     .Interlaced = interlaced,
                     .Preferred = preferred};
    mode.Sources.reserve(kUsualSourceCount);
    mode.Sources.emplace_back(source);
    modes.Add(key, std::move(mode));
}

std::optional<ParsedModeText> EdidParser::TryParseModeText(std::string_view text) {
    if (const auto plain = ReadPlainModeText(text)) {
        return plain;
    }
    const std::size_t ix = text.find('x');
    const std::size_t at = text.find('@');
    if (ix == std::string_view::npos || at == std::string_view::npos || ix == 0 || ix >= at) {
        return std::nullopt;
    }
    const auto width = NumberReading::Integer(text.substr(0, ix));
    const auto height = NumberReading::Integer(
        NumberReading::TrimUnicodeWhiteSpace(text.substr(ix + 1, at - ix - 1)));
    const auto refresh = ReadRefresh(text.substr(at + 1));
    if (!width || !height || !refresh) {
        return std::nullopt;
    }
    return ParsedModeText{.Width = *width, .Height = *height, .RefreshHz = *refresh};
}

std::optional<ParsedVicName> EdidParser::TryParseVicName(std::string_view text) {
    if (const auto plain = ReadPlainVicName(text)) {
        return plain;
    }
    const std::size_t xpos = text.find('x');
    if (xpos == std::string_view::npos || xpos == 0) {
        return std::nullopt;
    }
    // "720(1440)x480i": the width is the one before the parenthesis.
    // Only a parenthesis before the "x" counts, so the search can stop there.
    const std::size_t paren = text.substr(0, xpos).find('(');
    const std::size_t widthEnd = (paren != std::string_view::npos && paren > 0) ? paren : xpos;
    const auto width = NumberReading::Integer(text.substr(0, widthEnd));
    if (!width) {
        return std::nullopt;
    }

    std::size_t runEnd = xpos + 1;
    while (runEnd < text.size() && NumberReading::IsDigit(text[runEnd])) {
        ++runEnd;
    }
    if (runEnd == xpos + 1) {
        return std::nullopt;
    }
    const auto height = NumberReading::Integer(text.substr(xpos + 1, runEnd - xpos - 1));
    if (!height) {
        return std::nullopt;
    }
    const bool interlaced = runEnd < text.size() && text[runEnd] == 'i';

    const std::size_t at = text.find('@');
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const auto refresh = ReadRefresh(text.substr(at + 1));
    if (!refresh) {
        return std::nullopt;
    }
    return ParsedVicName{
        .Width = *width, .Height = *height, .RefreshHz = *refresh, .Interlaced = interlaced};
}

std::int64_t EdidParser::ModePixelCountKey(const DisplayMode& mode) {
    return static_cast<std::int64_t>(mode.Width) * static_cast<std::int64_t>(mode.Height);
}

double EdidParser::ModeRefreshKey(const DisplayMode& mode) {
    return mode.RefreshHz;
}

}  // namespace fjelmira
