// The desktop's services on Linux: the tray icon, the show/hide key grabbed
// on the X server, and web pages in the desktop's browser.
#pragma once

#include "host/desktop_services.h"
#include "platform/qt/show_hide.h"

// Opens a page with the desktop's browser: through xdg-open where it is,
// whose exit status tells whether a browser took it (it is given a few
// seconds; one still busy then is taken to have), else through Qt.
bool OpenPageInBrowser(const std::string& url);

class QtDesktop : public DesktopServices {
  public:
    // `window`: the window the tray icon and the key call back, as its
    // window host holds it. `throughXWayland`: the X server is a Wayland
    // compositor's, whose grabs see no key sent to a Wayland window.
    QtDesktop(HostedWindow*& window, bool throughXWayland)
        : tray_(window),
          showHide_(window, HotkeyUse::ShowHide),
          lock_(window, HotkeyUse::Lock),
          throughXWayland_(throughXWayland) {}
    bool ShowTrayIcon() override;
    bool GrabHotkey(HotkeyUse use, const Hotkey& hotkey, std::string* error) override;
    bool HotkeysReachEveryProgram() const override { return !throughXWayland_; }
    bool OpenWebPage(const std::string& url) override;

  private:
    TrayIcon tray_;
    HotkeyWatch showHide_;
    HotkeyWatch lock_;
    bool throughXWayland_;
};
