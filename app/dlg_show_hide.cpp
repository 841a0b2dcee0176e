// Hiding and showing the overlay from anywhere: the tray icon and the
// system-wide key.
#include "app/plenwick_dlg.h"
#include "commands/menu_builder.h"

void CPlenwickDlg::SetUpShowHide() {
    desktop_.ShowTrayIcon();
    if (extension.showHideHotkey.empty()) {
        return;
    }
    std::string why;
    const auto hotkey = ParseHotkey(extension.showHideHotkey, &why);
    if (hotkey && desktop_.GrabHotkey(*hotkey, &why)) {
        return;
    }
    dialogs_.ShowMessage("Plenwick", "The key \"" + extension.showHideHotkey +
                                         "\" cannot hide and show the overlay: " + why +
                                         ". The overlay runs without it; the key is set as "
                                         "show_hide in the [hotkeys] table of plenwick.toml.");
}

void CPlenwickDlg::OnShowHide() {
    if (shown_ && dragging) {
        // A drag ends where it is.
        host_.ReleaseCapture();
        host_.KillTimer(kClickTimer);
        clickPending = false;
        dragging = false;
        resizing = false;
        host_.RedrawWindow();
    }
    shown_ = !shown_;
    host_.ShowWindow(shown_);
}

const CMenu* CPlenwickDlg::TrayMenu() {
    PrepareCustomAspectItem(settings, Menus());
    RefreshPresets();
    GreyWhatCannotShow();
    BuildTrayMenu(trayMenu_, popupMenu);
    return &trayMenu_;
}
