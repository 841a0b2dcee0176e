/*
 * Turns the text of a key combination into a Hotkey and back. ParseHotkey cuts the text at each
 * plus sign, reads the last part as the key and those before it as modifiers, and leaves through
 * Fail at the first part it cannot accept. HotkeyText writes the modifiers in one fixed order, so
 * "alt+control+g" comes back as "Ctrl+Alt+G".
 */
#include "host/hotkey.h"

#include <vector>

#include "common/ascii_text.h"

namespace {

// Expects upper case, which ParseHotkey has already made of each part.
bool IsKeyName(const std::string& key) {
    if (key.size() == 1) {
        return (key[0] >= 'A' && key[0] <= 'Z') || (key[0] >= '0' && key[0] <= '9');
    }
    if (key.size() < 2 || key.size() > 3 || key[0] != 'F') {
        return false;
    }
    int number = 0;
    for (size_t i = 1; i < key.size(); ++i) {
        if (key[i] < '0' || key[i] > '9') {
            return false;
        }
        number = number * 10 + (key[i] - '0');
    }
    // "F12" builds up 1, then 12, and passes; "F13" fails the range and "F01" the leading zero.
    return key[1] != '0' && number >= 1 && number <= 12;
}

std::optional<Hotkey> Fail(std::string* error, std::string why) {
    if (error != nullptr) {
        *error = std::move(why);
    }
    return std::nullopt;
}

}  // namespace

std::optional<Hotkey> ParseHotkey(std::string_view text, std::string* error) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t plus = text.find('+', start);
        // For the last part plus is npos, and the huge length left after subtracting start makes
        // substr run to the end. Empty text still gives one empty part, so parts.back() exists.
        parts.push_back(AsciiUpper(Trimmed(text.substr(start, plus - start), " ")));
        if (plus == std::string_view::npos) {
            break;
        }
        start = plus + 1;
    }
    Hotkey hotkey;
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        const std::string& m = parts[i];
        bool* flag = nullptr;
        if (m == "CTRL" || m == "CONTROL") {
            flag = &hotkey.control;
        } else if (m == "ALT") {
            flag = &hotkey.alt;
        } else if (m == "SHIFT") {
            flag = &hotkey.shift;
        } else if (m == "SUPER" || m == "WIN" || m == "META") {
            flag = &hotkey.super;
        } else {
            return Fail(error, "\"" + m + "\" is not a modifier (Ctrl, Alt, Shift, Super)");
        }
        // Aliases share a flag, so "Ctrl+Control+G" also counts as naming one twice.
        if (*flag) {
            return Fail(error, "the modifier " + m + " is named twice");
        }
        *flag = true;
    }
    hotkey.key = parts.back();
    if (!IsKeyName(hotkey.key)) {
        return Fail(error, "\"" + hotkey.key + "\" is not a key this program can grab (A to Z, " +
                               "0 to 9, F1 to F12)");
    }
    if (!hotkey.control && !hotkey.alt && !hotkey.super) {
        return Fail(error, "a combination needs Ctrl, Alt or Super, or it takes keys from typing");
    }
    return hotkey;
}

std::string HotkeyText(const Hotkey& hotkey) {
    std::string text;
    if (hotkey.control) {
        text += "Ctrl+";
    }
    if (hotkey.alt) {
        text += "Alt+";
    }
    if (hotkey.shift) {
        text += "Shift+";
    }
    if (hotkey.super) {
        text += "Super+";
    }
    return text + hotkey.key;
}
