// Hiding and showing the overlay from anywhere: the tray icon (a left click
// shows or hides, a right click shows its menu) and the system-wide key.
#pragma once

#include <string>

#include "host/desktop_services.h"
#include "host/menu.h"
#include "host/user_dialogs.h"
#include "host/window_host.h"

class ShowHide {
  public:
    ShowHide(WindowHost& host, DesktopServices& desktop, UserDialogs& dialogs)
        : host_(host), desktop_(desktop), dialogs_(dialogs) {}

    // The tray icon where the desktop has a tray (`tray`), and the key `key`
    // (as the extension file writes it; "" for none).
    void SetUp(bool tray, const std::string& key);
    // Hides the overlay, or shows it again where it was.
    void SetShown(bool shown);
    bool Shown() const { return shown_; }
    bool TrayShown() const { return trayShown_; }
    // The tray's menu: the main menu's items with the key named on its
    // Hide/Show item.
    const CMenu* TrayMenu(const CMenu& popupMenu, const std::string& key);

  private:
    WindowHost& host_;
    DesktopServices& desktop_;
    UserDialogs& dialogs_;
    bool shown_ = true;  // false while the user has the overlay hidden
    bool trayShown_ = false;
    CMenu trayMenu_;
};
