// The machine as Windows reports it.
#pragma once

#include "platform/Host.h"
#include "platform/win32/Win32Console.h"

namespace fjelmira::platform {

class Win32Host final : public Host {
  public:
    Console& Terminal() override { return console_; }
    std::string ExecutableFolder() override;
    std::string TempFolder() override;
    LocalTime Now() override;
    std::string ComputerName() override;
    void OpenWithShell(const std::string& path) override;

  private:
    Win32Console console_;
};

}  // namespace fjelmira::platform
