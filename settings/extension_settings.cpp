#include "settings/extension_settings.h"

#include "common/scale.h"

namespace {

constexpr std::string_view kGuides = "guides";
constexpr std::string_view kSpiralTurn = "spiral_turn";
constexpr const char* kClockwise = "clockwise";
constexpr const char* kCounterClockwise = "counter-clockwise";
constexpr std::string_view kColors = "colors";
constexpr std::string_view kContrastOutline = "contrast_outline";
constexpr std::string_view kCustomLine = "custom_line";
constexpr std::string_view kHotkeys = "hotkeys";
constexpr std::string_view kShowHide = "show_hide";
constexpr std::string_view kDisplay = "display";
constexpr std::string_view kScale = "scale";
constexpr const char* kAutoScale = "auto";
constexpr std::string_view kWindow = "window";
constexpr std::string_view kAllWorkspaces = "all_workspaces";
constexpr std::string_view kLocked = "locked";
constexpr std::string_view kLock = "lock";

// "#rrggbb", or nothing for any other text.
std::optional<Colorref> ParseColour(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') {
        return std::nullopt;
    }
    uint32_t value = 0;
    for (size_t i = 1; i < 7; ++i) {
        const char c = text[i];
        uint32_t digit = 0;
        if (c >= '0' && c <= '9') {
            digit = static_cast<uint32_t>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<uint32_t>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<uint32_t>(c - 'A' + 10);
        } else {
            return std::nullopt;
        }
        value = value * 16 + digit;
    }
    return Rgb(static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8),
               static_cast<uint8_t>(value));
}

std::string ColourText(Colorref c) {
    const char* digits = "0123456789abcdef";
    std::string text = "#";
    for (const uint8_t v : {RedOf(c), GreenOf(c), BlueOf(c)}) {
        text += digits[v >> 4];
        text += digits[v & 15];
    }
    return text;
}

}  // namespace

void ReadExtensionSettings(const ExtensionFile& file, ExtensionSettings& settings) {
    if (const auto turn = file.GetString(kGuides, kSpiralTurn)) {
        if (*turn == kClockwise) {
            settings.spiralsCounterClockwise = false;
        } else if (*turn == kCounterClockwise) {
            settings.spiralsCounterClockwise = true;
        }
    }
    if (const auto outline = file.GetBool(kColors, kContrastOutline)) {
        settings.contrastOutline = *outline;
    }
    if (const auto custom = file.GetString(kColors, kCustomLine)) {
        settings.customLineColour = ParseColour(*custom);
    }
    if (const auto hotkey = file.GetString(kHotkeys, kShowHide)) {
        settings.showHideHotkey = *hotkey;
    }
    // A number from 1 to 4, or "auto"; the program never writes over what
    // the user wrote, so a value it does not take stays in the file too.
    if (const auto all = file.GetBool(kWindow, kAllWorkspaces)) {
        settings.allWorkspaces = *all;
    }
    if (const auto locked = file.GetBool(kWindow, kLocked)) {
        settings.locked = *locked;
    }
    if (const auto hotkey = file.GetString(kHotkeys, kLock)) {
        settings.lockHotkey = *hotkey;
    }
    if (const auto scale = file.GetNumber(kDisplay, kScale)) {
        if (*scale >= kMinScale && *scale <= kMaxScale) {
            settings.displayScale = *scale;
        }
    } else if (file.GetString(kDisplay, kScale) == kAutoScale) {
        settings.displayScale.reset();
    }
}

void WriteExtensionSettings(const ExtensionSettings& settings, ExtensionFile& file) {
    file.SetString(kGuides, kSpiralTurn,
                   settings.spiralsCounterClockwise ? kCounterClockwise : kClockwise);
    file.SetBool(kColors, kContrastOutline, settings.contrastOutline);
    if (settings.customLineColour) {
        file.SetString(kColors, kCustomLine, ColourText(*settings.customLineColour));
    } else {
        file.Remove(kColors, kCustomLine);
    }
    file.SetString(kHotkeys, kShowHide, settings.showHideHotkey);
    file.SetBool(kWindow, kAllWorkspaces, settings.allWorkspaces);
    file.SetBool(kWindow, kLocked, settings.locked);
    file.SetString(kHotkeys, kLock, settings.lockHotkey);
    // Set by the user only: written once, as "auto", so that it can be found.
    if (!file.Has(kDisplay, kScale)) {
        file.SetString(kDisplay, kScale, kAutoScale);
    }
}
