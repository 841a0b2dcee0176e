// The overlay's menus as data: the menus and their items in order, and the
// command groups behind the items: which identifiers reach a group, what it
// does, the value each identifier stands for, and which marks move. The
// menu builder, the dispatcher and the tests read these tables; no other
// code names a command identifier.
//
// Identifiers come in blocks: 510 to 702 the original menu's; 713 to 719
// the Lines Var additions; 720 to 729 the main menu's; 730 to 739 Color's;
// 740 to 849 the presets (Save As..., 49 to apply, 49 to delete); 850 to
// 859 the tray menu's; 860 to 869 the main menu's later items; 870 to 879
// Fit's; 1000 + kind the guide kinds from 18 on (guide_kinds.h).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "host/menu.h"
#include "settings/extension_settings.h"
#include "settings/grid_settings.h"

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
    Fit,
};
inline constexpr int32_t kMenuCount = 14;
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

// The items the tray icon's menu adds to the overlay's own menu, before its
// last item, Close.
std::span<const MenuEntry> TrayEntries();

// The state commands change.
struct CommandState {
    GridSettings& settings;
    GuideKindList& guideKinds;
    const MenuSet& menus;
    // The extension file's settings; commands that change them do nothing
    // without.
    ExtensionSettings* extension = nullptr;
};

// What the window does after a command: what only the window can do
// (repaint, re-fit, re-layer, open a page, ask the user).
struct CommandOutcome {
    enum Kind {
        Nothing,          // also for identifiers that reach no group
        Repaint,          // what is shown changed
        ColorsChanged,    // take the colours of settings.colorScheme, then repaint
        Refit,            // re-fit the frame to settings.aspectRatio (step 0)
        TopmostChanged,   // carry settings.onTop to the window
        LayeringChanged,  // carry settings.transparency to the window
        OpenWebPage,      // open `url`
        ShowAbout,
        Close,
        ExtensionChanged,  // store the extension file, then repaint
        SavePicture,       // ask where, then write the picture as a PNG
        ChooseColour,      // ask for the line colour in the platform's chooser
        SavePreset,        // ask for a name, then store the settings under it
        ApplyPreset,       // apply preset number `value` of the list
        DeletePreset,      // delete preset number `value` of the list
        ShowHide,          // hide the overlay, or show it again
        ToggleLock,        // lock the overlay (every click passes), or unlock it
        Fit,               // fit the frame to what is beneath: FitTarget `value`
    };
    Kind kind = Nothing;
    std::string url;
    int32_t value = 0;  // the value the chosen identifier stands for
};

struct IdRange {
    uint32_t first = 1;
    uint32_t last = 0;  // included; last < first: none
    bool Contains(uint32_t id) const { return id >= first && id <= last; }
    bool IsEmpty() const { return last < first; }
};

struct CommandGroup;
// What a choice of the group does to the state, and what the window then
// does.
using CommandHandler = CommandOutcome (*)(const CommandGroup& group, uint32_t id,
                                          CommandState& state);

// One row per group of commands: the identifiers that reach it, the menu
// whose marks it moves, what the identifiers stand for, and what a choice
// does: a handler that changes the state, or an outcome passed on to the
// window as it is.
struct CommandGroup {
    IdRange ids = {};
    MenuId menu = MenuId::Popup;
    // The identifier of value 0: an identifier stands for id - valueBase,
    // and a value is marked at valueBase + value.
    uint32_t valueBase = 0;
    // Yes/no groups: the identifier meaning yes, and the one marked for no
    // (0 for groups that store a number).
    uint32_t yesId = 0;
    uint32_t noId = 0;
    IdRange buildRadio = {};    // radio range of the initial mark (empty: none)
    IdRange commandRadio = {};  // radio range of a choice (empty: none)
    CommandHandler handler = nullptr;
    CommandOutcome::Kind outcome = CommandOutcome::Nothing;  // without a handler
    // The stored value the initial radio mark shows.
    int32_t (*stored)(const GridSettings& settings) = nullptr;
    // The guide kinds' items: marked from the guide list, cleared by "Hide all".
    bool guides = false;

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

// Identifiers the window's code names: the first of their groups.
inline constexpr uint32_t kOnTopCommand = 510;
inline constexpr uint32_t kAspectCommands = 560;
inline constexpr uint32_t kSpiralTurnCommands = 713;
inline constexpr uint32_t kContrastOutlineCommand = 730;
inline constexpr uint32_t kCustomColourCommand = 731;
inline constexpr uint32_t kApplyPresetCommands = 741;
inline constexpr uint32_t kDeletePresetCommands = 800;
inline constexpr uint32_t kLockCommand = 860;
inline constexpr uint32_t kFitCommands = 870;

// What Fit fits the frame's guides to: the values of its items.
enum class FitTarget : int32_t {
    WindowBeneath,   // the content area of the window beneath the frame
    PictureBeneath,  // the picture shown there
    Screen,          // the work area of the frame's screen, the band on it
};

std::span<const CommandGroup> CommandGroups();
// The group an identifier reaches, or nullptr when it reaches none.
const CommandGroup* FindCommandGroup(uint32_t id);
// The group of one of the named identifiers above.
const CommandGroup& GroupOf(uint32_t id);
