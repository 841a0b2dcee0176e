#include "app/show_hide.h"

#include "app/hotkey_grab.h"
#include "commands/menu_builder.h"

void ShowHide::SetUp(bool tray, const std::string& key) {
    // Put up where the desktop has no tray now: one that comes later shows it.
    const bool put = desktop_.ShowTrayIcon();
    trayShown_ = tray && put;
    GrabNamedKey(desktop_, dialogs_,
                 NamedKey{HotkeyUse::ShowHide, key, "hide and show", "show_hide"}, "");
}

void ShowHide::SetShown(bool shown) {
    if (shown == shown_) {
        return;
    }
    shown_ = shown;
    host_.ShowWindow(shown_);
}

const CMenu* ShowHide::TrayMenu(const CMenu& popupMenu, const std::string& key) {
    BuildTrayMenu(trayMenu_, popupMenu, key);
    return &trayMenu_;
}
