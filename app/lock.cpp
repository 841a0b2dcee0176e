#include "app/lock.h"

#include "app/hotkey_grab.h"

void Lock::SetUp(const std::string& key, const std::string& showHideKey, UnlockWays ways) {
    key_ = key;
    ways_ = ways;
    // One key cannot do both: it keeps showing and hiding, and the clash is
    // named as such (no other program is to blame).
    const auto showHide = ParseHotkey(showHideKey, nullptr);
    const auto lock = ParseHotkey(key, nullptr);
    if (showHide && lock && *showHide == *lock) {
        keyHeld_ = false;
        dialogs_.ShowMessage("Plenwick", "The key \"" + key +
                                             "\" is set both as show_hide and as lock in the "
                                             "[hotkeys] table of plenwick.toml: it hides and "
                                             "shows the overlay, and the lock has no key." +
                                             Note());
    } else {
        keyHeld_ = GrabNamedKey(desktop_, dialogs_,
                                NamedKey{HotkeyUse::Lock, key, "lock and unlock", "lock"}, Note());
    }
    // (A key that could not be had said so above, with the same note.)
    if (window_.Locked() && (key.empty() || (keyHeld_ && !ways_.keysEverywhere))) {
        ShowNoteOnce();
    }
}

void Lock::Toggle() {
    window_.SetLocked(!window_.Locked());
    // Locked with no key that can undo it everywhere: the user is told, once,
    // how to get the overlay back.
    if (window_.Locked() && (!keyHeld_ || !ways_.keysEverywhere)) {
        ShowNoteOnce();
    }
}

bool Lock::UnlockForSecondStart() {
    if (!window_.Locked()) {
        return false;
    }
    Toggle();
    dialogs_.ShowMessage("Plenwick",
                         "The overlay was locked: starting Plenwick again unlocked it. "
                         "Lock it again with Lock in its menu" +
                             (keyHeld_ ? " or the key " + key_ : "") + ".");
    return true;
}

std::string Lock::Note() const {
    if (!window_.Locked()) {
        return {};
    }
    return std::string(
               " The overlay is locked now: every click and wheel turn passes through "
               "it. To unlock it, start Plenwick again") +
           (ways_.tray ? ", or choose Lock in the menu of its tray icon" : "") + ".";
}

void Lock::ShowNoteOnce() {
    if (noteShown_) {
        return;
    }
    noteShown_ = true;
    const std::string note = keyHeld_ ? "The lock key \"" + key_ +
                                            "\" reaches the overlay only while an X11 program "
                                            "has the keyboard, not a Wayland one."
                                      : "The overlay has no lock key.";
    dialogs_.ShowMessage("Plenwick", note + Note());
}
