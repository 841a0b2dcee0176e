// The overlay's menus as data: the twelve menus and their items in order,
// and the command groups behind the items: which identifiers reach a group,
// what it does, the value each identifier stands for, and which marks move.
// The menu builder, the dispatcher and the tests read these tables; no other
// code names a command identifier.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "host/menu.h"

// The menus, in the order the window declares them.
enum class MenuId : int32_t {
    Popup,
    Grid,
    Lines,
    WidthHeight,
    RatioLines,
    LinesVar,
    GridVar,
    ZeroPoint,
    Border,
    Color,
    Transparent,
    Help,
    Presets,  // its items after "Save As..." are the saved presets
};
inline constexpr int32_t kMenuCount = 13;
// The most presets the Presets menu lists (and Delete offers).
inline constexpr int32_t kMaxPresetItems = 49;

// The menu objects a window owns, reached by MenuId.
struct MenuSet {
    std::array<CMenu*, kMenuCount> menus{};
    CMenu& operator[](MenuId id) const { return *menus[static_cast<size_t>(id)]; }
};

enum class EntryKind { Command, Separator, Popup };

struct MenuEntry {
    EntryKind kind;
    uint32_t id;          // command items
    const char* caption;  // command and popup items
    MenuId submenu;       // popup items
};

struct MenuTable {
    MenuId menu;
    std::span<const MenuEntry> entries;
};

// The menus in the order they are built: every submenu before its parent,
// the top-level menu last.
std::span<const MenuTable> MenuTables();

// The items the tray icon's menu adds after the overlay's own menu.
std::span<const MenuEntry> TrayEntries();

// What a group of commands does.
enum class CommandAction {
    ToggleOnTop,
    Close,
    ColorScheme,
    ToggleGuide,
    HideAllGuides,
    AspectIndex,
    Transparency,
    HelpPage,
    ProductPage,
    ContactPage,
    About,
    GridChoice,
    ZeroPoint,
    RatioIndex,
    BorderOutside,
    RatioMultiply,
    GridStyle,
    SpiralTurn,  // kept in the extension file
    SavePicture,
    ContrastOutline,  // kept in the extension file
    CustomColour,     // kept in the extension file
    SavePreset,       // asks for a name, then stores the settings under it
    ApplyPreset,      // the value is the preset's place in the list
    DeletePreset,     // the value is the preset's place in the list
    ShowHide,         // the tray menu's own items
    Quit,
};

struct IdRange {
    uint32_t first = 0;
    uint32_t last = 0;  // included
    bool Contains(uint32_t id) const { return id >= first && id <= last; }
};

struct CommandGroup {
    IdRange ids;  // the identifiers that reach this group
    CommandAction action;
    MenuId menu;  // the menu whose marks the group moves
    // The identifier of value 0: an identifier stands for id - valueBase,
    // and a value is marked at valueBase + value.
    uint32_t valueBase;
    // Yes/no groups: the identifier meaning yes, and the one marked for no
    // (0 for groups that store a number).
    uint32_t yesId;
    uint32_t noId;
    IdRange buildRadio;    // radio range of the initial mark (empty: none)
    IdRange commandRadio;  // radio range of a choice (empty: none)

    // The stored value an identifier of this group stands for.
    int32_t ValueOf(uint32_t id) const {
        return yesId != 0 ? (id == yesId ? 1 : 0) : static_cast<int32_t>(id - valueBase);
    }
    // The identifier whose item shows a stored value.
    uint32_t IdOf(int32_t value) const {
        if (noId != 0) {
            return value != 0 ? yesId : noId;
        }
        return valueBase + static_cast<uint32_t>(value);
    }
};

std::span<const CommandGroup> CommandGroups();
// The group an identifier reaches, or nullptr when it reaches none.
const CommandGroup* FindCommandGroup(uint32_t id);
// The group of an action (each action has one).
const CommandGroup& GroupOf(CommandAction action);
