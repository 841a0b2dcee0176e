#include "platform/win32/app/single_instance_win32.h"

#include <string>

SingleInstance::~SingleInstance() {
    if (mutex_ != nullptr) {
        CloseHandle(mutex_);
    }
}

bool SingleInstance::Claim() {
    // The session's own namespace; the user's name keeps two users of one
    // session (Run as) apart.
    wchar_t user[257] = L"user";
    DWORD size = 257;
    GetUserNameW(user, &size);
    const std::wstring name = std::wstring(L"Local\\Plenwick.Overlay.") + user;
    mutex_ = CreateMutexW(nullptr, FALSE, name.c_str());
    if (mutex_ == nullptr) {
        return true;  // no mutex to be had: better one overlay too many than none
    }
    return GetLastError() != ERROR_ALREADY_EXISTS;
}

bool SingleInstance::RaiseRunning() {
    HWND found = nullptr;
    EnumWindows(
        [](HWND hwnd, LPARAM data) -> BOOL {
            if (GetPropW(hwnd, kOverlayWindowProperty) == nullptr) {
                return TRUE;
            }
            *reinterpret_cast<HWND*>(data) = hwnd;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    if (found == nullptr) {
        return false;
    }
    DWORD process = 0;
    GetWindowThreadProcessId(found, &process);
    AllowSetForegroundWindow(process);
    return PostMessageW(found, RegisterWindowMessageW(kRaiseMessageName), 0, 0) != FALSE;
}
