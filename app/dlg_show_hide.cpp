// Hiding and showing the overlay from anywhere: the tray icon and the
// system-wide key.
#include "app/plenwick_dlg.h"
#include "commands/menu_builder.h"

void CPlenwickDlg::SetUpShowHide() {
    desktop_.ShowTrayIcon();
    GrabKey(HotkeyUse::ShowHide, extension.showHideHotkey, "hide and show", "show_hide");
    GrabKey(HotkeyUse::Lock, extension.lockHotkey, "lock and unlock", "lock");
}

void CPlenwickDlg::GrabKey(HotkeyUse use, const std::string& text, const char* what,
                           const char* name) {
    if (text.empty()) {
        return;
    }
    std::string why;
    const auto hotkey = ParseHotkey(text, &why);
    if (hotkey && desktop_.GrabHotkey(use, *hotkey, &why)) {
        return;
    }
    dialogs_.ShowMessage("Plenwick", "The key \"" + text + "\" cannot " + what + " the overlay: " +
                                         why + ". The overlay runs without it; the key is set as " +
                                         name + " in the [hotkeys] table of plenwick.toml.");
}

void CPlenwickDlg::OnHotkey(HotkeyUse use) {
    if (use == HotkeyUse::Lock) {
        ToggleLock();
    } else {
        OnShowHide();
    }
}

void CPlenwickDlg::ToggleLock() {
    extension.locked = !extension.locked;
    SaveExtension();
    ApplyLock();
}

void CPlenwickDlg::ApplyLock() {
    MarkExtensionItems(extension, Menus());
    host_.SetClickThrough(extension.locked);
    if (extension.locked) {
        EndGestures();
    }
    // No handle is marked while locked; the next hover tick marks one again.
    const int32_t gone = hoverHandle;
    hoverHandle = extension.locked ? HandleNone : HandleUnset;
    RepaintHoverMarks(gone, HandleNone);
}

void CPlenwickDlg::OnShowHide() {
    if (shown_ && EndGestures()) {
        host_.RedrawWindow();
    }
    shown_ = !shown_;
    host_.ShowWindow(shown_);
}

bool CPlenwickDlg::EndGestures() {
    EndWheelGesture();
    if (!dragging) {
        return false;
    }
    // A drag ends where it is.
    host_.ReleaseCapture();
    host_.KillTimer(kClickTimer);
    clickPending = false;
    dragging = false;
    resizing = false;
    return true;
}

const CMenu* CPlenwickDlg::TrayMenu() {
    PrepareCustomAspectItem(settings, Menus());
    RefreshPresets();
    GreyWhatCannotShow();
    BuildTrayMenu(trayMenu_, popupMenu);
    return &trayMenu_;
}
