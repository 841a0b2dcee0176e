#include "settings/extension_settings.h"

#include "common/scale.h"

#include <algorithm>
#include <utility>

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

namespace {

// Reads one setting: what the file holds at table.key, where this version
// understands it. A value it does not understand (of another type, out of
// range, a table that is not one) is noted with its text, and the setting
// keeps its value.
class SettingsReader {
  public:
    explicit SettingsReader(const ExtensionFile& file) : file_(file) {}

    template <typename Value, typename Take>
    void Read(std::string_view table, std::string_view key, const std::optional<Value>& value,
              Take take) {
        if (file_.HoldsOtherThanTable(table)) {
            NoteTable(table);
            return;
        }
        if (!file_.Has(table, key)) {
            return;
        }
        if (!value || !take(*value)) {
            // Appended piece by piece: MinGW's GCC warns falsely on a chain of +.
            std::string note = "[";
            note.append(table).append("] ").append(key).append(" = ");
            note.append(file_.ValueText(table, key).value_or("?"));
            notes_.push_back(std::move(note));
        }
    }
    std::vector<std::string> Notes() && { return std::move(notes_); }

  private:
    void NoteTable(std::string_view table) {
        const std::string text = file_.ValueText(table, "").value_or("?");
        std::string note;
        if (text.rfind("[[", 0) != 0) {
            note.append(table).append(" = ");
        }
        note.append(text).append(" (not a table)");
        if (std::find(notes_.begin(), notes_.end(), note) == notes_.end()) {
            notes_.push_back(note);
        }
    }

    const ExtensionFile& file_;
    std::vector<std::string> notes_;
};

// Whether the file holds, where `table`.`key` goes, text this version did
// not understand (so a setting still at the value read in its place leaves
// it as the user wrote it).
bool NotUnderstood(const ExtensionFile& file, std::string_view table, std::string_view key,
                   bool understood) {
    return file.HoldsOtherThanTable(table) || (file.Has(table, key) && !understood);
}

}  // namespace

std::vector<std::string> ReadExtensionSettings(const ExtensionFile& file,
                                               ExtensionSettings& settings) {
    SettingsReader reader(file);
    reader.Read(kGuides, kSpiralTurn, file.GetString(kGuides, kSpiralTurn),
                [&](const std::string& turn) {
                    if (turn == kClockwise || turn == kCounterClockwise) {
                        settings.spiralsCounterClockwise = turn == kCounterClockwise;
                        return true;
                    }
                    return false;
                });
    reader.Read(kColors, kContrastOutline, file.GetBool(kColors, kContrastOutline),
                [&](bool outline) { return settings.contrastOutline = outline, true; });
    reader.Read(kColors, kCustomLine, file.GetString(kColors, kCustomLine),
                [&](const std::string& text) {
                    settings.customLineColour = ParseColour(text);
                    return settings.customLineColour.has_value();
                });
    reader.Read(kHotkeys, kShowHide, file.GetString(kHotkeys, kShowHide),
                [&](const std::string& key) { return settings.showHideHotkey = key, true; });
    reader.Read(kWindow, kAllWorkspaces, file.GetBool(kWindow, kAllWorkspaces),
                [&](bool all) { return settings.allWorkspaces = all, true; });
    reader.Read(kWindow, kLocked, file.GetBool(kWindow, kLocked),
                [&](bool locked) { return settings.locked = locked, true; });
    reader.Read(kHotkeys, kLock, file.GetString(kHotkeys, kLock),
                [&](const std::string& key) { return settings.lockHotkey = key, true; });
    // A number from 1 to 4, or "auto"; the program never writes over what
    // the user wrote, so a value it does not take stays in the file too.
    const auto scale = file.GetNumber(kDisplay, kScale);
    const auto scaleText = file.GetString(kDisplay, kScale);
    reader.Read(kDisplay, kScale, std::optional<bool>(scale.has_value() || scaleText.has_value()),
                [&](bool) {
                    if (scale && *scale >= kMinScale && *scale <= kMaxScale) {
                        settings.displayScale = *scale;
                        return true;
                    }
                    if (scaleText == kAutoScale) {
                        settings.displayScale.reset();
                        return true;
                    }
                    return false;
                });
    return std::move(reader).Notes();
}

void WriteExtensionSettings(const ExtensionSettings& settings, ExtensionFile& file) {
    // A setting still at its default where the file holds text this version
    // did not understand keeps that text: the user's, until the setting is
    // changed from the program.
    const ExtensionSettings defaults;
    const auto keep = [&](std::string_view table, std::string_view key, bool understood,
                          bool atDefault) {
        return atDefault && NotUnderstood(file, table, key, understood);
    };
    const auto turn = file.GetString(kGuides, kSpiralTurn);
    if (!keep(kGuides, kSpiralTurn, turn == kClockwise || turn == kCounterClockwise,
              settings.spiralsCounterClockwise == defaults.spiralsCounterClockwise)) {
        file.SetString(kGuides, kSpiralTurn,
                       settings.spiralsCounterClockwise ? kCounterClockwise : kClockwise);
    }
    if (!keep(kColors, kContrastOutline, file.GetBool(kColors, kContrastOutline).has_value(),
              settings.contrastOutline == defaults.contrastOutline)) {
        file.SetBool(kColors, kContrastOutline, settings.contrastOutline);
    }
    const auto custom = file.GetString(kColors, kCustomLine);
    if (settings.customLineColour) {
        file.SetString(kColors, kCustomLine, ColourText(*settings.customLineColour));
    } else if (!keep(kColors, kCustomLine, custom && ParseColour(*custom), true)) {
        file.Remove(kColors, kCustomLine);
    }
    if (!keep(kHotkeys, kShowHide, file.GetString(kHotkeys, kShowHide).has_value(),
              settings.showHideHotkey == defaults.showHideHotkey)) {
        file.SetString(kHotkeys, kShowHide, settings.showHideHotkey);
    }
    if (!keep(kWindow, kAllWorkspaces, file.GetBool(kWindow, kAllWorkspaces).has_value(),
              settings.allWorkspaces == defaults.allWorkspaces)) {
        file.SetBool(kWindow, kAllWorkspaces, settings.allWorkspaces);
    }
    if (!keep(kWindow, kLocked, file.GetBool(kWindow, kLocked).has_value(),
              settings.locked == defaults.locked)) {
        file.SetBool(kWindow, kLocked, settings.locked);
    }
    if (!keep(kHotkeys, kLock, file.GetString(kHotkeys, kLock).has_value(),
              settings.lockHotkey == defaults.lockHotkey)) {
        file.SetString(kHotkeys, kLock, settings.lockHotkey);
    }
    // Set by the user only: written once, as "auto", so that it can be found.
    if (!file.Has(kDisplay, kScale) && !file.HoldsOtherThanTable(kDisplay)) {
        file.SetString(kDisplay, kScale, kAutoScale);
    }
}
