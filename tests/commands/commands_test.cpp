/*
 * Sends menu commands to a running dialog and checks the settings, menu marks, window, host state
 * and repaints that follow. Most identifiers are a group's base plus a value, so 566 means aspect
 * index 6 and 612 means grid choice 12. Paint counts are read just before the command under test,
 * so a difference belongs to that command alone. The last two tests tie the live state to the
 * stored one: the file changes on Close, and a choice must look as it would after a fresh start.
 */
#include <gtest/gtest.h>

#include "render/picture.h"
#include "support/user.h"

// A guide kind is the command less 540: 552, 540 and 543 give 12, 0 and 3. Switching a kind off
// closes the gap and leaves the others in order; switching it on again appends it at the end, so 0
// moves from the middle to the last place.
TEST(Commands, GuideToggleKeepsOrder) {
    User u(Rect{100, 100, 530, 430});
    for (const uint32_t id : {552u, 540u, 543u}) {
        u.Choose(id);
    }
    EXPECT_EQ(u.dlg->guideKinds, (GuideKindList{12, 0, 3}));
    u.Choose(540);
    EXPECT_EQ(u.dlg->guideKinds, (GuideKindList{12, 3}));
    EXPECT_FALSE(u.dlg->linesMenu.FindItem(540)->checked);
    u.Choose(540);
    EXPECT_EQ(u.dlg->guideKinds, (GuideKindList{12, 3, 0}));
    EXPECT_TRUE(u.dlg->linesMenu.FindItem(540)->checked);
    const int32_t paints = u.o.host.PaintCount();
    u.Choose(555);  // no item carries it; the rule still holds
    EXPECT_EQ(u.dlg->guideKinds, (GuideKindList{12, 3, 0, 15}));
    EXPECT_EQ(u.o.host.PaintCount(), paints + 1);
}

// A stored list may name a kind twice. One toggle has to remove both entries, because a 5 left
// behind would still be drawn while its item had lost its mark.
TEST(Commands, DoubledKindRemovedAtOnceAndHideAll) {
    User u(Rect{100, 100, 530, 430}, DefaultRecord(), {5, 2, 5});
    EXPECT_TRUE(u.dlg->linesMenu.FindItem(545)->checked);
    u.Choose(545);
    EXPECT_EQ(u.dlg->guideKinds, GuideKindList{2});
    EXPECT_FALSE(u.dlg->linesMenu.FindItem(545)->checked);

    u.Choose(559);
    EXPECT_TRUE(u.dlg->guideKinds.empty());
    const int32_t paints = u.o.host.PaintCount();
    u.Choose(559);  // on an empty list
    EXPECT_EQ(u.o.host.PaintCount(), paints + 1);
    for (uint32_t id = 540; id <= 557; ++id) {
        // Some identifiers in this range, such as 555, have no item, so the lookup can give null.
        if (const MenuItem* item = u.dlg->linesMenu.FindItem(id)) {
            EXPECT_FALSE(item->checked) << id;
        }
    }
}

// The window is 30 larger than the frame each way, so 430 x 330 holds a 400 x 300 frame. For 3:2
// the height of 300 stays and the width becomes 300 * 1.5 = 450. For 1:2 the 300 becomes the width
// and the height is 300 / 0.5 = 600.
TEST(Commands, WidthHeightRefits) {
    const struct {
        const char* name;
        Rect window;
        uint32_t command;
        int32_t fw, fh;
    } cases[] = {
        {"3:2 on 400 x 300", {100, 100, 530, 430}, 566, 450, 300},
        {"1:2 on 400 x 300", {100, 100, 530, 430}, 571, 300, 600},
        {"2:1 on 150 x 120", {100, 100, 280, 250}, 564, 200, 100},
        {"nothing on 100 x 300", {100, 100, 230, 430}, 566, 100, 300},
    };
    for (const auto& c : cases) {
        User u(c.window);
        const int32_t paints = u.o.host.PaintCount();
        u.Choose(c.command);
        EXPECT_EQ(u.Frame().Width(), c.fw) << c.name;
        EXPECT_EQ(u.Frame().Height(), c.fh) << c.name;
        EXPECT_TRUE(u.dlg->settings.aspectLocked) << c.name;
        EXPECT_EQ(u.dlg->settings.aspectIndex, static_cast<int32_t>(c.command - 560)) << c.name;
        EXPECT_TRUE(u.dlg->widthHeightMenu.FindItem(c.command)->checked) << c.name;
        // Only the 100 x 300 frame is left as it is, and then there is no repaint, though the
        // lock, the index and the mark are still set.
        EXPECT_EQ(u.o.host.PaintCount(), paints + (c.fw == 100 ? 0 : 1)) << c.name;
        EXPECT_EQ(u.Window().bottom, c.window.bottom) << c.name << ": bottom-left kept";
    }
}

TEST(Commands, RatioLinesFollowingAndFreeSize) {
    User u(Rect{100, 100, 530, 430});
    // 300 * 1.618 is 485.4, which gives the width of 485. With ratio 2 below it becomes 300 * 2 =
    // 600.
    u.Choose(578);  // follows the golden ratio lines
    EXPECT_EQ(u.Frame().Width(), 485);
    EXPECT_EQ(u.Frame().Height(), 300);
    u.Choose(644);  // ratio lines 2
    EXPECT_EQ(u.dlg->settings.ratioValue, 2.0);
    EXPECT_EQ(u.Frame().Width(), 600) << "the frame follows the ratio lines";
    u.Choose(560);  // Free Size
    EXPECT_FALSE(u.dlg->settings.aspectLocked);
    // Free Size drops the lock but keeps the last ratio value, so the aspect ratio stays at 2.0
    // when the ratio lines go to 3.
    EXPECT_EQ(u.dlg->settings.aspectRatio, 2.0);
    u.Choose(645);  // ratio lines 3 no longer moves the frame
    EXPECT_EQ(u.Frame().Width(), 600);
    EXPECT_EQ(u.dlg->settings.ratioValue, 3.0);

    // Choosing the current Free Size or ratio item again is free of effects, unlike the grid size,
    // which repaints each time it is chosen.
    const int32_t paints = u.o.host.PaintCount();
    const Rect before = u.Window();
    u.Choose(560);  // the current item again
    u.Choose(645);
    EXPECT_EQ(u.o.host.PaintCount(), paints);
    EXPECT_EQ(u.Window(), before);
}

TEST(Commands, TinyFrameStoresTheChoiceOnly) {
    User u(Rect{100, 100, 530, 430});
    // Made smaller than the program makes it, from outside.
    u.o.host.PlaceWindowFromOutside(Rect{100, 100, 220, 400});  // frame 90 x 270
    // Read after the window was placed from outside, so a paint caused by that is not counted.
    const int32_t paints = u.o.host.PaintCount();
    u.Choose(566);
    EXPECT_EQ(u.dlg->settings.aspectRatio, 1.5);
    EXPECT_TRUE(u.dlg->widthHeightMenu.FindItem(566)->checked);
    EXPECT_EQ(u.Window(), (Rect{100, 100, 220, 400}));
    EXPECT_EQ(u.o.host.PaintCount(), paints);
}

// Choosing an item marks it and clears the rest of its own group only. The grid style sits in a
// submenu of the grid menu, so a clearing that ran too wide would take the mark of 604 with it.
TEST(Commands, RadioGroups) {
    User u(Rect{100, 100, 530, 430});
    u.Choose(701);
    EXPECT_EQ(u.dlg->settings.gridStyle, 1);
    EXPECT_TRUE(u.dlg->gridVarMenu.FindItem(701)->checked);
    EXPECT_FALSE(u.dlg->gridVarMenu.FindItem(700)->checked);
    u.Choose(700);
    EXPECT_TRUE(u.dlg->gridVarMenu.FindItem(700)->checked);
    EXPECT_FALSE(u.dlg->gridVarMenu.FindItem(701)->checked);
    EXPECT_TRUE(u.dlg->gridMenu.FindItem(604)->checked) << "the grid size keeps its mark";

    u.Choose(612);
    EXPECT_EQ(u.dlg->settings.gridChoice, 12);
    EXPECT_FALSE(u.dlg->gridMenu.FindItem(604)->checked);
    u.Choose(538);
    EXPECT_EQ(u.dlg->settings.colorScheme, 8);
    EXPECT_EQ(u.dlg->lineColor, Rgb(240, 180, 0));
    u.Choose(623);
    EXPECT_EQ(u.dlg->settings.zeroPoint, 3);
    u.Choose(691);
    EXPECT_FALSE(u.dlg->settings.borderOutside);
    u.Choose(694);
    EXPECT_FALSE(u.dlg->settings.ratioMultiply);
    EXPECT_TRUE(u.dlg->linesVarMenu.FindItem(694)->checked);

    // Transparency goes to the host as the layer's alpha, so the picture itself need not be drawn
    // again.
    const int32_t paints = u.o.host.PaintCount();
    u.Choose(587);
    EXPECT_EQ(u.o.host.LayerAlpha(), 77);
    EXPECT_EQ(u.dlg->settings.transparency, 7);
    EXPECT_EQ(u.o.host.PaintCount(), paints) << "transparency does not repaint";
    u.Choose(612);  // the same grid again re-applies and repaints
    EXPECT_EQ(u.o.host.PaintCount(), paints + 1);
}

// On Top is a toggle that changes only the window's level and the mark: the place stays and
// nothing is repainted.
TEST(Commands, OnTopTwiceAndWebPages) {
    User u(Rect{100, 100, 530, 430});
    const int32_t paints = u.o.host.PaintCount();
    u.Choose(510);
    EXPECT_TRUE(u.o.host.Topmost());
    EXPECT_TRUE(u.dlg->popupMenu.FindItem(510)->checked);
    u.Choose(510);
    EXPECT_FALSE(u.o.host.Topmost());
    EXPECT_FALSE(u.dlg->popupMenu.FindItem(510)->checked);
    EXPECT_EQ(u.Window(), (Rect{100, 100, 530, 430}));
    EXPECT_EQ(u.o.host.PaintCount(), paints);

    for (const uint32_t id : {590u, 591u, 592u, 593u}) {
        u.Choose(id);
    }
    EXPECT_EQ(
        u.o.host.OpenedPages(),
        (std::vector<std::string>{
            "http://www.plenwick.example/plenwick/help/", "http://www.plenwick.example/plenwick/",
            "http://www.plenwick.example/plenwick/", "http://www.plenwick.example/contact.php"}));
    EXPECT_TRUE(u.o.host.Messages().empty()) << "a page a browser took says nothing";
    // Without a browser: a message names the address, to be copied.
    u.o.host.SetBrowser(false);
    // The message has the address after a blank line, so the search text starts with two line
    // breaks.
    u.Choose(590);
    ASSERT_EQ(u.o.host.Messages().size(), 1u);
    EXPECT_NE(u.o.host.Messages()[0].find("could not be opened"), std::string::npos);
    EXPECT_NE(u.o.host.Messages()[0].find("\n\nhttp://www.plenwick.example/plenwick/help/"),
              std::string::npos);
    u.Choose(594);
    EXPECT_EQ(u.o.host.AboutBoxCount(), 1);
    // An unknown identifier is reported as not handled. No modal result exists yet, which shows
    // that none of the commands so far closed the dialog.
    EXPECT_FALSE(u.dlg->OnCmdMsg(999));
    EXPECT_FALSE(u.o.host.ModalResult().has_value());
}

TEST(Commands, OnlyCloseSaves) {
    User u(Rect{100, 100, 530, 430});
    // Taken before the first choice and compared byte by byte, so a save made by any of these
    // commands would show.
    const auto stored = ReadBytes(u.o.MainPath());
    for (const uint32_t id : {510u, 534u, 541u, 566u, 587u, 612u, 621u, 645u, 691u, 694u, 701u}) {
        u.Choose(id);
    }
    EXPECT_EQ(ReadBytes(u.o.MainPath()), stored);
    u.Choose(515);
    EXPECT_EQ(u.o.host.ModalResult(), kIdOk);
    GridSettings s;
    GuideKindList kinds;
    ASSERT_TRUE(LoadSettings(u.o.MainPath(), s, kinds));
    EXPECT_EQ(kinds, GuideKindList{1});
    EXPECT_EQ(s.gridChoice, 12);
    // Compared with the live window, not the starting width of 430, because 566 widened the frame
    // on the way.
    EXPECT_EQ(s.windowWidth, u.Window().Width());
}

// A choice that moves the frame's outline or zero-point mark shows at once as
// the same record shows after a start: the guides are drawn against the
// outline the frame has now, not the one it had before the choice.
TEST(Commands, ABorderOrZeroPointChoiceShowsAsTheRecordDoesAtStart) {
    // With every kind drawn, a guide still placed against the old outline shows up as differing
    // pixels.
    const GuideKindList kinds = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    for (const uint32_t id : {690u, 691u, 621u, 623u}) {
        GridSettings s = DefaultRecord();
        // 690 starts from a border that is not outside and the others from one that is; otherwise
        // 690 or 691 would choose what is already set and prove nothing.
        s.borderOutside = id != 690;  // every choice changes something
        User u(Rect{100, 100, 531, 377}, s, kinds);
        u.Choose(id);
        const Rect window = u.Window();
        HeadlessSurface fresh(window.Width(), window.Height());
        PaintStoredRecord(fresh, u.dlg->settings, u.dlg->guideKinds, u.dlg->extension,
                          window.Width(), window.Height());
        HeadlessSurface& shown = u.o.host.Surface();
        // The loops run over the fresh picture's size and read both surfaces, so unequal sizes
        // must stop the test first.
        ASSERT_EQ(shown.Width(), fresh.Width());
        ASSERT_EQ(shown.Height(), fresh.Height());
        // Counted and checked once, so a mismatch gives one message per command instead of one per
        // pixel.
        int32_t differing = 0;
        for (int32_t y = 0; y < fresh.Height(); ++y) {
            for (int32_t x = 0; x < fresh.Width(); ++x) {
                differing += shown.GetPixel(x, y) != fresh.GetPixel(x, y) ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0) << "command " << id;
    }
}
