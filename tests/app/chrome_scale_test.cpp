// The chrome on screens of different density: the band, handles, marks,
// fonts and cursors take the scale of the screen the window is on, and the
// frame (what the user measures) keeps its size and place in screen pixels.
#include <gtest/gtest.h>

#include "commands/menu_tables.h"
#include "host/extension_file.h"
#include "settings/settings_store.h"
#include "support/overlay_fixture.h"
#include "support/temp_folder.h"

namespace {

// A 1920 x 1080 screen at scale 1 and a 3840 x 2160 one at 2 to its right.
const Rect kNormal{0, 0, 1920, 1080};
const Rect kDense{1920, 0, 5760, 2160};

void TwoScreens(Overlay& o) {
    o.host.SetDesktopRect(kNormal);
    o.host.SetVirtualDesktopRect(Rect{0, 0, 5760, 2160});
    o.host.SetScreenAreas({{kNormal, 1.0}, {kDense, 2.0}});
}

// The frame on the screen: the window less the band on every side.
Rect FrameOnScreen(Overlay& o) {
    return o.host.GetWindowRect().Inflated(-o.dlg->Chrome().band);
}

// The picture's pixel at a client point, as the window shows it.
uint32_t PixelAt(Overlay& o, Point client) {
    return o.host.Surface().Pixels()[client.y * o.host.Surface().Width() + client.x];
}

TEST(ChromeScale, AWindowDraggedOntoADenserScreenRescalesAndKeepsItsFrame) {
    Overlay o;
    TwoScreens(o);
    const Rect start{1000, 300, 1600, 670};
    o.Store(o.MainPath(), DefaultRecord(), {}, start);
    o.Start();
    ASSERT_EQ(o.dlg->Chrome().band, 15);
    const Rect frameBefore = FrameOnScreen(o);
    ASSERT_EQ(frameBefore.Width(), 570);

    // A move by the top handle, 1200 pixels to the right: most of the
    // window is then on the dense screen.
    const Point handle{start.Width() / 2, 5};
    o.host.PressLeft(o.ToScreen(handle));
    const Point pressed = o.host.Pointer();
    for (int32_t step = 1; step <= 4; ++step) {
        o.host.MovePointer(Point{pressed.x + 300 * step, pressed.y});
    }
    o.host.ReleaseLeft();

    const ChromeSizes& dense = o.dlg->Chrome();
    EXPECT_EQ(dense.scale, 2.0);
    EXPECT_EQ(dense.band, 30);
    EXPECT_EQ(dense.handle, 22);
    EXPECT_EQ(dense.fontHeight, 20);
    EXPECT_EQ(o.dlg->rulerFont.height, -20);
    // The frame measures what it measured, moved with the pointer.
    EXPECT_EQ(FrameOnScreen(o), frameBefore.Translated(1200, 0));
    EXPECT_EQ(o.host.GetWindowRect().Width(), 570 + 60);
    // The picture has the wider band: its outline one pixel outside the
    // frame, 29 pixels in from the window's edge.
    EXPECT_EQ(o.host.Surface().Width(), 630);
    const uint32_t line = PixelAt(o, Point{29, 200});
    EXPECT_NE(line, PixelAt(o, Point{14, 200}));
    EXPECT_EQ(PixelAt(o, Point{14, 200}), PixelAt(o, Point{100, 200})) << "see-through";
    // The cursors are the 64-pixel pictures there.
    const Rect w = o.host.GetWindowRect();
    o.host.MovePointer(Point{w.right - 5, w.bottom - 5});
    EXPECT_EQ(o.host.CursorSide(o.host.Cursor()), 64);

    // And back: the band shrinks again, the frame still the same.
    const Point back{w.Width() / 2, 8};
    o.host.PressLeft(o.ToScreen(back));
    const Point from = o.host.Pointer();
    o.host.MovePointer(Point{from.x - 1200, from.y});
    o.host.ReleaseLeft();
    EXPECT_EQ(o.dlg->Chrome().band, 15);
    EXPECT_EQ(FrameOnScreen(o), frameBefore);
    EXPECT_EQ(o.host.GetWindowRect(), start);
}

TEST(ChromeScale, TheScreensChangingRescalesInPlace) {
    Overlay o;
    o.host.SetDesktopRect(kNormal);
    const Rect start{400, 300, 1000, 670};
    o.Store(o.MainPath(), DefaultRecord(), {}, start);
    o.Start();
    const Rect frame = FrameOnScreen(o);
    // The user sets the screen to 150 %: sizes round to the nearest pixel.
    o.host.SetScreenAreas({{kNormal, 1.5}});
    EXPECT_EQ(o.dlg->Chrome().band, 23);
    EXPECT_EQ(o.dlg->Chrome().handle, 17);
    EXPECT_EQ(o.dlg->Chrome().fontHeight, 15);
    EXPECT_EQ(FrameOnScreen(o), frame);
    EXPECT_EQ(o.host.GetWindowRect(), start.Inflated(8));
    o.host.SetScreenAreas({});
    EXPECT_EQ(o.host.GetWindowRect(), start);
}

TEST(ChromeScale, ARestartKeepsTheWindowInScreenPixels) {
    const Rect onDense{2500, 400, 3130, 800};  // a 570 x 340 frame at scale 2
    Overlay o;
    o.host.SetDesktopRect(Rect{0, 0, 3840, 2160});
    o.host.SetScreenAreas({{Rect{0, 0, 3840, 2160}, 2.0}});
    o.Store(o.MainPath(), DefaultRecord(), {}, onDense);
    o.Start();
    EXPECT_EQ(o.host.GetWindowRect(), onDense);
    EXPECT_EQ(o.dlg->Chrome().band, 30);
    o.dlg->OnCancel();
    GridSettings stored;
    GuideKindList kinds;
    ASSERT_TRUE(LoadSettings(o.MainPath(), stored, kinds));
    EXPECT_EQ((Rect{stored.windowLeft, stored.windowTop, stored.windowLeft + stored.windowWidth,
                    stored.windowTop + stored.windowHeight}),
              onDense);
}

TEST(ChromeScale, AFreshStartOnADenseScreenOpensAScaledWindow) {
    Overlay o;
    o.host.SetDesktopRect(Rect{0, 0, 3840, 2160});
    o.host.SetScreenAreas({{Rect{0, 0, 3840, 2160}, 2.0}});
    o.Start();
    // 1200 wide, 1200 / 1.618 high, centred.
    EXPECT_EQ(o.host.GetWindowRect(), (Rect{1320, 709, 2520, 1450}));
    EXPECT_EQ(FrameOnScreen(o).Width(), 1140);
}

TEST(ChromeScale, TheExtensionFileCanFixTheScale) {
    const struct {
        const char* text;
        int32_t band;  // on the screen at scale 2
        // The value the file holds after the program wrote it: the user's
        // as written, "auto" where there was none.
        std::optional<double> number;
        std::optional<std::string> word;
    } cases[] = {
        {"[display]\nscale = 1.5\n", 23, 1.5, std::nullopt},
        {"[display]\nscale = 1\n", 15, 1.0, std::nullopt},
        {"[display]\nscale = \"auto\"\n", 30, std::nullopt, "auto"},
        {"[display]\nscale = 7\n", 30, 7.0, std::nullopt},
        {"[display]\nscale = \"large\"\n", 30, std::nullopt, "large"},
        {"", 30, std::nullopt, "auto"},
    };
    for (const auto& c : cases) {
        Overlay o;
        o.host.SetDesktopRect(kNormal);
        o.host.SetScreenAreas({{kNormal, 2.0}});
        std::filesystem::create_directories(o.SettingsFolder());
        const std::string path = o.SettingsFolder() + "/plenwick.toml";
        if (*c.text != '\0') {
            WriteText(path, c.text);
        }
        o.Store(o.MainPath(), DefaultRecord(), {}, Rect{400, 300, 1000, 670});
        o.Start();
        EXPECT_EQ(o.dlg->Chrome().band, c.band) << c.text;
        o.dlg->OnCommand(kContrastOutlineCommand);  // the file is written
        ExtensionFile written;
        ASSERT_TRUE(written.Load(path, nullptr));
        EXPECT_EQ(written.GetNumber("display", "scale"), c.number) << c.text;
        EXPECT_EQ(written.GetString("display", "scale"), c.word) << c.text;
    }
}

}  // namespace
