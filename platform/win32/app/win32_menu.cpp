/*
 * Builds a Windows popup menu from the menu model, item by item in the model's order, calling
 * itself for each submenu.
 */
#include "platform/win32/app/win32_menu.h"

#include <string>

#include "platform/win32/os/wide_text.h"

// Destroying the returned menu also destroys the submenus attached to it, so the caller frees only
// the outermost one. A Popup item must have a submenu, as the pointer is followed unchecked.
HMENU BuildNativeMenu(const CMenu& menu) {
    const HMENU native = CreatePopupMenu();
    UINT position = 0;
    for (const MenuItem& item : menu.Items()) {
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        // After a tab, the key, which Windows shows apart, on the right.
        std::wstring text =
            WideOfUtf8(item.keys.empty() ? item.text : item.text + "\t" + item.keys);
        // fMask names the fields Windows reads, so each kind must list those it fills in. The text
        // buffer has to live until InsertMenuItemW has copied it.
        switch (item.kind) {
            case MenuItemKind::Separator:
                info.fMask = MIIM_FTYPE;
                info.fType = MFT_SEPARATOR;
                break;
            case MenuItemKind::Popup:
                info.fMask = MIIM_STRING | MIIM_SUBMENU;
                info.hSubMenu = BuildNativeMenu(*item.submenu);
                info.dwTypeData = text.data();
                break;
            case MenuItemKind::Command:
                info.fMask = MIIM_STRING | MIIM_ID | MIIM_STATE | MIIM_FTYPE;
                info.fType = item.radio ? MFT_RADIOCHECK : MFT_STRING;
                info.fState = (item.checked ? MFS_CHECKED : MFS_UNCHECKED) |
                              (item.enabled ? MFS_ENABLED : MFS_GRAYED);
                info.wID = item.id;
                info.dwTypeData = text.data();
                break;
        }
        InsertMenuItemW(native, position++, TRUE, &info);
    }
    return native;
}
