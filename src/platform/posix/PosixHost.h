// The machine as a POSIX system sees it; files are opened with the desktop's xdg-open.
#pragma once

#include "platform/Host.h"
#include "platform/posix/NoDisplayConfiguration.h"
#include "platform/posix/NoRegistry.h"
#include "platform/posix/PosixConsole.h"

namespace fjelmira::platform {

class PosixHost final : public Host {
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
    PosixConsole console_;
    NoRegistry registry_;
    NoDisplayConfiguration display_;
};

}  // namespace fjelmira::platform
