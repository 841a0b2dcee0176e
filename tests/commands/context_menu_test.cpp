/*
 * Checks the menus as the dialog builds them from the settings, the hotkey file and the stored
 * presets: which items are marked, their captions and order, and the keys shown beside them. Two
 * helpers reduce a menu to a plain list, one walking into submenus for marks and one staying on a
 * single level for captions. The last test uses the menu class without a dialog and fixes the
 * rules for marks that the dialog's radio groups depend on.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "commands/menu_tables.h"
#include "support/user.h"

namespace {

// Walks depth first, so a submenu's marks appear where the submenu stands in its parent. The
// result follows the order of the items, not the order in which they were marked.
std::vector<uint32_t> CheckedIds(const CMenu& menu) {
    std::vector<uint32_t> ids;
    for (const MenuItem& item : menu.Items()) {
        if (item.kind == MenuItemKind::Command && item.checked) {
            ids.push_back(item.id);
        }
        if (item.kind == MenuItemKind::Popup) {
            const auto sub = CheckedIds(*item.submenu);
            ids.insert(ids.end(), sub.begin(), sub.end());
        }
    }
    return ids;
}

// Gives one entry for each item of this level, separators included and a submenu by its caption
// alone, so the size of the result is the menu's item count.
std::vector<std::string> Texts(const CMenu& menu) {
    std::vector<std::string> texts;
    for (const MenuItem& item : menu.Items()) {
        texts.push_back(item.kind == MenuItemKind::Separator ? "-" : item.text);
    }
    return texts;
}

}  // namespace

// A setting whose value has no item leaves its group without a mark and must not mark a neighbour.
// Grid choice 5 shows this: the grid menu's one mark is 701, which comes from the grid style
// submenu inside it.
TEST(ContextMenu, InitialMarksFollowTheSettings) {
    GridSettings s = DefaultRecord();
    s.ratioMultiply = false;
    s.borderOutside = false;
    s.gridStyle = 1;
    s.gridChoice = 5;  // no item
    s.zeroPoint = 2;
    s.ratioIndex = 3;  // no item
    s.transparency = 3;
    s.colorScheme = 10;  // no item
    s.aspectIndex = 19;
    User u(Rect{100, 100, 530, 430}, s, {12, 0, 3});
    const CPlenwickDlg& d = *u.dlg;
    // 713: the spirals' turn of the extension file, clockwise when it holds none.
    EXPECT_EQ(CheckedIds(d.linesMenu), (std::vector<uint32_t>{694, 713, 552, 540, 543}));
    EXPECT_EQ(CheckedIds(d.gridMenu), std::vector<uint32_t>{701});
    EXPECT_EQ(CheckedIds(d.borderMenu), std::vector<uint32_t>{691});
    EXPECT_EQ(CheckedIds(d.zeroPointMenu), std::vector<uint32_t>{622});
    EXPECT_TRUE(CheckedIds(d.ratioLinesMenu).empty());
    EXPECT_EQ(CheckedIds(d.transparentMenu), std::vector<uint32_t>{583});
    EXPECT_TRUE(CheckedIds(d.colorMenu).empty());
    EXPECT_EQ(CheckedIds(d.widthHeightMenu), std::vector<uint32_t>{579});
    EXPECT_TRUE(d.helpMenu.FindItem(594) != nullptr);
    EXPECT_FALSE(d.popupMenu.FindItem(510)->checked);
}

TEST(ContextMenu, ItemsInOrder) {
    User u(Rect{100, 100, 530, 430});
    const CPlenwickDlg& d = *u.dlg;
    EXPECT_EQ(
        Texts(d.popupMenu),
        (std::vector<std::string>{"On Top",     "-",           "Lines",        "Grid",
                                  "-",          "Ratio Lines", "Width/Height", "-",
                                  "Zero Point", "-",           "Color",        "Transparent",
                                  "Border",     "-",           "Help",         "Save Picture...",
                                  "Presets",    "Fit",         "Lock",         "-",
                                  "Close"}));
    EXPECT_EQ(Texts(d.fitMenu),
              (std::vector<std::string>{"Window Beneath", "Picture Beneath", "Screen"}));
    EXPECT_EQ(Texts(d.colorMenu),
              (std::vector<std::string>{"Gray", "Yellow", "Orange", "Red", "Green", "Green Yellow",
                                        "Sea", "Aqua", "Fuchsia", "Pink", "-", "Contrast Outline",
                                        "Custom..."}));
    std::vector<uint32_t> colorIds;
    for (const MenuItem& item : d.colorMenu.Items()) {
        // Items stand in an order of their own, so the scheme is read from the identifier: Orange
        // is third but has 538, which is scheme 8.
        if (item.id >= 530 && item.id < 540) {  // the schemes, before the extension's item
            colorIds.push_back(item.id - 530);
        }
    }
    EXPECT_EQ(colorIds, (std::vector<uint32_t>{0, 1, 8, 4, 2, 7, 3, 6, 5, 9}));
    // Captions are compared letter for letter, including the space that ends "1.618 " below, so a
    // change to a caption in the tables has to be made here too.
    EXPECT_EQ(Texts(d.linesMenu)[5], "Cross Dialgonal");
    EXPECT_EQ(Texts(d.linesMenu)[10], "Horisontal Lines");
    EXPECT_EQ(d.widthHeightMenu.FindItem(561)->text, "1.618 ");
    EXPECT_EQ(d.widthHeightMenu.FindItem(579)->text, "x.xxx");
    EXPECT_EQ(Texts(d.gridMenu).size(), 17u);
    // The item points at the dialog's own submenu object and not at a copy, so a mark set through
    // either is seen by both.
    EXPECT_EQ(d.gridMenu.Items()[0].submenu, &d.gridVarMenu);
    EXPECT_EQ(Texts(d.ratioLinesMenu).size(), 18u);
    EXPECT_EQ(Texts(d.widthHeightMenu).size(), 24u);
    EXPECT_EQ(Texts(d.transparentMenu).size(), 9u);
}

// The keys that do what an item does are shown beside it; the captions stay.
TEST(ContextMenu, KeysBesideTheirItems) {
    // Built by hand because the hotkey file and the presets must be on disk before Start makes the
    // menus.
    Overlay o;
    o.Store(o.MainPath(), DefaultRecord(), {}, Rect{100, 100, 530, 430});
    WriteText(o.SettingsFolder() + "/plenwick.toml",
              "[hotkeys]\nlock = \"Super+F9\"\nshow_hide = \"Ctrl+Alt+H\"\n");
    std::filesystem::create_directories(o.SettingsFolder() + "/presets");
    // Written with "b" before "a": the first preset item must still be "a", so the items go by
    // name and not by the order of writing.
    for (const char* name : {"b", "a", "c", "d", "e", "f", "g", "h", "i", "j"}) {
        o.Store(o.SettingsFolder() + "/presets/" + name + ".pwk", DefaultRecord(), {},
                Rect{100, 100, 530, 430});
    }
    CPlenwickDlg& d = o.Start();
    EXPECT_EQ(d.fitMenu.FindItem(kFitCommands)->keys, "F");
    EXPECT_EQ(d.fitMenu.FindItem(kFitCommands + 1)->keys, "Shift+F");
    EXPECT_EQ(d.fitMenu.FindItem(kFitCommands + 2)->keys, "");
    EXPECT_EQ(d.popupMenu.FindItem(kLockCommand)->keys, "Super+F9");
    EXPECT_EQ(d.popupMenu.FindItem(kLockCommand)->text, "Lock");
    EXPECT_EQ(d.presetsMenu.FindItem(kApplyPresetCommands)->text, "a");
    EXPECT_EQ(d.presetsMenu.FindItem(kApplyPresetCommands)->keys, "Ctrl+1");
    // The keys run from Ctrl+1 to Ctrl+9, and offset 8 is the ninth item.
    EXPECT_EQ(d.presetsMenu.FindItem(kApplyPresetCommands + 8)->keys, "Ctrl+9");
    EXPECT_EQ(d.presetsMenu.FindItem(kApplyPresetCommands + 9)->keys, "") << "a tenth has none";
    const CMenu* tray = d.TrayMenu();
    EXPECT_EQ(tray->FindItem(850)->keys, "Ctrl+Alt+H");
    // The tray has a Lock item of its own, which must show the same configured key as the one in
    // the popup menu.
    EXPECT_EQ(tray->FindItem(kLockCommand)->keys, "Super+F9");
}

TEST(MenuModel, RadioRangesStayInTheirMenu) {
    CMenu top;
    CMenu sub;
    // Never attached to the top menu, and its 601 lies inside the range used below, so it shows
    // that a radio call stays within its own menu tree.
    CMenu other;
    sub.CreatePopupMenu();
    sub.AppendMenu(kMfString, 700, "Line");
    sub.AppendMenu(kMfString, 701, "Dot");
    top.CreatePopupMenu();
    top.AppendMenu(kMfPopup, sub, "Var");
    top.AppendMenu(kMfString, 600, "Hide");
    other.CreatePopupMenu();
    other.AppendMenu(kMfString, 601, "Elsewhere");
    other.CheckMenuItem(601, kMfChecked);

    top.CheckMenuRadioItem(600, 620, 600);
    // Called on the top menu although 700 and 701 are in its submenu: the search goes down to the
    // group, and the mark on 600 must survive it.
    top.CheckMenuRadioItem(700, 702, 701);
    EXPECT_TRUE(top.FindItem(600)->checked) << "a range past the group leaves other groups";
    EXPECT_TRUE(top.FindItem(701)->checked);
    EXPECT_TRUE(top.FindItem(701)->radio);
    EXPECT_TRUE(other.FindItem(601)->checked);
    top.CheckMenuRadioItem(590, 610, 605);  // absent: all in range cleared, none set
    EXPECT_FALSE(top.FindItem(600)->checked);
    // An identifier that is nowhere in the menu gives -1.
    EXPECT_EQ(top.CheckMenuItem(999, kMfChecked), -1);

    // Marked first so that the loss of the mark on the text change can be seen.
    top.CheckMenuItem(700, kMfChecked);
    top.ModifyMenu(700, "Lines");
    EXPECT_EQ(top.FindItem(700)->text, "Lines");
    EXPECT_FALSE(top.FindItem(700)->checked) << "the text change clears the mark";
}
