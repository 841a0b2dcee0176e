/*
 * Builds a menu in the CMenu model, turns it into a native one with BuildNativeMenu and reads that
 * back from Windows by position, so the checks see what the system holds and not what the model
 * says.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/win32/app/win32_menu.h"

namespace {

struct NativeItem {
    UINT id;
    UINT type;
    UINT state;
    HMENU submenu;
    std::wstring text;
};

NativeItem ItemAt(HMENU menu, UINT position) {
    wchar_t text[64] = {};
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_ID | MIIM_FTYPE | MIIM_STATE | MIIM_SUBMENU | MIIM_STRING;
    info.dwTypeData = text;
    // One less than the buffer, so its zeroed last element still ends the text.
    info.cch = 63;
    EXPECT_TRUE(GetMenuItemInfoW(menu, position, TRUE, &info));
    return NativeItem{info.wID, info.fType, info.fState, info.hSubMenu, text};
}

}  // namespace

TEST(Win32Menu, ItemsMarksAndSubmenusAsTheModelHoldsThem) {
    CMenu sub;
    sub.CreatePopupMenu();
    sub.AppendMenu(kMfString, 700, "Line");
    sub.AppendMenu(kMfString, 701, "Dot");
    // Marks 701 alone within 700 to 701; its native item must then have both the checked state and
    // the radio type, where 510 has only the first.
    sub.CheckMenuRadioItem(700, 701, 701);
    CMenu top;
    top.CreatePopupMenu();
    top.AppendMenu(kMfString, 510, "On Top");
    top.AppendSeparator();
    top.AppendMenu(kMfPopup, sub, "Grid Var");
    top.CheckMenuItem(510, kMfChecked);

    const HMENU native = BuildNativeMenu(top);
    ASSERT_EQ(GetMenuItemCount(native), 3);
    const NativeItem onTop = ItemAt(native, 0);
    EXPECT_EQ(onTop.id, 510u);
    EXPECT_EQ(onTop.text, L"On Top");
    EXPECT_TRUE(onTop.state & MFS_CHECKED);
    EXPECT_FALSE(onTop.type & MFT_RADIOCHECK);
    EXPECT_TRUE(ItemAt(native, 1).type & MFT_SEPARATOR);
    const NativeItem popup = ItemAt(native, 2);
    ASSERT_NE(popup.submenu, nullptr);
    EXPECT_EQ(popup.text, L"Grid Var");
    const NativeItem line = ItemAt(popup.submenu, 0);
    const NativeItem dot = ItemAt(popup.submenu, 1);
    EXPECT_EQ(line.id, 700u);
    EXPECT_FALSE(line.state & MFS_CHECKED);
    EXPECT_EQ(dot.id, 701u);
    EXPECT_TRUE(dot.state & MFS_CHECKED);
    EXPECT_TRUE(dot.type & MFT_RADIOCHECK);
    // Destroys the submenu too, so popup.submenu needs no call of its own.
    DestroyMenu(native);
}
