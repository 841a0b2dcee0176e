// Builds the menus from the menu tables and sets their initial marks
// from the settings and the guide list.
#pragma once

#include <string>
#include <vector>

#include "settings/extension_settings.h"

#include "commands/menu_tables.h"
#include "settings/grid_settings.h"

void BuildMenus(const MenuSet& menus, const GridSettings& settings, const GuideKindList& kinds);

// Before each showing: the custom width/height item takes the custom ratio
// as its caption and, while it is the chosen ratio, its mark back.
void PrepareCustomAspectItem(const GridSettings& settings, const MenuSet& menus);

// The "On Top" item's mark, as the window setup sets it.
void MarkOnTop(const GridSettings& settings, const MenuSet& menus);

// Marks the items of the extension file's settings.
void MarkExtensionItems(const ExtensionSettings& extension, const MenuSet& menus);
// Shows beside their items the keys that do the same: F and Shift+F for
// Fit's first two, the lock key the extension file sets for Lock.
void MarkKeys(const ExtensionSettings& extension, const MenuSet& menus);

// The Presets menu afresh: "Save As...", then one item per name (at most
// kMaxPresetItems) and a Delete submenu of the same names.
void BuildPresetsMenu(const MenuSet& menus, CMenu& deleteMenu,
                      const std::vector<std::string>& names);

// The tray icon's menu: the overlay's own menu as it stands, then the
// tray's items, Show/Hide with its key beside it.
void BuildTrayMenu(CMenu& tray, const CMenu& popup, const std::string& showHideKey = {});
