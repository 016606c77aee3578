// A console that records what a run writes. Standard output is kept as text with colour
// markers such as "{DarkCyan}" put in front of the first character written after a colour
// change, so a recorded line reads "{Gray} Enhet          : {Default}DISPLAY\ABC\1". The console
// starts in "{Default}", its own colour; line breaks carry no colour and get no marker.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Console.h"

namespace fjelmira::testing {

inline std::string_view ColorName(platform::ConsoleColor color) {
    using platform::ConsoleColor;
    switch (color) {
        case ConsoleColor::Default:
            return "Default";
        case ConsoleColor::Black:
            return "Black";
        case ConsoleColor::DarkBlue:
            return "DarkBlue";
        case ConsoleColor::DarkGreen:
            return "DarkGreen";
        case ConsoleColor::DarkCyan:
            return "DarkCyan";
        case ConsoleColor::DarkRed:
            return "DarkRed";
        case ConsoleColor::DarkMagenta:
            return "DarkMagenta";
        case ConsoleColor::DarkYellow:
            return "DarkYellow";
        case ConsoleColor::Gray:
            return "Gray";
        case ConsoleColor::DarkGray:
            return "DarkGray";
        case ConsoleColor::Blue:
            return "Blue";
        case ConsoleColor::Green:
            return "Green";
        case ConsoleColor::Cyan:
            return "Cyan";
        case ConsoleColor::Red:
            return "Red";
        case ConsoleColor::Magenta:
            return "Magenta";
        case ConsoleColor::Yellow:
            return "Yellow";
        case ConsoleColor::White:
            return "White";
    }
    return "?";
}

class FakeConsole final : public platform::Console {
  public:
    // Answer of IsOutputRedirected.
    bool Redirected = true;

    void UseUtf8Output() override { ++Utf8Switches; }
    bool IsOutputRedirected() override { return Redirected; }

    // A standard output that holds only this many bytes: the write that would go past them
    // fails with OutputFailure, as on a full disk.
    std::optional<std::size_t> OutputRoom;
    // When set, the first Flush fails with OutputFailure, as a buffer that could not be
    // written out at the end.
    bool FlushFails = false;
    std::string OutputFailure = "Kan ikke skrive til standard utdata: No space left on device";

    void Write(std::string_view text) override { Record(text); }
    void WriteLine(std::string_view text) override {
        ++LineWrites;
        Record(std::string(text) + "\n");
    }
    void Flush() override {
        ++Flushes;
        if (FlushFails) {
            GiveUp();
        }
    }
    void WriteErrorLine(std::string_view text) override {
        ErrorLines.emplace_back(text);
        transcript_ += "[stderr] " + std::string(text) + "\n";
    }

    platform::ConsoleColor ForegroundColor() override { return color_; }
    void SetForegroundColor(platform::ConsoleColor color) override { color_ = color; }

    void ReadKey() override {
        ++KeysRead;
        transcript_ += "[key]\n";
    }

    // Standard output with colour markers.
    const std::string& Out() const { return out_; }
    // Standard output as the bytes a redirected run would carry: the same text, no markers.
    const std::string& PlainOut() const { return plain_; }
    // Standard output (without markers) and standard error lines, each error line marked
    // "[stderr] ", and every key read marked "[key]", in the order they happened.
    const std::string& Transcript() const { return transcript_; }
    platform::ConsoleColor CurrentColor() const { return color_; }

    std::vector<std::string> ErrorLines;
    int LineWrites = 0;
    int Flushes = 0;
    // Standard output failed once and is given up: later writes and flushes do nothing.
    bool GivenUp = false;
    int KeysRead = 0;
    int Utf8Switches = 0;

  private:
    void GiveUp() {
        if (!GivenUp) {
            GivenUp = true;
            throw std::runtime_error(OutputFailure);
        }
    }

    void Record(std::string_view text) {
        if (GivenUp) {
            return;
        }
        if (OutputRoom && plain_.size() + text.size() > *OutputRoom) {
            GiveUp();
        }
        for (const char c : text) {
            if (c != '\n' && color_ != shown_) {
                out_ += "{" + std::string(ColorName(color_)) + "}";
                shown_ = color_;
            }
            out_ += c;
        }
        plain_ += text;
        transcript_ += text;
    }

    platform::ConsoleColor color_ = platform::ConsoleColor::Default;
    platform::ConsoleColor shown_ = platform::ConsoleColor::Default;
    std::string out_;
    std::string plain_;
    std::string transcript_;
};

}  // namespace fjelmira::testing
