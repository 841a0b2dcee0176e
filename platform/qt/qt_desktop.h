// The desktop's services on Linux: the tray icon, the show/hide key grabbed
// on the X server, and web pages in the desktop's browser.
#pragma once

#include "host/desktop_services.h"
#include "platform/qt/show_hide.h"

class QtDesktop : public DesktopServices {
  public:
    // `window`: the window the tray icon and the key call back, as its
    // window host holds it.
    explicit QtDesktop(HostedWindow*& window)
        : tray_(window), showHide_(window, HotkeyUse::ShowHide), lock_(window, HotkeyUse::Lock) {}
    bool ShowTrayIcon() override;
    bool GrabHotkey(HotkeyUse use, const Hotkey& hotkey, std::string* error) override;
    void OpenWebPage(const std::string& url) override;

  private:
    TrayIcon tray_;
    HotkeyWatch showHide_;
    HotkeyWatch lock_;
};
