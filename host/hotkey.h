// A key combination as the extension file names it ("Ctrl+Alt+G"): the
// modifiers, then one key. Front ends grab it system-wide.
#pragma once

#include <optional>
#include <string>
#include <string_view>

struct Hotkey {
    bool control = false;
    bool alt = false;
    bool shift = false;
    bool super = false;  // the Windows or logo key
    // "A" to "Z", "0" to "9" or "F1" to "F12".
    std::string key;
    friend bool operator==(const Hotkey&, const Hotkey&) = default;
};

inline constexpr std::string_view kDefaultShowHideHotkey = "Ctrl+Alt+G";
inline constexpr std::string_view kDefaultLockHotkey = "Ctrl+Alt+L";

// What a system-wide key does.
enum class HotkeyUse : int32_t {
    ShowHide,  // hides and shows the overlay
    Lock,      // locks and unlocks it
};
inline constexpr int32_t kHotkeyUseCount = 2;

// Modifiers (Ctrl or Control, Alt, Shift, Super or Win or Meta; any case,
// each at most once) joined by "+", then the key, last. A combination
// without Ctrl, Alt or Super would take keys away from typing and is refused,
// as is a text that is not such a combination; `error` then says why.
std::optional<Hotkey> ParseHotkey(std::string_view text, std::string* error);

// The combination written the way ParseHotkey reads it.
std::string HotkeyText(const Hotkey& hotkey);
