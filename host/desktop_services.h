// DesktopServices: what the overlay uses of the desktop beyond its window.
#pragma once

#include <string>

#include "host/hotkey.h"

class DesktopServices {
  public:
    virtual ~DesktopServices() = default;
    // Puts the program's icon in the desktop's notification area: a left
    // click calls the window's OnShowHide, a right click shows its
    // TrayMenu. False when the desktop has no notification area.
    virtual bool ShowTrayIcon() = 0;
    // Takes the key combination from every program for a use: each press
    // calls the window's OnHotkey with it. False and why when it cannot be
    // had (another program holds it).
    virtual bool GrabHotkey(HotkeyUse use, const Hotkey& hotkey, std::string* error) = 0;
    // Why no key can be taken from every program on this desktop; empty
    // where keys can be (each grab may still fail on its own).
    virtual std::string HotkeysUnavailable() const { return {}; }
    // Opens a page with the desktop's browser; false when no browser took
    // it (none is set up, or it failed).
    virtual bool OpenWebPage(const std::string& url) = 0;
};
