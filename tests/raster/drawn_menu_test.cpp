#include "platform/raster/drawn_menu.h"

#include <gtest/gtest.h>

namespace {

// Open, a separator, Greyed (disabled), Sub > (One, Two (radio, checked)),
// Check (checked), Close.
struct Fixture {
    CMenu sub;
    CMenu root;
    Fixture() {
        sub.CreatePopupMenu();
        sub.AppendMenu(kMfString, 11, "One");
        sub.AppendMenu(kMfString, 12, "Two");
        sub.CheckMenuRadioItem(11, 12, 12);
        root.CreatePopupMenu();
        root.AppendMenu(kMfString, 1, "&Open");
        root.AppendSeparator();
        root.AppendMenu(kMfString, 2, "Greyed");
        root.EnableMenuItems(2, 2, false);
        root.AppendMenu(kMfPopup, sub, "Sub");
        root.AppendMenu(kMfString, 3, "Check");
        root.CheckMenuItem(3, kMfChecked);
        root.AppendMenu(kMfString, 4, "Close");
        root.SetKeys(4, "Alt+F4");
    }
};

Point CentreOf(const DrawnMenu& m, size_t panel, size_t row) {
    return m.Panels()[panel].rows[row].Centre();
}

}  // namespace

TEST(DrawnMenu, KeysWalkTheRowsThatCanBeChosenAndOpenAndCloseSubmenus) {
    Fixture f;
    DrawnMenu m(f.root);
    using K = DrawnMenu::MenuKey;
    // Down from nothing: Open; again: over the separator and the greyed row.
    m.Key(K::Down);
    EXPECT_EQ(m.Panels()[0].hover, 0);
    m.Key(K::Down);
    EXPECT_EQ(m.Panels()[0].hover, 3);
    // Right opens Sub with its first row hovered; Enter there chooses it.
    EXPECT_TRUE(m.Key(K::Right).changed);
    ASSERT_EQ(m.Panels().size(), 2u);
    EXPECT_EQ(m.Panels()[1].menu, &f.sub);
    EXPECT_EQ(m.Panels()[1].hover, 0);
    // Left closes it; Up goes to Open, and wraps from there to Close.
    m.Key(K::Left);
    EXPECT_EQ(m.Panels().size(), 1u);
    m.Key(K::Up);
    EXPECT_EQ(m.Panels()[0].hover, 0);
    m.Key(K::Up);
    EXPECT_EQ(m.Panels()[0].hover, 5);
    const DrawnMenu::Outcome chosen = m.Key(K::Enter);
    EXPECT_TRUE(chosen.ended);
    EXPECT_EQ(chosen.chosen, 4u);
    // Escape closes the submenu first, then dismisses the menu.
    DrawnMenu n(f.root);
    n.Key(K::Down);
    n.Key(K::Down);
    n.Key(K::Enter);
    ASSERT_EQ(n.Panels().size(), 2u);
    EXPECT_FALSE(n.Key(K::Escape).ended);
    const DrawnMenu::Outcome dismissed = n.Key(K::Escape);
    EXPECT_TRUE(dismissed.ended);
    EXPECT_EQ(dismissed.chosen, 0u);
}

TEST(DrawnMenu, ThePointerOpensSubmenusAndAClickChoosesOnlyWhatCanBeChosen) {
    Fixture f;
    DrawnMenu m(f.root);
    // Over Sub: its panel opens; over the separator, it stays open.
    EXPECT_TRUE(m.PointerAt(0, CentreOf(m, 0, 3)).changed);
    ASSERT_EQ(m.Panels().size(), 2u);
    m.PointerAt(0, CentreOf(m, 0, 1));
    EXPECT_EQ(m.Panels().size(), 2u);
    // A click on Two in the submenu chooses it.
    const DrawnMenu::Outcome two = m.Click(1, CentreOf(m, 1, 1));
    EXPECT_TRUE(two.ended);
    EXPECT_EQ(two.chosen, 12u);
    // Clicks on the greyed row, the separator and Sub choose nothing; over
    // Check the submenu closes.
    DrawnMenu n(f.root);
    for (const size_t row : {2u, 1u, 3u}) {
        EXPECT_FALSE(n.Click(0, CentreOf(n, 0, row)).ended) << row;
    }
    n.PointerAt(0, CentreOf(n, 0, 4));
    EXPECT_EQ(n.Panels().size(), 1u);
    EXPECT_EQ(n.Click(0, CentreOf(n, 0, 0)).chosen, 1u);
}

TEST(DrawnMenu, PaintsTheHoveredRowTheMarksAndTheCaptionsWithoutMnemonics) {
    EXPECT_EQ(DrawnMenu::Shown("&Open"), "Open");
    EXPECT_EQ(DrawnMenu::Shown("Salt && Pepper"), "Salt & Pepper");
    EXPECT_EQ(DrawnMenu::Shown("end&"), "end");

    Fixture f;
    DrawnMenu m(f.root);
    m.PointerAt(0, CentreOf(m, 0, 0));
    RasterSurface s(1, 1);
    m.Paint(0, s);
    const DrawnMenu::Panel& p = m.Panels()[0];
    ASSERT_EQ(s.Width(), p.width);
    ASSERT_EQ(s.Height(), p.height);
    // The hovered row's background is the highlight; a row's is not.
    const Colorref hover = 0x00D77800;
    EXPECT_EQ(s.GetPixel(p.rows[0].left + 2, p.rows[0].top + 1), hover);
    EXPECT_NE(s.GetPixel(p.rows[4].left + 2, p.rows[4].top + 1), hover);
    // The checked row has ink in its gutter; the unchecked Close has none.
    const auto inkInGutter = [&](size_t row) {
        const Rect& r = p.rows[row];
        for (int32_t y = r.top; y < r.bottom; ++y) {
            for (int32_t x = r.left + 2; x < r.left + 24; ++x) {
                if (s.GetPixel(x, y) == 0) {
                    return true;
                }
            }
        }
        return false;
    };
    EXPECT_TRUE(inkInGutter(4));
    EXPECT_FALSE(inkInGutter(5));
    // Text in the greyed row is grey, none of it black.
    bool grey = false;
    for (int32_t y = p.rows[2].top; y < p.rows[2].bottom; ++y) {
        for (int32_t x = p.rows[2].left; x < p.rows[2].right; ++x) {
            EXPECT_NE(s.GetPixel(x, y), 0u);
            grey = grey || s.GetPixel(x, y) == 0x006D6D6D;
        }
    }
    EXPECT_TRUE(grey);
}
