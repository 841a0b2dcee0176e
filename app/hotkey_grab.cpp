#include "app/hotkey_grab.h"

bool GrabNamedKey(DesktopServices& desktop, UserDialogs& dialogs, const NamedKey& key,
                  const std::string& note) {
    // Where the desktop offers no keys at all the window says so once, for
    // every key.
    if (key.text.empty() || !desktop.HotkeysUnavailable().empty()) {
        return false;
    }
    std::string why;
    const auto hotkey = ParseHotkey(key.text, &why);
    if (hotkey && desktop.GrabHotkey(key.use, *hotkey, &why)) {
        return true;
    }
    dialogs.ShowMessage("Plenwick",
                        "The key \"" + key.text + "\" cannot " + key.what + " the overlay: " + why +
                            ". The overlay runs without it; the key is set as " + key.name +
                            " in the [hotkeys] table of plenwick.toml." + note);
    return false;
}
