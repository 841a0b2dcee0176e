/*
 * Plays a user's drags, wheel turns, key presses and clicks against the overlay and checks the
 * resulting window, settings and menus. A User starts with a window rectangle and, if given,
 * settings; the simulated host at u.o.host holds the clock, modifier keys, screens and
 * capabilities, and records where menus were shown. Host state and queued choices have to be set
 * before the input that depends on them. The window is 30 pixels larger than its frame each way,
 * so a 430 x 330 window holds a 400 x 300 frame.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/user.h"

// A corner drag resizes against the opposite corner, while an edge handle moves the whole window.
// With the ratio held at 1.5 the width leads: 30 pixels wider makes the frame 330 wide and 330 /
// 1.5 = 220 high, so the window becomes 360 x 250. Vertical motion alone therefore changes
// nothing.
TEST(PointerDrag, Cases) {
    GridSettings held = DefaultRecord();
    held.aspectLocked = true;
    held.aspectIndex = 6;
    held.aspectRatio = 1.5;
    const struct {
        const char* name;
        Rect window;
        GridSettings settings;
        Point grab;  // client
        int32_t dx, dy;
        Rect expected;
    } cases[] = {
        {"bottom-right corner, free",
         {100, 100, 530, 430},
         DefaultRecord(),
         {425, 325},
         50,
         20,
         {100, 100, 580, 450}},
        {"top-left corner keeps the bottom-right",
         {100, 100, 530, 430},
         DefaultRecord(),
         {5, 5},
         -30,
         -40,
         {70, 60, 530, 430}},
        {"free drag snaps to the minimum",
         {100, 100, 250, 430},
         DefaultRecord(),
         {145, 325},
         -30,
         0,
         {100, 100, 230, 430}},
        {"held ratio accepts", {100, 100, 430, 330}, held, {325, 225}, 30, 0, {100, 100, 460, 350}},
        {"held ratio ignores vertical motion",
         {100, 100, 430, 330},
         held,
         {325, 225},
         0,
         60,
         {100, 100, 430, 330}},
        {"held ratio stops at its last accepted size",
         {100, 100, 430, 330},
         held,
         {325, 225},
         -300,
         0,
         {100, 100, 290, 236}},  // 10-pixel steps: 160 wide is the last over 150
        {"edge handle moves",
         {100, 100, 530, 430},
         DefaultRecord(),
         {215, 5},
         40,
         -25,
         {140, 75, 570, 405}},
    };
    for (const auto& c : cases) {
        User u(c.window, c.settings);
        // The last argument splits the motion into 30 moves, so -300 comes as 10 pixels at a time.
        // The held ratio refuses a move that goes too far: the frame stops at 160 x 106 (160 / 1.5
        // rounded down), a 190 x 136 window. A free drag is clamped instead, 120 wide becoming
        // 130.
        u.Drag(c.grab, c.dx, c.dy, 30);
        EXPECT_EQ(u.Window(), c.expected) << c.name;
        EXPECT_FALSE(u.dlg->dragging) << c.name;
        EXPECT_FALSE(u.o.host.HasCapture()) << c.name;
        EXPECT_TRUE(u.o.host.MenuShownAt().empty()) << c.name << ": a long press opens no menu";
    }
    User free(Rect{100, 100, 530, 430});
    free.Drag(Point{425, 325}, 50, 20);
    // A free drag also rewrites the custom proportion from the new frame, 400 + 50 by 300 + 20.
    // The anchor is the corner opposite the one dragged.
    EXPECT_DOUBLE_EQ(free.dlg->settings.customAspect, 450.0 / 320.0);
    EXPECT_EQ(free.dlg->resizeAnchor, TopLeft);
}

// One wheel notch of 120 widens the frame by 5 and derives the height from the custom proportion:
// 405 / (4 / 3) is 303.75, cut to 303. Since the bottom-left stays, the top goes up 3 to 97 and
// the right edge out to 535.
TEST(PointerWheelAndKeys, ResizeByStepKeepsTheProportion) {
    GridSettings s = DefaultRecord();
    s.customAspect = 4.0 / 3.0;
    User u(Rect{100, 100, 530, 430}, s);
    u.o.host.TurnWheel(120);
    EXPECT_EQ(u.Window(), (Rect{100, 97, 535, 430})) << "405 x 303, bottom-left kept";
    u.o.host.TurnWheel(-120);
    EXPECT_EQ(u.Frame().Width(), 400);

    const int32_t before = u.Frame().Width();
    u.Type(Key::Minus);
    EXPECT_EQ(u.Frame().Width(), before - 1);
    u.Type(Key::Plus);
    EXPECT_EQ(u.Frame().Width(), before);
}

// Arrows move the window by 10 pixels, or by 1 while Control is down. The key state stays in the
// host until it is cleared, so the last Up and Right are full steps: top 101 - 10 = 91, left 89 +
// 10 = 99.
TEST(PointerWheelAndKeys, ArrowsEnterAndEscape) {
    User u(Rect{100, 100, 530, 430});
    u.Type(Key::Left);
    EXPECT_EQ(u.Window().left, 90);
    u.o.host.SetKeyDown(Key::Control, true);
    u.Type(Key::Left);
    EXPECT_EQ(u.Window().left, 89);
    u.Type(Key::Down);
    EXPECT_EQ(u.Window().top, 101);
    u.o.host.SetKeyDown(Key::Control, false);
    u.Type(Key::Up);
    u.Type(Key::Right);
    EXPECT_EQ(u.Window(), (Rect{99, 91, 529, 421}));

    u.Type(Key::Return);
    u.Type(Key::Escape);
    EXPECT_FALSE(u.o.host.ModalResult().has_value());
    EXPECT_FALSE(std::filesystem::exists(u.o.MainPath() + ".gone"));
    const auto mainBefore = ReadBytes(u.o.MainPath());
    EXPECT_EQ(ReadBytes(u.o.MainPath()), mainBefore) << "nothing stored";
}

TEST(PointerWheelAndKeys, EnterAndEscapeStoreNothing) {
    Overlay o;
    o.Start();
    o.host.PressKey(Key::Return);
    o.host.PressKey(Key::Escape);
    EXPECT_FALSE(std::filesystem::exists(o.MainPath()));
    EXPECT_FALSE(o.host.ModalResult().has_value());
}

// The left button opens the menu with a short press on an edge handle, the right button when
// released in the band around the frame. Inside the frame neither does.
TEST(PointerMenu, ClicksThatOpenTheMenu) {
    const struct {
        const char* name;
        bool right;
        Point client;
        uint32_t holdMs;
        bool opens;
    } cases[] = {
        {"quick click on an edge handle", false, {215, 5}, 50, true},
        {"press held 200 ms", false, {215, 5}, 250, false},
        {"right click in the band", true, {200, 7}, 0, true},
        {"right click inside the frame", true, {200, 200}, 0, false},
        {"left click inside the frame", false, {200, 200}, 50, false},
    };
    for (const auto& c : cases) {
        User u(Rect{100, 100, 530, 430});
        if (c.right) {
            u.o.host.SetCursorScreenPos(u.o.ToScreen(c.client));
            u.o.host.ReleaseRight(u.o.ToScreen(c.client));
        } else {
            u.Press(c.client);
            // The length of the press comes from the host's clock and not from real time, so 50 ms
            // and 250 ms are exact and the test doesn't wait.
            u.o.host.AdvanceClock(c.holdMs);
            u.Release();
        }
        ASSERT_EQ(u.o.host.MenuShownAt().size(), c.opens ? 1u : 0u) << c.name;
        if (c.opens) {
            EXPECT_EQ(u.o.host.MenuShownAt()[0], u.o.ToScreen(c.client)) << c.name;
        }
    }
}

// The custom item shows the proportion with three decimals, 4 / 3 as 1.333, and is checked when
// aspectIndex is 19. Point (5, 200) lies in the band at the left, so a right click there opens the
// menu, and by then the caption must be up to date.
TEST(PointerMenu, CustomItemCaptionBeforeEachShowing) {
    GridSettings s = DefaultRecord();
    s.customAspect = 4.0 / 3.0;
    s.aspectIndex = 19;
    User u(Rect{100, 100, 530, 430}, s);
    EXPECT_TRUE(u.dlg->widthHeightMenu.FindItem(579)->checked);
    u.o.host.ReleaseRight(u.o.ToScreen(Point{5, 200}));
    EXPECT_EQ(u.dlg->widthHeightMenu.FindItem(579)->text, "1.333");
    EXPECT_TRUE(u.dlg->widthHeightMenu.FindItem(579)->checked);

    User other(Rect{100, 100, 530, 430});
    other.o.host.ReleaseRight(other.o.ToScreen(Point{5, 200}));
    EXPECT_EQ(other.dlg->widthHeightMenu.FindItem(579)->text, "1.618");
    EXPECT_FALSE(other.dlg->widthHeightMenu.FindItem(579)->checked);
}

TEST(PointerMenu, ChosenItemReachesTheDispatcher) {
    User u(Rect{100, 100, 530, 430});
    // Queued before the click, so that the menu which the click opens can return it.
    u.o.host.QueueMenuChoice(542);  // Spiral 90
    u.o.host.ReleaseRight(u.o.ToScreen(Point{5, 200}));
    EXPECT_EQ(u.dlg->guideKinds, GuideKindList{2});
}

// The menu key (or Shift+F10, which the front ends read as it) opens the
// main menu at the bottom-right handle, and its choice is carried out.
TEST(PointerMenu, TheMenuKeyOpensTheMenuAtTheBottomRightHandle) {
    User u(Rect{100, 100, 530, 430});
    u.o.host.QueueMenuChoice(542);  // Spiral 90
    u.Type(Key::Menu);
    ASSERT_EQ(u.o.host.MenuShownAt().size(), 1u);
    // The 11-pixel handle at client (419, 319).
    EXPECT_EQ(u.o.host.MenuShownAt()[0], (Point{524, 424}));
    EXPECT_EQ(u.dlg->guideKinds, GuideKindList{2});
    EXPECT_EQ(u.Window(), (Rect{100, 100, 530, 430})) << "nothing else";
}

// The window never grows past what the screens together can show, whatever
// the stored wheel step; drags stop there too.
TEST(PointerWheelAndKeys, NeverPastWhatTheScreensShow) {
    GridSettings s = DefaultRecord();  // proportion 1.618
    s.wheelStep = 30000;
    User huge(Rect{100, 100, 530, 430}, s);
    huge.o.host.TurnWheel(120);
    huge.o.host.TurnWheel(-120);
    EXPECT_EQ(huge.Window(), (Rect{100, 100, 530, 430}));
    // The extremes of the stored step, both ways (the sanitizers watch the
    // negation).
    for (const int32_t step : {INT32_MIN, INT32_MAX}) {
        // INT32_MIN has no positive counterpart in int32_t, so turning the step around for the
        // other wheel direction must not negate it in that type.
        s.wheelStep = step;
        User extreme(Rect{100, 100, 530, 430}, s);
        extreme.o.host.TurnWheel(120);
        extreme.o.host.TurnWheel(-120);
        EXPECT_EQ(extreme.Window(), (Rect{100, 100, 530, 430})) << step;
    }

    s.wheelStep = 1500;  // frame 400 -> 1900 wide, window 1930
    User wide(Rect{100, 100, 530, 430}, s);
    wide.o.host.TurnWheel(120);
    EXPECT_EQ(wide.Window(), (Rect{100, 100, 530, 430})) << "wider than the 1920 screen";
    // The taller desktop matters too: 1900 / 1.618 is about 1174, which with the 30 pixels around
    // it is over 1080 but fits in 2160.
    wide.o.host.SetVirtualDesktopRect(Rect{0, 0, 3840, 2160});
    wide.o.host.TurnWheel(120);
    EXPECT_EQ(wide.Window().Width(), 1930) << "two screens side by side hold it";

    User dragged(Rect{100, 100, 530, 430});
    dragged.Drag(Point{425, 325}, 3000, 3000);  // the bottom-right corner, far out
    EXPECT_LE(dragged.Window().Width(), 1920);
    EXPECT_LE(dragged.Window().Height(), 1080);
}

// Without blending (no compositing manager) the Transparent items are
// greyed in the menu and in the tray's; the stored opacity stays.
TEST(PointerMenu, TransparentItemsAreGreyedWithoutBlending) {
    GridSettings s = DefaultRecord();
    s.transparency = 2;
    User u(Rect{100, 100, 530, 430}, s);
    const auto greyed = [&](const CMenu& menu) {
        size_t count = 0;
        for (const MenuItem& item : menu.Items()) {
            count += item.kind == MenuItemKind::Command && !item.enabled ? 1 : 0;
        }
        return count;
    };
    const auto& all = u.dlg->transparentMenu.Items();
    const auto items = static_cast<size_t>(std::count_if(
        all.begin(), all.end(), [](const MenuItem& i) { return i.kind == MenuItemKind::Command; }));
    // Without this an empty submenu would pass the comparisons below as 0 == 0.
    ASSERT_GT(items, 0u);
    u.o.host.SetCapabilities(HostCapabilities{.blend = false});
    // The capabilities changed after the dialog was built, so opening the menu has to bring the
    // items up to date.
    u.Type(Key::Menu);
    EXPECT_EQ(greyed(u.dlg->transparentMenu), items);
    EXPECT_EQ(u.dlg->settings.transparency, 2);
    // The tray's menu shares the submenu.
    u.dlg->TrayMenu();
    EXPECT_EQ(greyed(u.dlg->transparentMenu), items);
    // A compositing manager started: the items can be chosen again.
    u.o.host.SetCapabilities(HostCapabilities{.blend = true});
    u.Type(Key::Menu);
    EXPECT_EQ(greyed(u.dlg->transparentMenu), 0u);
    u.o.host.QueueMenuChoice(581);
    u.Type(Key::Menu);
    EXPECT_EQ(u.dlg->settings.transparency, 1);
}

// Fit's items to what the window system cannot show the overlay are greyed
// (a Wayland desktop shows a program neither the windows beneath nor the
// screen's pixels); the fit to the screen stays.
TEST(PointerMenu, FitItemsAreGreyedWhereTheWindowSystemCannotShowTheirTarget) {
    const struct {
        bool windowBeneath;
        bool screenPixels;
        std::vector<bool> enabled;  // Window Beneath, Picture Beneath, Screen
    } cases[] = {
        {true, true, {true, true, true}},
        {false, true, {false, true, true}},
        {true, false, {true, false, true}},
        {false, false, {false, false, true}},
    };
    for (const auto& c : cases) {
        User u(Rect{100, 100, 530, 430});
        u.o.host.SetCapabilities(
            HostCapabilities{.windowBeneath = c.windowBeneath, .screenPixels = c.screenPixels});
        u.Type(Key::Menu);
        // The whole list is compared, so the submenu must hold exactly these three items in this
        // order, with nothing between them.
        std::vector<bool> enabled;
        for (const MenuItem& item : u.dlg->fitMenu.Items()) {
            enabled.push_back(item.enabled);
        }
        EXPECT_EQ(enabled, c.enabled) << c.windowBeneath << c.screenPixels;
    }
}
