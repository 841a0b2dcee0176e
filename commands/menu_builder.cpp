/*
 * Turns the static menu tables into CMenu objects and sets their marks, keys and captions.
 * BuildMenus walks the tables in order, appending the entries of a menu and then marking it from
 * the command groups that belong to it. The other functions work on menus that are already built:
 * they look up a group by one of its identifiers and use its menu and numbering. Marks whose state
 * is not reachable through a group's stored function, such as On Top and the extension settings,
 * are set by functions of their own.
 */
#include "commands/menu_builder.h"

#include "settings/value_tables.h"

#include <algorithm>
#include <cstdio>

namespace {

// Starts the menu afresh before appending. A Popup entry takes in another menu of the set, which
// must therefore have been built earlier.
void AppendEntries(const MenuTable& table, const MenuSet& menus) {
    CMenu& menu = menus[table.menu];
    menu.CreatePopupMenu();
    for (const MenuEntry& e : table.entries) {
        switch (e.kind) {
            case EntryKind::Command:
                menu.AppendMenu(kMfString, e.id, e.caption);
                break;
            case EntryKind::Separator:
                menu.AppendSeparator();
                break;
            case EntryKind::Popup:
                menu.AppendMenu(kMfPopup, menus[e.submenu], e.caption);
                break;
        }
    }
}

// A name shown as a menu caption: "&" marks a mnemonic, "&&" is an "&".
std::string CaptionOf(const std::string& name) {
    // The name "A&B" becomes "A&&B" and is shown as written.
    std::string caption;
    for (const char c : name) {
        caption += c;
        if (c == '&') {
            caption += '&';
        }
    }
    return caption;
}

// Marks only the menu just built. Groups with neither guides nor a stored function and a build
// range, such as the spirals' turn, are passed over.
void MarkInitially(MenuId built, const GridSettings& s, const GuideKindList& kinds,
                   const MenuSet& menus) {
    for (const CommandGroup& g : CommandGroups()) {
        if (g.menu != built) {
            continue;
        }
        if (g.guides) {
            // The kinds from 18 on have items of their own group; every
            // other kind is marked by the original one, as it always was.
            for (int32_t kind : kinds) {
                const GuideKindRow* row = FindGuideKind(kind);
                const bool ownItem = row != nullptr && kind >= kGuideKindCount;
                // Kind 5 goes to the group based at kGuideCommandBase. Kind 18 goes to the group
                // that holds its row's identifier. A number without a row also goes to the
                // original group, even from 18 on.
                if (ownItem ? g.ids.Contains(row->commandId) : g.valueBase == kGuideCommandBase) {
                    menus[built].CheckMenuItem(g.IdOf(kind), kMfChecked);
                }
            }
        } else if (!g.buildRadio.IsEmpty() && g.stored != nullptr) {
            menus[built].CheckMenuRadioItem(g.buildRadio.first, g.buildRadio.last,
                                            g.IdOf(g.stored(s)));
        }
    }
}

}  // namespace

// Relies on the table order: a submenu's table must stand before the table of the menu that holds
// it.
void BuildMenus(const MenuSet& menus, const GridSettings& settings, const GuideKindList& kinds) {
    // Each menu is complete with its marks before a later one takes it in.
    for (const MenuTable& table : MenuTables()) {
        AppendEntries(table, menus);
        MarkInitially(table.menu, settings, kinds, menus);
    }
}

void PrepareCustomAspectItem(const GridSettings& settings, const MenuSet& menus) {
    const CommandGroup& aspect = GroupOf(kAspectCommands);
    const uint32_t custom = aspect.IdOf(kCustomAspectIndex);
    char text[64];
    // Three decimals: a ratio of 1.5 is shown as "1.500". snprintf cuts longer text to the buffer.
    std::snprintf(text, sizeof text, "%.3f", settings.customAspect);
    CMenu& menu = menus[aspect.menu];
    menu.ModifyMenu(custom, text);
    if (settings.aspectIndex == kCustomAspectIndex) {
        menu.CheckMenuRadioItem(aspect.ids.first, aspect.ids.last, custom);
    }
}

// The On Top group has no stored function, so MarkInitially leaves this item alone.
void MarkOnTop(const GridSettings& settings, const MenuSet& menus) {
    const CommandGroup& onTop = GroupOf(kOnTopCommand);
    menus[onTop.menu].CheckMenuItem(onTop.ids.first, settings.onTop ? kMfChecked : kMfUnchecked);
}

// None of these four groups has a stored function, so BuildMenus does not mark them. Call this
// after it, when the items exist.
void MarkExtensionItems(const ExtensionSettings& extension, const MenuSet& menus) {
    const CommandGroup& turn = GroupOf(kSpiralTurnCommands);
    menus[turn.menu].CheckMenuRadioItem(turn.commandRadio.first, turn.commandRadio.last,
                                        turn.IdOf(extension.spiralsCounterClockwise ? 1 : 0));
    const CommandGroup& outline = GroupOf(kContrastOutlineCommand);
    menus[outline.menu].CheckMenuItem(outline.ids.first,
                                      extension.contrastOutline ? kMfChecked : kMfUnchecked);
    const CommandGroup& custom = GroupOf(kCustomColourCommand);
    menus[custom.menu].CheckMenuItem(custom.ids.first,
                                     extension.customLineColour ? kMfChecked : kMfUnchecked);
    const CommandGroup& lock = GroupOf(kLockCommand);
    menus[lock.menu].CheckMenuItem(lock.ids.first, extension.locked ? kMfChecked : kMfUnchecked);
}

// Fit's third item, IdOf(2), gets no key.
void MarkKeys(const ExtensionSettings& extension, const MenuSet& menus) {
    const CommandGroup& fit = GroupOf(kFitCommands);
    menus[fit.menu].SetKeys(fit.IdOf(0), "F");
    menus[fit.menu].SetKeys(fit.IdOf(1), "Shift+F");
    const CommandGroup& lock = GroupOf(kLockCommand);
    menus[lock.menu].SetKeys(lock.ids.first, extension.lockHotkey);
}

void BuildPresetsMenu(const MenuSet& menus, CMenu& deleteMenu,
                      const std::vector<std::string>& names) {
    // Only the Presets table is appended again, which clears away the items of the previous list;
    // the other menus keep theirs.
    for (const MenuTable& table : MenuTables()) {
        if (table.menu == MenuId::Presets) {
            AppendEntries(table, menus);
        }
    }
    // Created even without names, but then not attached, so the Presets menu shows no empty Delete
    // submenu.
    deleteMenu.CreatePopupMenu();
    if (names.empty()) {
        return;
    }
    CMenu& menu = menus[MenuId::Presets];
    const CommandGroup& apply = GroupOf(kApplyPresetCommands);
    const CommandGroup& remove = GroupOf(kDeletePresetCommands);
    menu.AppendSeparator();
    // The two identifier ranges hold kMaxPresetItems each; an item beyond that would fall outside
    // its group and no longer be recognised as a preset.
    const size_t listed = std::min(names.size(), static_cast<size_t>(kMaxPresetItems));
    for (size_t i = 0; i < listed; ++i) {
        const auto index = static_cast<int32_t>(i);
        menu.AppendMenu(kMfString, apply.IdOf(index), CaptionOf(names[i]));
        // The first nine presets get Ctrl+1 to Ctrl+9: index 0 shows Ctrl+1, index 8 Ctrl+9.
        if (i < 9) {
            menu.SetKeys(apply.IdOf(index), "Ctrl+" + std::to_string(i + 1));
        }
        // Same index as the apply item, so either command leads back to the same place in names.
        // The menu must be built again when that list changes.
        deleteMenu.AppendMenu(kMfString, remove.IdOf(index), CaptionOf(names[i]));
    }
    menu.AppendSeparator();
    menu.AppendMenu(kMfPopup, deleteMenu, "Delete");
}

void BuildTrayMenu(CMenu& tray, const CMenu& popup, const std::string& showHideKey) {
    tray.CreatePopupMenu();
    // The overlay's menu with the tray's own items before its last one,
    // Close, which stays last and is the only way out.
    const size_t beforeClose = popup.Items().empty() ? 0 : popup.Items().size() - 1;
    // With the 21 entries of the popup table this takes the first 20 and leaves Close, at index
    // 20, for the end.
    tray.AppendItemsOf(popup, 0, beforeClose);
    for (const MenuEntry& e : TrayEntries()) {
        if (e.kind == EntryKind::Separator) {
            tray.AppendSeparator();
        } else {
            tray.AppendMenu(kMfString, e.id, e.caption);
            // Every tray item that is not a separator gets this key, which fits while Show/Hide is
            // the only one.
            tray.SetKeys(e.id, showHideKey);
        }
    }
    tray.AppendItemsOf(popup, beforeClose, 1);
}
