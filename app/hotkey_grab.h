// A system-wide key the extension file names, grabbed for a use; one that
// cannot be had is reported with the key's name in the file.
#pragma once

#include <string>

#include "host/desktop_services.h"
#include "host/user_dialogs.h"

struct NamedKey {
    HotkeyUse use;
    const std::string& text;  // as the file writes it; "" for none
    const char* what;         // what it does to the overlay: "hide and show"
    const char* name;         // its name in the [hotkeys] table
};

// True when held; a key that cannot be had is reported once, with `note`
// added to the message.
bool GrabNamedKey(DesktopServices& desktop, UserDialogs& dialogs, const NamedKey& key,
                  const std::string& note);
