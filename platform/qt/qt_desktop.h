// The desktop's services on Linux: the tray icon, the keys from every
// program (grabbed on the X server, or through the desktop portal), and web
// pages in the desktop's browser.
#pragma once

#include <memory>

#include "host/desktop_services.h"
#include "platform/qt/portal_shortcuts.h"
#include "platform/qt/show_hide.h"

// Opens a page with the desktop's browser: through xdg-open where it is,
// whose exit status tells whether a browser took it (it is given a few
// seconds; one still busy then is taken to have), else through Qt.
bool OpenPageInBrowser(const std::string& url);

// Where the keys from every program come from: the X server's grabs (an X11
// desktop), the desktop portal's global shortcuts (a layer surface on a
// Wayland compositor), or the portal where it offers them and the grabs
// else (XWayland, whose grabs see only the keys sent to X11 programs).
enum class KeySource { X11, Portal, PortalElseX11 };

class QtDesktop : public DesktopServices {
  public:
    // `window`: the window the tray icon and the key call back, as its
    // window host holds it.
    QtDesktop(HostedWindow*& window, KeySource keys);
    // Whether the keys come through the desktop portal (which reaches the
    // overlay whichever program has the keyboard).
    bool KeysThroughPortal() const { return !x11Keys_ && HotkeysUnavailable().empty(); }
    bool ShowTrayIcon() override;
    bool GrabHotkey(HotkeyUse use, const Hotkey& hotkey, std::string* error) override;
    bool OpenWebPage(const std::string& url) override;
    std::string HotkeysUnavailable() const override;

  private:
    bool x11Keys_;
    std::unique_ptr<PortalShortcuts> portal_;
    TrayIcon tray_;
    HotkeyWatch showHide_;
    HotkeyWatch lock_;
};
