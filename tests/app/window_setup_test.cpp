/*
 * Starts the overlay from a stored settings record and checks where its window lands and which
 * values are derived from that record. The tests arrange the host's screens and write the settings
 * file first, because Start is what reads both. They then compare the host's window rectangle with
 * the expected place, and in one test also with what is written back to the main and backup files.
 * The last two tests cover layering, ratios and the colour lookup.
 */
#include <gtest/gtest.h>

#include "settings/value_tables.h"
#include "support/overlay_fixture.h"

// A place is kept when it lies on the screen with its right and bottom edges short of the screen's
// own. Otherwise a usable size is kept and centred: 600 x 400 on 1920 x 1080 goes to (1920 - 600)
// / 2 = 660 and (1080 - 400) / 2 = 340. A size that fills the screen in either direction becomes
// 600 x 480 first, hence the top at 300.
TEST(WindowSetup, PlacementOnTheScreen) {
    const struct {
        const char* name;
        Rect stored;
        Rect placed;
    } cases[] = {
        {"inside kept to the pixel", {100, 200, 900, 800}, {100, 200, 900, 800}},
        {"right edge on the screen edge re-centred", {1320, 100, 1920, 500}, {660, 340, 1260, 740}},
        {"bottom edge on the screen edge re-centred", {10, 680, 410, 1080}, {760, 340, 1160, 740}},
        {"full width reset to 600 x 480", {0, 0, 1920, 500}, {660, 300, 1260, 780}},
        {"full height reset to 600 x 480", {10, 0, 410, 1080}, {660, 300, 1260, 780}},
        {"left of the screen", {-100, 50, 700, 650}, {560, 240, 1360, 840}},
        {"on a second screen", {2000, 100, 2600, 500}, {660, 340, 1260, 740}},
        // A record the program never writes: the file counts as damaged.
        {"zero size: the defaults", {100, 100, 100, 400}, {660, 355, 1260, 725}},
        {"negative size: the defaults", {500, 500, 300, 300}, {660, 355, 1260, 725}},
        {"huge size reset", {0, 0, 2000000000, 200}, {660, 300, 1260, 780}},
    };
    for (const auto& c : cases) {
        Overlay o;
        GridSettings s = DefaultRecord();
        s.windowLeft = c.stored.left;
        s.windowTop = c.stored.top;
        s.windowWidth = c.stored.right - c.stored.left;
        s.windowHeight = c.stored.bottom - c.stored.top;
        std::filesystem::create_directories(o.SettingsFolder());
        o.Store(o.MainPath(), s, {}, c.stored);
        CPlenwickDlg& dlg = o.Start();
        EXPECT_EQ(o.host.GetWindowRect(), c.placed) << c.name;
        // The record in memory has to follow the window, or it would still hold the rejected
        // place.
        EXPECT_EQ(dlg.settings.windowLeft, c.placed.left) << c.name;
        EXPECT_EQ(dlg.settings.windowWidth, c.placed.Width()) << c.name;
    }
}

// With two screens listed, a place wholly on either is kept; one across
// them, or off both, goes to the middle of the primary screen.
TEST(WindowSetup, APlaceOnAnyScreenIsKept) {
    const struct {
        const char* name;
        Rect stored;
        Rect placed;
    } cases[] = {
        {"on the second screen", {2000, 100, 2600, 500}, {2000, 100, 2600, 500}},
        {"on the second screen, above the primary's top",
         {2500, -200, 3000, 200},
         {2500, -200, 3000, 200}},
        {"on the primary", {100, 200, 900, 800}, {100, 200, 900, 800}},
        {"across both", {1700, 100, 2300, 500}, {660, 340, 1260, 740}},
        {"right edge on the second's edge", {3240, 100, 3840, 500}, {660, 340, 1260, 740}},
        {"off both", {4000, 100, 4600, 500}, {660, 340, 1260, 740}},
    };
    for (const auto& c : cases) {
        Overlay o;
        o.host.SetVirtualDesktopRect(Rect{0, -300, 3840, 1080});
        // The second screen's top is at -300, so a negative top is a valid place here. Its right
        // edge is 3840, and a window whose right edge equals that is refused just as on a single
        // screen.
        o.host.SetScreenAreas({{Rect{0, 0, 1920, 1080}, 1.0}, {Rect{1920, -300, 3840, 780}, 1.0}});
        GridSettings s = DefaultRecord();
        std::filesystem::create_directories(o.SettingsFolder());
        o.Store(o.MainPath(), s, {}, c.stored);
        o.Start();
        EXPECT_EQ(o.host.GetWindowRect(), c.placed) << c.name;
    }
}

// A start while no screen has any area (the only monitor asleep or
// undocked) keeps the stored place in the window and in both files; once a
// screen comes, the place is taken as at any start.
TEST(WindowSetup, AStartWithoutAScreenKeepsTheStoredPlace) {
    // The last case shows the fallback without a screen: 600 x 480 centred on an empty area at the
    // origin starts at -300, -240. On the returned 1920 x 1080 screen the same size is centred at
    // 660, 300.
    const struct {
        const char* name;
        Rect stored;
        Rect meanwhile;  // while no screen has any area
        Rect placed;     // once the screen is back
    } cases[] = {
        {"a place on the screen", {100, 200, 900, 800}, {100, 200, 900, 800}, {100, 200, 900, 800}},
        {"a place on a screen that did not come back",
         {2000, 100, 2600, 500},
         {2000, 100, 2600, 500},
         {660, 340, 1260, 740}},
        // A place no window can have (its right edge past the largest
        // coordinate): the first window's, as before.
        {"a place past the coordinates",
         {2147483600, 10, 2147483647, 200},
         {-300, -240, 300, 240},
         {660, 300, 1260, 780}},
    };
    // The host loses its screens before Start, since the place is decided there.
    const auto startWithoutScreen = [](Overlay& o, const Rect& stored) -> CPlenwickDlg& {
        o.host.SetDesktopRect(Rect{0, 0, 0, 0});
        o.host.SetScreenAreas({{Rect{0, 0, 0, 0}, 1.0}});
        o.Store(o.MainPath(), DefaultRecord(), {}, stored);
        return o.Start();
    };
    // First pass: the program closes while there is still no screen, so both files must hold the
    // place it had meanwhile.
    for (const auto& c : cases) {
        Overlay o;
        CPlenwickDlg& dlg = startWithoutScreen(o, c.stored);
        EXPECT_EQ(o.host.GetWindowRect(), c.meanwhile) << c.name;
        // A window system's own idea of the place, without a screen, is not
        // taken either.
        dlg.OnWindowPlaced(Rect{-300, -240, 300, 240});
        o.host.AdvanceClock(5000);
        dlg.OnCancel();
        EXPECT_EQ(StoredWindow(o.MainPath()), c.meanwhile) << c.name;
        EXPECT_EQ(StoredWindow(o.BackupPath()), c.meanwhile) << c.name;
    }
    // Second pass: the screen returns while the program runs.
    for (const auto& c : cases) {
        Overlay o;
        CPlenwickDlg& dlg = startWithoutScreen(o, c.stored);
        o.host.SetDesktopRect(Rect{0, 0, 1920, 1080});
        o.host.SetScreenAreas({{Rect{0, 0, 1920, 1080}, 1.0}});
        // The host must already report the new screen here, because this call places the window
        // again from what the host says.
        dlg.OnScreensChanged();
        EXPECT_EQ(o.host.GetWindowRect(), c.placed) << c.name;
        // Nothing closes the dialog in this pass, so the new place has to reach the main file by
        // the passing of time alone.
        o.host.AdvanceClock(5000);
        EXPECT_EQ(StoredWindow(o.MainPath()), c.placed) << c.name;
    }
}

TEST(WindowSetup, LayeringTopmostAndDerivedValues) {
    for (const bool onTop : {false, true}) {
        Overlay o;
        GridSettings s = DefaultRecord();
        s.onTop = onTop;
        s.transparency = 7;
        // Ratio index 6 gives 1.5, and aspect index 18 copies that result, so the ratio has to be
        // computed before the aspect.
        s.ratioIndex = 6;
        s.aspectIndex = 18;
        s.colorScheme = 10;
        o.Store(o.MainPath(), s, {}, Rect{100, 100, 500, 400});
        CPlenwickDlg& dlg = o.Start();
        EXPECT_TRUE(o.host.Layered());
        EXPECT_EQ(o.host.LayerKey(), Rgb(1, 254, 1));
        EXPECT_EQ(o.host.LayerAlpha(), 77);
        EXPECT_EQ(o.host.Topmost(), onTop);
        EXPECT_EQ(dlg.popupMenu.FindItem(510)->checked, onTop);
        EXPECT_EQ(dlg.resizeAnchor, BottomLeft);
        EXPECT_EQ(dlg.settings.ratioValue, 1.5);
        EXPECT_EQ(dlg.settings.aspectRatio, 1.5) << "index 18 takes the ratio value just computed";
        EXPECT_EQ(dlg.lineColor, Rgb(0, 0, 240));
    }
}

TEST(WindowSetup, ColorSchemeLookup) {
    Overlay o;
    CPlenwickDlg& dlg = o.Start();
    dlg.ApplyColorScheme(10);
    EXPECT_EQ(dlg.darkColor, Rgb(0, 0, 80));
    EXPECT_EQ(dlg.lightColor, Rgb(240, 240, 255));
    EXPECT_EQ(dlg.lineColor, Rgb(0, 0, 240));
    // Cleared so that the next call can be seen to set the key again, even though it finds no
    // colours for scheme 11.
    dlg.transparentKey = 0;
    dlg.ApplyColorScheme(11);
    EXPECT_EQ(dlg.transparentKey, Rgb(1, 254, 1));
    EXPECT_EQ(dlg.lineColor, Rgb(0, 0, 240)) << "an unknown scheme keeps the colours";
    dlg.ApplyColorScheme(-1);
    EXPECT_EQ(dlg.darkColor, Rgb(0, 0, 80));
}
