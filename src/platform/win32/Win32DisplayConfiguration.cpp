/*
 * Reads the active display paths and the names of their sources and targets through three user32
 * functions found at run time. Each public query first calls Bind, which loads user32 once and
 * resolves all three entry points. It then fills a request whose header comes from RequestHeader
 * and hands it to the system. A failing query returns an empty optional, while a missing library
 * or entry point throws DisplayConfigurationUnavailable. Fixed WCHAR name fields are cut at their
 * first NUL and returned as UTF-8.
 */
#include "platform/win32/Win32DisplayConfiguration.h"

#include <cstddef>
#include <iterator>
#include <string_view>

#include "platform/win32/Utf16.h"

namespace fjelmira::platform {

// The requests travel to the system as these exact layouts.
static_assert(sizeof(LUID) == 8);
// If a header or packing setting moved any of these fields, the build stops here instead of
// handing the system misplaced data.
static_assert(sizeof(DISPLAYCONFIG_RATIONAL) == 8);
static_assert(sizeof(DISPLAYCONFIG_PATH_SOURCE_INFO) == 20);
static_assert(offsetof(DISPLAYCONFIG_PATH_SOURCE_INFO, id) == 8);
static_assert(sizeof(DISPLAYCONFIG_PATH_TARGET_INFO) == 48);
static_assert(offsetof(DISPLAYCONFIG_PATH_TARGET_INFO, id) == 8);
static_assert(offsetof(DISPLAYCONFIG_PATH_TARGET_INFO, outputTechnology) == 16);
static_assert(offsetof(DISPLAYCONFIG_PATH_TARGET_INFO, refreshRate) == 28);
static_assert(offsetof(DISPLAYCONFIG_PATH_TARGET_INFO, targetAvailable) == 40);
static_assert(sizeof(DISPLAYCONFIG_PATH_INFO) == 72);
static_assert(offsetof(DISPLAYCONFIG_PATH_INFO, targetInfo) == 20);
static_assert(offsetof(DISPLAYCONFIG_PATH_INFO, flags) == 68);
static_assert(sizeof(DISPLAYCONFIG_MODE_INFO) == 64);
static_assert(sizeof(DISPLAYCONFIG_DEVICE_INFO_HEADER) == 20);
static_assert(offsetof(DISPLAYCONFIG_DEVICE_INFO_HEADER, adapterId) == 8);
static_assert(offsetof(DISPLAYCONFIG_DEVICE_INFO_HEADER, id) == 16);
static_assert(sizeof(DISPLAYCONFIG_TARGET_DEVICE_NAME) == 420);
static_assert(offsetof(DISPLAYCONFIG_TARGET_DEVICE_NAME, outputTechnology) == 24);
static_assert(offsetof(DISPLAYCONFIG_TARGET_DEVICE_NAME, monitorFriendlyDeviceName) == 36);
static_assert(offsetof(DISPLAYCONFIG_TARGET_DEVICE_NAME, monitorDevicePath) == 164);
static_assert(sizeof(DISPLAYCONFIG_SOURCE_DEVICE_NAME) == 84);
static_assert(offsetof(DISPLAYCONFIG_SOURCE_DEVICE_NAME, viewGdiDeviceName) == 20);
// The request kinds in header.type and the query flag are pinned as well, because they reach the
// system as plain numbers.
static_assert(DISPLAYCONFIG_DEVICE_INFO_GET_SOURCE_NAME == 1);
static_assert(DISPLAYCONFIG_DEVICE_INFO_GET_TARGET_NAME == 2);
static_assert(QDC_ONLY_ACTIVE_PATHS == 2);

namespace {

// The missing function's name is appended to the message, so the exception says which entry point
// is absent.
template <typename Function>
Function BindFunction(HMODULE module, const char* name) {
    const FARPROC address = GetProcAddress(module, name);
    if (address == nullptr) {
        throw DisplayConfigurationUnavailable(std::string("user32.dll mangler ") + name);
    }
    // Through the generic function type, which the compiler accepts as a cast to any other.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(address));
}

// A fixed name field: the units before the first NUL, or all of them when there is none.
template <std::size_t N>
std::string NameText(const WCHAR (&field)[N]) {
    // When find returns npos, substr keeps the whole field, so a name that fills the field with no
    // NUL is still read in full.
    const std::wstring_view units(field, N);
    return WideToUtf8(units.substr(0, units.find(L'\0')));
}

// The size is that of the whole request struct, not of the header alone, so the system knows how
// much it may fill after the header.
DISPLAYCONFIG_DEVICE_INFO_HEADER RequestHeader(DISPLAYCONFIG_DEVICE_INFO_TYPE type, UINT32 size,
                                               const DisplayDeviceId& device) {
    DISPLAYCONFIG_DEVICE_INFO_HEADER header{};
    header.type = type;
    header.size = size;
    header.adapterId.LowPart = device.AdapterLow;
    header.adapterId.HighPart = device.AdapterHigh;
    header.id = device.Id;
    return header;
}

// Splits the LUID into the two halves that DisplayDeviceId keeps, the reverse of RequestHeader, so
// an id from ActivePaths can be sent back in a later request.
DisplayDeviceId DeviceId(const LUID& adapter, UINT32 id) {
    return {.AdapterLow = adapter.LowPart, .AdapterHigh = adapter.HighPart, .Id = id};
}

}  // namespace

void Win32DisplayConfiguration::Bind() {
    // getDeviceInfo_ is assigned last, so it is non-null only after all three lookups succeeded. A
    // bind that threw partway leaves it null, and the next call tries again.
    if (getDeviceInfo_ != nullptr) {
        return;
    }
    // A retry after a failed bind reuses the module already held instead of loading it again.
    if (!user32_) {
        user32_.Reset(LoadLibraryW(L"user32.dll"));
        if (!user32_) {
            throw DisplayConfigurationUnavailable("user32.dll kan ikke lastes");
        }
    }
    // All three before any is used, so a missing one never leaves half an answer.
    getBufferSizes_ =
        BindFunction<GetBufferSizesFunction>(user32_.Get(), "GetDisplayConfigBufferSizes");
    query_ = BindFunction<QueryFunction>(user32_.Get(), "QueryDisplayConfig");
    getDeviceInfo_ =
        BindFunction<GetDeviceInfoFunction>(user32_.Get(), "DisplayConfigGetDeviceInfo");
}

std::optional<std::vector<DisplayPath>> Win32DisplayConfiguration::ActivePaths() {
    Bind();
    UINT32 pathCount = 0;
    UINT32 modeCount = 0;
    // This first call only sizes the arrays. A failure means the answer is unknown, which is
    // reported as nullopt and not as an empty list.
    if (getBufferSizes_(QDC_ONLY_ACTIVE_PATHS, &pathCount, &modeCount) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    std::vector<DISPLAYCONFIG_PATH_INFO> paths(pathCount);
    std::vector<DISPLAYCONFIG_MODE_INFO> modes(modeCount);
    // No second try when the topology changed in between and the arrays are too small: the
    // run then treats every monitor as not connected, which --all still lists.
    if (query_(QDC_ONLY_ACTIVE_PATHS, &pathCount, paths.data(), &modeCount, modes.data(),
               nullptr) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    std::vector<DisplayPath> active;
    active.reserve(pathCount);
    // The query may lower pathCount to the number it filled, and the second bound keeps the index
    // inside the vector as well.
    for (UINT32 i = 0; i < pathCount && i < paths.size(); ++i) {
        const DISPLAYCONFIG_PATH_INFO& path = paths[i];
        // Only the source and target ids leave here. The mode array is filled by the query but
        // never read.
        active.push_back({.Source = DeviceId(path.sourceInfo.adapterId, path.sourceInfo.id),
                          .Target = DeviceId(path.targetInfo.adapterId, path.targetInfo.id)});
    }
    return active;
}

std::optional<DisplayTargetName> Win32DisplayConfiguration::TargetName(
    const DisplayDeviceId& target) {
    Bind();
    DISPLAYCONFIG_TARGET_DEVICE_NAME request{};
    request.header =
        RequestHeader(DISPLAYCONFIG_DEVICE_INFO_GET_TARGET_NAME, sizeof request, target);
    // Only the header's address is passed. It is the start of request, so the system fills the
    // fields that follow it up to header.size.
    if (getDeviceInfo_(&request.header) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    // outputTechnology leaves as a plain number, so callers need no Windows enum to compare it.
    return DisplayTargetName{
        .OutputTechnology = static_cast<std::uint32_t>(request.outputTechnology),
        .FriendlyName = NameText(request.monitorFriendlyDeviceName),
        .DevicePath = NameText(request.monitorDevicePath)};
}

std::optional<std::string> Win32DisplayConfiguration::SourceGdiName(const DisplayDeviceId& source) {
    Bind();
    DISPLAYCONFIG_SOURCE_DEVICE_NAME request{};
    request.header =
        RequestHeader(DISPLAYCONFIG_DEVICE_INFO_GET_SOURCE_NAME, sizeof request, source);
    if (getDeviceInfo_(&request.header) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    // Cut at its NUL like the target names; an empty field gives an empty string, not nullopt.
    return NameText(request.viewGdiDeviceName);
}

}  // namespace fjelmira::platform
