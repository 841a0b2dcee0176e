// The desktop's services on Windows: the notification-area icon and the
// show/hide key, both answered through the overlay window's messages (the
// window passes each to HandleMessage first), and web pages through the
// shell.
#pragma once

#include "host/desktop_services.h"
#include "host/window_host.h"
#include "platform/win32/app/win32_host.h"

class Win32Desktop : public DesktopServices, public Win32MessageHandler {
  public:
    // `owner`: the overlay's window as its host holds it; `window`: the
    // overlay the icon and the key call back, and its host, whose menus the
    // tray icon shows.
    Win32Desktop(HINSTANCE instance, const HWND& owner, WindowHost& host, HostedWindow*& window)
        : instance_(instance), owner_(owner), host_(host), window_(window) {}
    bool ShowTrayIcon() override;
    bool GrabHotkey(HotkeyUse use, const Hotkey& hotkey, std::string* error) override;
    bool OpenWebPage(const std::string& url) override;

    // Win32MessageHandler: the icon's and the key's messages; when the
    // window goes, the icon and the key go with it.
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Release() override;

  private:
    bool AddTrayIcon();
    // The icon's notifications: a left click, a right click.
    void OnTrayNotification(UINT notification);

    HINSTANCE instance_;
    const HWND& owner_;
    WindowHost& host_;
    HostedWindow*& window_;
    bool trayShown_ = false;
    bool hotkeyRegistered_[kHotkeyUseCount] = {};
    UINT taskbarCreated_ = 0;  // the shell's message when the taskbar starts again
};
