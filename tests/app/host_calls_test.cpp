// What the overlay asks of its host per event: the events carry the
// pointer, the overlay keeps the rectangle it set, so a drag step is one
// move (and one present when the size changes) and a resting pointer costs
// nothing.
#include <gtest/gtest.h>

#include "resources/resource_ids.h"
#include "support/user.h"

TEST(HostCalls, EachEventAsksOnlyWhatTheOverlayCannotKnow) {
    User u(Rect{300, 200, 900, 570});
    const Rect start = u.Window();
    // A resting pointer: the hover tick asks nothing (the pointer's place
    // came with its last event).
    u.PointAt(Point{start.left + 200, start.top + 200});
    u.o.host.AdvanceClock(200);
    u.o.host.ResetCallCounts();
    u.o.host.AdvanceClock(100);
    EXPECT_EQ(u.o.host.CallCount(), 0);

    // A move drag on the top handle: each step moves the window, nothing else.
    const Point top{start.Width() / 2, 5};
    u.Press(top);
    Point at = u.o.ToScreen(top);
    at = Point{at.x + 7, at.y + 3};
    u.PointAt(at);  // the first step sets the move cursor
    u.o.host.ResetCallCounts();
    u.PointAt(Point{at.x + 7, at.y + 3});
    EXPECT_EQ(u.o.host.CallCount(), 1);
    EXPECT_EQ(u.o.host.CallCount("MoveWindow"), 1);
    u.Release();
    EXPECT_EQ(u.Window(), start.Translated(14, 6));

    // A resize drag on the bottom-right corner: a resize and one present.
    const Rect moved = u.Window();
    const Point corner{moved.Width() - 5, moved.Height() - 5};
    u.Press(corner);
    at = u.o.ToScreen(corner);
    u.PointAt(Point{at.x + 4, at.y + 4});
    u.o.host.ResetCallCounts();
    const int32_t paints = u.o.host.PaintCount();
    u.PointAt(Point{at.x + 9, at.y + 9});
    EXPECT_EQ(u.o.host.CallCount(), 2);
    EXPECT_EQ(u.o.host.Cursor(), kIdcSizeNwseCursor) << "the gesture's cursor stays";
    EXPECT_EQ(u.o.host.CallCount("MoveWindow"), 1);
    EXPECT_EQ(u.o.host.CallCount("RedrawWindow"), 1);
    EXPECT_EQ(u.o.host.PaintCount(), paints + 1);
    u.Release();
    EXPECT_EQ(u.Window().Width(), moved.Width() + 9);

    // A wheel notch: the screens (they bound the size), the gesture's
    // pause timer started again, a resize, a present; the first notch of a
    // gesture also holds the pointer.
    u.o.host.ResetCallCounts();
    u.o.host.TurnWheel(120);
    EXPECT_EQ(u.o.host.CallCount(), 5);
    EXPECT_EQ(u.o.host.CallCount("SetCapture"), 1);
    u.o.host.ResetCallCounts();
    u.o.host.TurnWheel(120);
    EXPECT_EQ(u.o.host.CallCount(), 4);
    EXPECT_EQ(u.o.host.CallCount("GetScreens"), 1);
    EXPECT_EQ(u.o.host.CallCount("SetTimer"), 1);
    EXPECT_EQ(u.o.host.CallCount("MoveWindow"), 1);
    EXPECT_EQ(u.o.host.CallCount("RedrawWindow"), 1);
}

// A place the window system chose is what the overlay then works from and
// stores.
TEST(HostCalls, APlaceTheWindowSystemChoseIsKept) {
    User u(Rect{300, 200, 900, 570});
    u.o.host.PlaceWindowFromOutside(Rect{40, 50, 700, 450});
    u.Type(Key::Right);
    EXPECT_EQ(u.Window(), (Rect{50, 50, 710, 450}));
    u.dlg->OnOK();
    GridSettings s;
    GuideKindList kinds;
    ASSERT_TRUE(LoadSettings(u.o.MainPath(), s, kinds));
    EXPECT_EQ(s.windowLeft, 50);
    EXPECT_EQ(s.windowWidth, 660);
}
