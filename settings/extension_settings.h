// Settings beyond the original record, kept in the extension file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/geometry.h"
#include "host/extension_file.h"
#include "host/hotkey.h"

struct ExtensionSettings {
    // The three spirals mirrored across the diagonal through the zero-point
    // corner: they start at the top or bottom edge and turn the other way.
    bool spiralsCounterClockwise = false;
    // Every drawn pixel outlined in a colour of high contrast with the line
    // colour, so the guides stay visible on any picture.
    bool contrastOutline = false;
    // The line colour chosen with Color > Custom..., over the scheme's.
    std::optional<Colorref> customLineColour;
    // The system-wide key that hides and shows the overlay, as the user wrote
    // it (ParseHotkey reads it); empty for none.
    std::string showHideHotkey = std::string(kDefaultShowHideHotkey);
    // The chrome's scale fixed by the user (1 to 4); none: each screen's own
    // ("auto").
    std::optional<double> displayScale;
    // The overlay on every workspace of the desktop, or only on the one it
    // started on.
    bool allWorkspaces = true;
    // Locked: every click and wheel turn passes through the whole overlay
    // until it is unlocked (the lock key or the tray).
    bool locked = false;
    // The system-wide key that locks and unlocks the overlay; empty for none.
    std::string lockHotkey = std::string(kDefaultLockHotkey);
    friend bool operator==(const ExtensionSettings&, const ExtensionSettings&) = default;
};

// Values the file does not hold, or holds in a form this version does not
// know, stay as they are; each of the latter is named in the answer
// ("[hotkeys] lock = 12", "display = \"big\" (not a table)").
std::vector<std::string> ReadExtensionSettings(const ExtensionFile& file,
                                               ExtensionSettings& settings);
// Writes every setting, except where the file holds text this version did
// not understand for a setting still at its default: the user's text stays
// until the setting is changed from the program.
void WriteExtensionSettings(const ExtensionSettings& settings, ExtensionFile& file);
