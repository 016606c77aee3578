// A machine for run tests: a recording console, folders the test chooses, a clock the test
// sets, a shell whose openings are recorded instead of carried out, and the monitors the test
// seeds.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Host.h"
#include "support/FakeConsole.h"
#include "support/FakeDisplayConfiguration.h"
#include "support/FakeRegistry.h"

namespace fjelmira::testing {

class FakeHost final : public platform::Host {
  public:
    FakeConsole Console;
    std::string ExeFolder = ".";
    std::string Temp = ".";
    platform::LocalTime Clock{
        .Year = 2024, .Month = 3, .Day = 5, .Hour = 9, .Minute = 7, .Second = 42};
    // Times that later reads of the clock give, one per read; after the last, Clock stays.
    std::vector<platform::LocalTime> LaterClocks;
    std::string Computer = "TESTMASKIN";
    // Every path handed to OpenWithShell, in order.
    std::vector<std::string> Opened;
    // When set, OpenWithShell records the path and then fails with this message.
    std::optional<std::string> OpenFailure;
    // What discovery finds; both start empty, so a run finds no monitor.
    FakeRegistry Registry;
    FakeDisplayConfiguration Displays;

    platform::Console& Terminal() override { return Console; }
    std::string ExecutableFolder() override { return ExeFolder; }
    std::string TempFolder() override { return Temp; }
    platform::LocalTime Now() override {
        const platform::LocalTime now = Clock;
        if (!LaterClocks.empty()) {
            Clock = LaterClocks.front();
            LaterClocks.erase(LaterClocks.begin());
        }
        return now;
    }
    std::string ComputerName() override { return Computer; }
    void OpenWithShell(const std::string& path) override {
        Opened.push_back(path);
        if (OpenFailure) {
            throw std::runtime_error(*OpenFailure);
        }
    }
    fjelmira::Registry& SystemRegistry() override { return Registry; }
    DisplayConfiguration& DisplayPaths() override { return Displays; }
};

}  // namespace fjelmira::testing
