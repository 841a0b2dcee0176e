/*
 * Ties the notification-area icon and the global hotkeys to the overlay window's message stream,
 * and opens web pages through the shell. ShowTrayIcon and GrabHotkey register with Windows against
 * the owner window; what Windows then posts there comes in through HandleMessage, which turns it
 * into calls on the hosted window. The flags trayShown_ and hotkeyRegistered_ record what is held,
 * so Release gives back just that.
 */
#include "platform/win32/app/win32_desktop.h"

#include <shellapi.h>

#include <algorithm>
#include <iterator>
#include <string>

namespace {

// From WM_APP up, message numbers are the program's own and clash with no system message.
constexpr UINT kTrayMessage = WM_APP + 1;
constexpr UINT kTrayIconId = 1;
// A hotkey's identifier: 1 + its use.
constexpr int HotkeyId(HotkeyUse use) {
    return 1 + static_cast<int>(use);
}
constexpr int kAppIcon = 128;

}  // namespace

bool Win32Desktop::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // window_ refers to the host's own pointer, so it is read afresh for each message; while it is
    // null, nothing is handled here.
    if (window_ == nullptr) {
        return false;
    }
    if (message == kTrayMessage) {
        OnTrayNotification(LOWORD(lParam));
        return true;
    }
    // taskbarCreated_ is 0 until ShowTrayIcon registers the message, and 0 is also WM_NULL, which
    // must not match.
    if (taskbarCreated_ != 0 && message == taskbarCreated_ && trayShown_) {
        AddTrayIcon();  // the shell started again: the icon is shown anew
        return true;
    }
    for (const HotkeyUse use : {HotkeyUse::ShowHide, HotkeyUse::Lock}) {
        if (message == WM_HOTKEY && wParam == static_cast<WPARAM>(HotkeyId(use))) {
            window_->OnHotkey(use);
            return true;
        }
    }
    return false;
}

// Needs the owner window to exist still, as the icon and the keys are registered to it. Clearing
// the flags makes a second call do nothing.
void Win32Desktop::Release() {
    if (trayShown_) {
        NOTIFYICONDATAW data{};
        data.cbSize = sizeof data;
        data.hWnd = owner_;
        data.uID = kTrayIconId;
        Shell_NotifyIconW(NIM_DELETE, &data);
        trayShown_ = false;
    }
    for (const HotkeyUse use : {HotkeyUse::ShowHide, HotkeyUse::Lock}) {
        if (hotkeyRegistered_[static_cast<int>(use)]) {
            UnregisterHotKey(owner_, HotkeyId(use));
            hotkeyRegistered_[static_cast<int>(use)] = false;
        }
    }
}

bool Win32Desktop::OpenWebPage(const std::string& url) {
    // ShellExecute's answer above 32: the page went to the program for it.
    return reinterpret_cast<INT_PTR>(
               ShellExecuteA(nullptr, "open", url.c_str(), nullptr, nullptr, SW_SHOW)) > 32;
}

bool Win32Desktop::AddTrayIcon() {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = owner_;
    data.uID = kTrayIconId;
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = kTrayMessage;
    // LR_SHARED leaves the icon to the system: it is not destroyed here, and adding the tray icon
    // again reuses it.
    data.hIcon = static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(kAppIcon), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON),
                                               GetSystemMetrics(SM_CYSMICON), LR_SHARED));
    const wchar_t tip[] = L"Plenwick";
    static_assert(sizeof tip <= sizeof data.szTip);
    // The range includes the terminator, and the assertion above keeps it within szTip.
    std::copy(std::begin(tip), std::end(tip), data.szTip);
    return Shell_NotifyIconW(NIM_ADD, &data) != FALSE;
}

bool Win32Desktop::ShowTrayIcon() {
    taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");
    trayShown_ = AddTrayIcon();
    return trayShown_;
}

void Win32Desktop::OnTrayNotification(UINT notification) {
    if (notification == WM_LBUTTONUP) {
        window_->OnShowHide();
    } else if (notification == WM_RBUTTONUP || notification == WM_CONTEXTMENU) {
        const CMenu* menu = window_->TrayMenu();
        if (menu == nullptr) {
            return;
        }
        POINT at{};
        ::GetCursorPos(&at);
        const uint32_t chosen = host_.TrackPopupMenu(*menu, Point{at.x, at.y});
        // The menu closes properly on the next click elsewhere.
        PostMessageW(owner_, WM_NULL, 0, 0);
        // 0 is taken as a menu closed without a choice.
        if (chosen != 0) {
            window_->OnCommand(chosen);
        }
    }
}

bool Win32Desktop::GrabHotkey(HotkeyUse use, const Hotkey& hotkey, std::string* error) {
    const int id = HotkeyId(use);
    bool& registered = hotkeyRegistered_[static_cast<int>(use)];
    // A key held down sends one WM_HOTKEY, so the overlay does not flicker between shown and
    // hidden.
    UINT modifiers = MOD_NOREPEAT;
    modifiers |= hotkey.control ? MOD_CONTROL : 0;
    modifiers |= hotkey.alt ? MOD_ALT : 0;
    modifiers |= hotkey.shift ? MOD_SHIFT : 0;
    modifiers |= hotkey.super ? MOD_WIN : 0;
    // Letters and digits are their own virtual keys; F1 to F12 follow VK_F1.
    UINT key = static_cast<UINT>(hotkey.key[0]);
    // For "F5" the number is 5, giving VK_F1 + 5 - 1 = VK_F5. A single character must be a digit
    // or a capital: 'a' is 0x61, the code of VK_NUMPAD1. An empty key is not allowed for.
    if (hotkey.key.size() > 1) {
        key = VK_F1 + static_cast<UINT>(std::stoi(hotkey.key.substr(1))) - 1;
    }
    // Windows would keep the old key beside a new one of the same id, so it is let go first. If
    // the new key is then refused, this use holds no key at all.
    if (registered) {
        UnregisterHotKey(owner_, id);
        registered = false;
    }
    if (!RegisterHotKey(owner_, id, modifiers, key)) {
        *error = GetLastError() == ERROR_HOTKEY_ALREADY_REGISTERED ? "another program holds it"
                                                                   : "Windows refused it";
        return false;
    }
    registered = true;
    return true;
}
