// Feeds arbitrary bytes to the decoder and renders everything it returns. Any crash, sanitizer
// report or exception other than the short-input error is a finding.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "decoding/EdidDecodeError.h"
#include "decoding/EdidParser.h"

namespace {

// Touches every text helper the reports use, so their formatting runs on fuzzed records too.
std::size_t RenderAll(const fjelmira::EdidInfo& info) {
    std::size_t size = 0;
    for (const auto& timing : info.DetailedTimings) {
        size += timing.Summary().size();
    }
    for (const auto& mode : info.SupportedModes) {
        size += mode.Describe().size();
    }
    for (const auto& extension : info.Extensions) {
        size += fjelmira::BlockOf(extension).Name.size();
        if (const auto* cta = std::get_if<fjelmira::CtaExtension>(&extension)) {
            for (const auto& timing : cta->DetailedTimings) {
                size += timing.Summary().size();
            }
        }
        if (const auto* displayId = std::get_if<fjelmira::DisplayIdExtension>(&extension)) {
            for (const auto& block : displayId->Blocks) {
                for (const auto& timing : block.Timings) {
                    size += timing.Summary().size();
                }
            }
        }
    }
    size += info.PreferredMode().value_or("").size();
    size += fjelmira::EdidParser::HexDump(info.Raw).size();
    return size;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    try {
        const auto info = fjelmira::EdidParser::Parse(bytes);
        if (info.Raw.size() != size) {
            std::abort();  // the record must keep the input whole
        }
        volatile std::size_t sink = RenderAll(info);
        (void)sink;
    } catch (const fjelmira::EdidDecodeError&) {
        if (size >= 128) {
            std::abort();  // only short input may be refused
        }
    }
    return 0;
}
