#include <gtest/gtest.h>

#include "resources/resource_ids.h"
#include "support/overlay_fixture.h"

namespace {

struct Hover {
    Overlay o;
    CPlenwickDlg* dlg = nullptr;
    explicit Hover(Rect window) {
        o.Store(o.MainPath(), DefaultRecord(), {}, window);
        dlg = &o.Start();
    }
    // Moves the pointer to a client point and lets one hover tick pass.
    int32_t TickAt(Point client) {
        o.host.MovePointer(o.ToScreen(client));
        o.host.AdvanceClock(100);
        return dlg->hoverHandle;
    }
};

}  // namespace

TEST(HoverTest, FirstTickRepaintsAlwaysLaterOnlyOnChange) {
    Hover h(Rect{100, 100, 700, 500});
    EXPECT_EQ(h.dlg->hoverHandle, HandleUnset);
    const int32_t paints = h.o.host.PaintCount();
    h.o.host.SetCursorScreenPos(Point{1500, 900});  // far from the window
    h.o.host.AdvanceClock(99);
    EXPECT_EQ(h.o.host.PaintCount(), paints) << "no tick before 100 ms";
    h.o.host.AdvanceClock(1);
    EXPECT_EQ(h.dlg->hoverHandle, HandleNone);
    EXPECT_EQ(h.o.host.PaintCount(), paints + 1);
    h.o.host.AdvanceClock(500);
    EXPECT_EQ(h.o.host.PaintCount(), paints + 1) << "a pointer at rest causes no repaint";
    EXPECT_EQ(h.TickAt(Point{299, 5}), HandleTop);
    EXPECT_EQ(h.o.host.PaintCount(), paints + 2);
}

// What the tick repaints shows the mark of the handle it found, and no
// longer the one it left.
TEST(HoverTest, RepaintShowsTheNewMarkOnly) {
    Hover h(Rect{100, 100, 700, 500});
    const Colorref light = Rgb(255, 240, 240);  // the default scheme's mark fill
    ASSERT_EQ(h.TickAt(Point{299, 5}), HandleTop);
    EXPECT_EQ(h.o.host.Surface().GetPixel(300, 5), light);
    ASSERT_EQ(h.TickAt(Point{5, 199}), HandleLeft);
    EXPECT_EQ(h.o.host.Surface().GetPixel(5, 200), light);
    EXPECT_NE(h.o.host.Surface().GetPixel(300, 5), light);
}

TEST(HoverTest, FindsTheHandleNearThePointer) {
    const struct {
        const char* name;
        Rect window;
        Point client;
        int32_t handle;
    } cases[] = {
        {"20 right of the top handle's centre", {100, 100, 700, 500}, {319, 5}, HandleTop},
        {"exactly 30 away counts", {100, 100, 700, 500}, {329, 5}, HandleTop},
        {"31 away is nothing", {100, 100, 700, 500}, {330, 5}, HandleNone},
        {"just outside the window near a corner", {100, 100, 700, 500}, {-10, -10}, HandleTopLeft},
        {"bottom right corner", {100, 100, 700, 500}, {600, 400}, HandleBottomRight},
        {"edge handle wins over a corner", {100, 100, 230, 230}, {35, 5}, HandleTop},
        {"130 x 130, nearer the corner", {100, 100, 230, 230}, {30, 5}, HandleTopLeft},
        {"inside the frame", {100, 100, 700, 500}, {200, 200}, HandleNone},
    };
    for (const auto& c : cases) {
        Hover h(c.window);
        EXPECT_EQ(h.TickAt(c.client), c.handle) << c.name;
    }
    EXPECT_TRUE(CPlenwickDlg::IsNear(30, 0, 0, 0));
    EXPECT_TRUE(CPlenwickDlg::IsNear(-18, 24, 0, 0));
    EXPECT_FALSE(CPlenwickDlg::IsNear(22, 21, 0, 0));
}

TEST(HoverTest, CursorShapesOverTheHandles) {
    Hover h(Rect{100, 100, 700, 500});
    const struct {
        Point client;
        int32_t cursor;
    } cases[] = {
        {{299, 5}, kIdcMoveCursor},     {{595, 200}, kIdcMoveCursor},
        {{5, 5}, kIdcSizeNwseCursor},   {{595, 395}, kIdcSizeNwseCursor},
        {{595, 5}, kIdcSizeNeswCursor}, {{5, 395}, kIdcSizeNeswCursor},
    };
    h.o.host.ResetCallCounts();
    for (const auto& c : cases) {
        h.dlg->SetCursorForPoint(c.client);
        EXPECT_EQ(h.o.host.Cursor(), c.cursor) << c.client.x << "," << c.client.y;
    }
    // Near the handle, not on it: the usual arrow again.
    h.dlg->SetCursorForPoint(Point{319, 5});
    EXPECT_EQ(h.o.host.Cursor(), 0);
    // The host hears of changes only: move, nwse, nesw, the arrow.
    EXPECT_EQ(h.o.host.CallCount("SetCursor"), 4);
}

// Where the window system shows a program the pointer only over its own
// pixels (Wayland), the marks follow the pointer while it is over them and
// go once it has left.
TEST(HoverTest, WithoutAPointerBeyondTheWindowOnlyItsOwnPixelsMark) {
    Hover h(Rect{100, 100, 700, 500});
    HostCapabilities offers;
    offers.pointerAnywhere = false;
    h.o.host.SetCapabilities(offers);
    EXPECT_EQ(h.TickAt(Point{-10, -10}), HandleNone) << "near a corner, off the window";
    EXPECT_EQ(h.TickAt(Point{299, 30}), HandleNone) << "near the top handle, in the frame";
    // A painted pixel of the status line, in the band near the bottom-right
    // corner: the window has the pointer there.
    std::optional<Point> painted;
    for (int32_t y = 386; y < 400 && !painted; ++y) {
        for (int32_t x = 575; x < 586 && !painted; ++x) {
            if (h.o.host.Surface().GetPixel(x, y) != h.o.host.LayerKey()) {
                painted = Point{x, y};
            }
        }
    }
    ASSERT_TRUE(painted.has_value());
    EXPECT_EQ(h.TickAt(*painted), HandleBottomRight);
    EXPECT_EQ(h.TickAt(Point{-10, -10}), HandleNone) << "left the window";
}
