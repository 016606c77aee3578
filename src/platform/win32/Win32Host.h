// The machine as Windows reports it.
#pragma once

#include "platform/Host.h"
#include "platform/win32/Win32Console.h"
#include "platform/win32/Win32DisplayConfiguration.h"
#include "platform/win32/Win32Registry.h"

namespace fjelmira::platform {

// Holds one console, registry and display configuration for its whole life and hands out
// references to them, so every caller shares the same state.
class Win32Host final : public Host {
  public:
    Console& Terminal() override { return console_; }
    std::string ExecutableFolder() override;
    std::string TempFolder() override;
    LocalTime Now() override;
    std::string ComputerName() override;
    void OpenWithShell(const std::string& path) override;
    Registry& SystemRegistry() override { return registry_; }
    DisplayConfiguration& DisplayPaths() override { return display_; }

  private:
    // Built together with the host, so the standard handles are taken once at construction, not at
    // each Terminal call.
    Win32Console console_;
    Win32Registry registry_;
    Win32DisplayConfiguration display_;
};

}  // namespace fjelmira::platform
