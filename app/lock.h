// The lock: every click and wheel turn passes through the overlay and no
// handle is marked, until it is unlocked by its key, the menu, the tray's
// menu or a second start. Whenever the overlay is locked with no key that
// can undo it from every program, the user is told (once per session) how
// to get it back.
#pragma once

#include <string>

#include "host/desktop_services.h"
#include "host/user_dialogs.h"

// What the lock needs of the window.
class LockWindow {
  public:
    virtual ~LockWindow() = default;
    virtual bool Locked() const = 0;
    // Keeps the lock in the extension file and carries it to the window:
    // click-through, marks, the menu's check.
    virtual void SetLocked(bool locked) = 0;
};

// Ways the user has to unlock, as the desktop offers them.
struct UnlockWays {
    bool tray = false;            // a tray icon with a menu
    bool keysEverywhere = false;  // a grabbed key reaches every program
};

class Lock {
  public:
    Lock(LockWindow& window, DesktopServices& desktop, UserDialogs& dialogs)
        : window_(window), desktop_(desktop), dialogs_(dialogs) {}

    // Grabs the lock key `key`, unless it is the show/hide key `showHideKey`
    // too (then it only shows and hides, and the clash is named); says how
    // to unlock an overlay that starts locked without a key for it.
    void SetUp(const std::string& key, const std::string& showHideKey, UnlockWays ways);
    void Toggle();
    // A second start unlocks a locked overlay and says so; true when it did.
    bool UnlockForSecondStart();
    // While locked: that the overlay is locked and how to unlock it, as a
    // sentence to add to a message ("" while unlocked).
    std::string Note() const;

  private:
    void ShowNoteOnce();

    LockWindow& window_;
    DesktopServices& desktop_;
    UserDialogs& dialogs_;
    UnlockWays ways_;
    std::string key_;
    bool keyHeld_ = false;
    bool noteShown_ = false;
};
