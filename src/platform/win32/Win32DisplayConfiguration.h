// The display configuration of user32, bound by name at the first query: Windows versions
// before 7 lack it, and a program that imported it would not even start there.
#pragma once

#include <windows.h>

#include "discovery/DisplayConfiguration.h"
#include "platform/win32/Handles.h"

namespace fjelmira::platform {

class Win32DisplayConfiguration final : public DisplayConfiguration {
  public:
    std::optional<std::vector<DisplayPath>> ActivePaths() override;
    std::optional<DisplayTargetName> TargetName(const DisplayDeviceId& target) override;
    std::optional<std::string> SourceGdiName(const DisplayDeviceId& source) override;

  private:
    using GetBufferSizesFunction = LONG(WINAPI*)(UINT32, UINT32*, UINT32*);
    using QueryFunction = LONG(WINAPI*)(UINT32, UINT32*, DISPLAYCONFIG_PATH_INFO*, UINT32*,
                                        DISPLAYCONFIG_MODE_INFO*, DISPLAYCONFIG_TOPOLOGY_ID*);
    using GetDeviceInfoFunction = LONG(WINAPI*)(DISPLAYCONFIG_DEVICE_INFO_HEADER*);

    // Throws DisplayConfigurationUnavailable when user32 or one of the three is missing.
    void Bind();

    UniqueModule user32_;
    GetBufferSizesFunction getBufferSizes_ = nullptr;
    QueryFunction query_ = nullptr;
    GetDeviceInfoFunction getDeviceInfo_ = nullptr;
};

}  // namespace fjelmira::platform
