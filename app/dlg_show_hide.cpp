// Hiding and showing the overlay from anywhere: the tray icon and the
// system-wide key.
#include "app/plenwick_dlg.h"
#include "commands/menu_builder.h"

// The order matters: the tray icon comes first because LockedNote() mentions it only when
// trayShown_ is set, and the messages below may carry that note.
void CPlenwickDlg::SetUpShowHide() {
    trayShown_ = desktop_.ShowTrayIcon();
    GrabKey(HotkeyUse::ShowHide, extension.showHideHotkey, "hide and show", "show_hide");
    // One key cannot do both: it keeps showing and hiding, and the clash is
    // named as such (no other program is to blame).
    const auto showHide = ParseHotkey(extension.showHideHotkey, nullptr);
    // The parsed keys are compared, not their texts, so two spellings that parse alike still
    // clash. A text that does not parse gives no value and so cannot clash; GrabKey reports it.
    const auto lock = ParseHotkey(extension.lockHotkey, nullptr);
    if (showHide && lock && *showHide == *lock) {
        // Later messages read this flag, so they do not offer a lock key that only shows and
        // hides.
        lockKeyHeld_ = false;
        dialogs_.ShowMessage("Plenwick", "The key \"" + extension.lockHotkey +
                                             "\" is set both as show_hide and as lock in the "
                                             "[hotkeys] table of plenwick.toml: it hides and "
                                             "shows the overlay, and the lock has no key." +
                                             LockedNote());
    } else {
        lockKeyHeld_ = GrabKey(HotkeyUse::Lock, extension.lockHotkey, "lock and unlock", "lock");
    }
    // (A key that could not be had said so above, with the same note.)
    if (extension.locked &&
        (extension.lockHotkey.empty() || (lockKeyHeld_ && !desktop_.HotkeysReachEveryProgram()))) {
        // Not reached after a clash: the text is then set but the key is not held, and the clash
        // message has carried the note already.
        ShowLockedNote();
    }
}

// True only when the key is held. An empty text means no key is wanted and gives false without a
// message.
bool CPlenwickDlg::GrabKey(HotkeyUse use, const std::string& text, const char* what,
                           const char* name) {
    if (text.empty()) {
        return false;
    }
    std::string why;
    const auto hotkey = ParseHotkey(text, &why);
    // The grab is tried only on a key that parsed, so `why` comes from whichever of the two steps
    // failed.
    if (hotkey && desktop_.GrabHotkey(use, *hotkey, &why)) {
        return true;
    }
    dialogs_.ShowMessage("Plenwick", "The key \"" + text + "\" cannot " + what + " the overlay: " +
                                         why + ". The overlay runs without it; the key is set as " +
                                         name + " in the [hotkeys] table of plenwick.toml." +
                                         (use == HotkeyUse::Lock ? LockedNote() : std::string()));
    return false;
}

// Empty while unlocked, so callers can append it without a check; otherwise it starts with a space
// to follow a finished sentence.
std::string CPlenwickDlg::LockedNote() const {
    if (!extension.locked) {
        return {};
    }
    return std::string(
               " The overlay is locked now: every click and wheel turn passes through "
               "it. To unlock it, start Plenwick again") +
           (trayShown_ ? ", or choose Lock in the menu of its tray icon" : "") + ".";
}

void CPlenwickDlg::ShowLockedNote() {
    if (lockNoteShown_) {
        return;
    }
    // Set before the message opens, so that another call while it is open would not show a second
    // one.
    lockNoteShown_ = true;
    std::string note = lockKeyHeld_ ? "The lock key \"" + extension.lockHotkey +
                                          "\" reaches the overlay only while an X11 program "
                                          "has the keyboard, not a Wayland one."
                                    : "The overlay has no lock key.";
    dialogs_.ShowMessage("Plenwick", note + LockedNote());
}

// The result names what was changed: a hidden and locked overlay gives "shown, unlocked", one that
// was only locked gives "unlocked", and one already visible and unlocked gives an empty string.
std::string CPlenwickDlg::OnStartedAgain() {
    std::string done;
    if (!shown_) {
        OnShowHide();
        done = "shown";
    }
    if (extension.locked) {
        ToggleLock();
        done += done.empty() ? "unlocked" : ", unlocked";
        dialogs_.ShowMessage("Plenwick",
                             "The overlay was locked: starting Plenwick again unlocked it. "
                             "Lock it again with Lock in its menu" +
                                 (lockKeyHeld_ ? " or the key " + extension.lockHotkey : "") + ".");
    }
    return done;
}

void CPlenwickDlg::OnHotkey(HotkeyUse use) {
    if (use == HotkeyUse::Lock) {
        ToggleLock();
    } else {
        OnShowHide();
    }
}

// The new state is stored first, since ApplyLock() and the notes read it from the extension
// record.
void CPlenwickDlg::ToggleLock() {
    extension.locked = !extension.locked;
    SaveExtension();
    ApplyLock();
    // Locked with no key that can undo it everywhere: the user is told, once,
    // how to get the overlay back.
    if (extension.locked && (!lockKeyHeld_ || !desktop_.HotkeysReachEveryProgram())) {
        ShowLockedNote();
    }
}

// Carries extension.locked to the menu, the host and the handle marks without changing or saving
// it.
void CPlenwickDlg::ApplyLock() {
    MarkExtensionItems(extension, Menus());
    host_.SetClickThrough(extension.locked);
    if (extension.locked) {
        // A drag under way is ended here, because the window stops taking the pointer's clicks.
        EndGestures();
    }
    // No handle is marked while locked; the next hover tick marks one again.
    const int32_t gone = hoverHandle;
    hoverHandle = extension.locked ? HandleNone : HandleUnset;
    // The handle marked before the change is passed on, as hoverHandle no longer names it.
    RepaintHoverMarks(gone, HandleNone);
}

void CPlenwickDlg::OnShowHide() {
    if (shown_ && EndGestures()) {
        host_.RedrawWindow();
    }
    shown_ = !shown_;
    host_.ShowWindow(shown_);
}

// True only when a drag was ended, which tells OnShowHide() to redraw; ending a wheel gesture
// alone gives false.
bool CPlenwickDlg::EndGestures() {
    EndWheelGesture();
    if (!dragging) {
        return false;
    }
    // A drag ends where it is.
    host_.ReleaseCapture();
    // The timer and the pending flag go together, so that no click left over from the drag is
    // acted on later.
    host_.KillTimer(kClickTimer);
    clickPending = false;
    dragging = false;
    resizing = false;
    return true;
}

// The popup menu's items are brought up to date before the tray menu is built from it. The pointer
// is to a member that the next call rebuilds.
const CMenu* CPlenwickDlg::TrayMenu() {
    PrepareCustomAspectItem(settings, Menus());
    RefreshPresets();
    GreyWhatCannotShow();
    BuildTrayMenu(trayMenu_, popupMenu, extension.showHideHotkey);
    return &trayMenu_;
}
