// Reaching the overlay from anywhere on Linux: its icon in the desktop's
// notification area and a key combination grabbed from every program.
#pragma once

#include <QIcon>
#include <QMenu>
#include <QSocketNotifier>
#include <QSystemTrayIcon>
#include <functional>
#include <memory>
#include <string>

#include "host/hotkey.h"
#include "platform/x11/global_hotkey.h"

class HostedWindow;

// The tray icon: a left click is the window's OnShowHide, a right click
// shows the window's TrayMenu as it stands at that moment.
class TrayIcon {
  public:
    explicit TrayIcon(HostedWindow*& window);
    // Shows the icon; false when the desktop has no notification area now
    // (the icon appears once one starts).
    bool Show(const QIcon& icon);

  private:
    HostedWindow*& window_;
    QSystemTrayIcon icon_;
    QMenu menu_;
};

// A system-wide key: each press is the window's OnHotkey with its use.
class HotkeyWatch {
  public:
    HotkeyWatch(HostedWindow*& window, HotkeyUse use) : window_(window), use_(use) {}
    bool Grab(const Hotkey& hotkey, std::string* error);

  private:
    HostedWindow*& window_;
    HotkeyUse use_;
    GlobalHotkey grab_;
    std::unique_ptr<QSocketNotifier> notifier_;
};
