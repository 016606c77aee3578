// Feeds arbitrary bytes to the decoder and renders everything it returns, console report and
// JSON document included. Any crash, sanitizer report or exception other than the short-input
// error is a finding.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "decoding/EdidDecodeError.h"
#include "decoding/EdidParser.h"
#include "frontend/JsonWriter.h"
#include "frontend/Program.h"
#include "platform/Console.h"

namespace {

// Swallows the console report; only its formatting code is under test.
class DiscardingConsole final : public fjelmira::platform::Console {
  public:
    void UseUtf8Output() override {}
    bool IsOutputRedirected() override { return true; }
    void Write(std::string_view text) override { written_ += text.size(); }
    void WriteLine(std::string_view text) override { written_ += text.size() + 1; }
    void Flush() override {}
    void WriteErrorLine(std::string_view text) override { written_ += text.size() + 1; }
    fjelmira::platform::ConsoleColor ForegroundColor() override { return color_; }
    void SetForegroundColor(fjelmira::platform::ConsoleColor color) override { color_ = color; }
    void ReadKey() override {}

  private:
    std::size_t written_ = 0;
    fjelmira::platform::ConsoleColor color_ = fjelmira::platform::ConsoleColor::Gray;
};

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

// The JSON document holds printable ASCII and its CR LF line breaks only, whatever the bytes.
void CheckPureAscii(std::string_view json) {
    for (const char c : json) {
        if ((c < 0x20 || c > 0x7E) && c != '\r' && c != '\n') {
            std::abort();
        }
    }
}

// The document of the record, and the input bytes themselves as one JSON text, so the
// writer's UTF-8 reading meets every malformed sequence too.
void WriteJson(const fjelmira::EdidInfo& info, std::span<const std::uint8_t> bytes) {
    CheckPureAscii(fjelmira::Program::BuildJson({{.Device = std::nullopt, .Info = info}}));
    fjelmira::JsonWriter writer;
    writer.String(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    CheckPureAscii(writer.TakeOutput());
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
        DiscardingConsole console;
        fjelmira::Program::PrintMonitor(console, nullptr, info, true);
        WriteJson(info, bytes);
    } catch (const fjelmira::EdidDecodeError&) {
        if (size >= 128) {
            std::abort();  // only short input may be refused
        }
    }
    return 0;
}
