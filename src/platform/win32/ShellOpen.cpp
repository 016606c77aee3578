#include "platform/win32/ShellOpen.h"

#include <windows.h>
// The shell API needs the types of windows.h first.
#include <shellapi.h>

#include "platform/win32/ComApartment.h"
#include "platform/win32/Handles.h"
#include "platform/win32/SystemError.h"
#include "platform/win32/Utf16.h"

namespace fjelmira::platform {

namespace {

struct ShellRequest {
    std::wstring path;
    DWORD error = ERROR_SUCCESS;
};

DWORD WINAPI RunShellRequest(void* parameter) {
    auto& request = *static_cast<ShellRequest*>(parameter);
    const ComApartment apartment(COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    // NOASYNC: the process may end right after this call, so the shell must finish here.
    // FLAG_NO_UI: a failure comes back as an error for the console, not as a dialog box.
    info.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    info.lpFile = request.path.c_str();
    info.nShow = SW_SHOWNORMAL;
    if (!ShellExecuteExW(&info)) {
        request.error = GetLastError();
        if (request.error == ERROR_SUCCESS) {
            request.error = ERROR_NO_ASSOCIATION;
        }
    }
    return 0;
}

}  // namespace

void OpenWithShellOnOwnThread(const std::string& path) {
    const std::string context = "Kan ikke åpne " + path;
    ShellRequest request{.path = Utf8ToWide(path)};
    const UniqueHandle thread(CreateThread(nullptr, 0, RunShellRequest, &request, 0, nullptr));
    if (!thread) {
        ThrowSystemError(context, GetLastError());
    }
    WaitForSingleObject(thread.Get(), INFINITE);
    if (request.error != ERROR_SUCCESS) {
        ThrowSystemError(context, request.error);
    }
}

}  // namespace fjelmira::platform
