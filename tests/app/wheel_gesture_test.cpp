// A wheel gesture on a handle: each step moves the marks away from the
// pointer, so the overlay holds the pointer until it moves or the wheel
// pauses; no notch of the gesture reaches the window beneath. The headless
// host delivers each notch as X11 does: to the overlay on a painted band
// pixel or while it holds the pointer, else to the window beneath.
#include <gtest/gtest.h>

#include "support/user.h"

namespace {

// Points at a client point and lets the hover tick paint its mark.
void HoverAt(User& u, Point client) {
    u.PointAt(u.o.ToScreen(client));
    u.o.host.AdvanceClock(200);
}

TEST(WheelGesture, EveryNotchOfAGestureOnAMarkResizes) {
    const struct {
        const char* what;
        Point client;  // on the mark, in the starting 600 x 370 window
        int16_t delta;
        int notches;
    } cases[] = {
        {"bottom-right corner, smaller", Point{594, 364}, -120, 5},
        {"bottom-right corner, larger", Point{594, 364}, 120, 5},
        {"top handle, smaller", Point{300, 5}, -120, 6},
    };
    for (const auto& c : cases) {
        User u(Rect{300, 200, 900, 570});
        HoverAt(u, c.client);
        const Rect start = u.Window();
        for (int i = 0; i < c.notches; ++i) {
            EXPECT_TRUE(u.o.host.TurnWheelWhereItLands(c.delta)) << c.what << ": notch " << i + 1;
            u.o.host.AdvanceClock(100);
        }
        EXPECT_EQ(u.Window().Width() - start.Width(), c.notches * (c.delta > 0 ? 5 : -5)) << c.what;
        EXPECT_TRUE(u.o.host.HasCapture()) << c.what << ": held during the gesture";
        // A pause ends the gesture; the pointer goes back to the desktop.
        u.o.host.AdvanceClock(600);
        EXPECT_FALSE(u.o.host.HasCapture()) << c.what;
    }
}

TEST(WheelGesture, MovingThePointerEndsIt) {
    User u(Rect{300, 200, 900, 570});
    HoverAt(u, Point{594, 364});
    EXPECT_TRUE(u.o.host.TurnWheelWhereItLands(-120));
    EXPECT_TRUE(u.o.host.HasCapture());
    const Point at = u.o.host.Pointer();
    u.PointAt(at);  // the window moved under a still pointer: no end
    EXPECT_TRUE(u.o.host.HasCapture());
    u.PointAt(Point{at.x - 40, at.y - 40});
    EXPECT_FALSE(u.o.host.HasCapture());
    // Off the marks now: the next notch is the window beneath's.
    EXPECT_FALSE(u.o.host.TurnWheelWhereItLands(-120));
}

TEST(WheelGesture, APressDuringTheGestureStartsItsOwnDrag) {
    User u(Rect{300, 200, 900, 570});
    HoverAt(u, Point{594, 364});
    u.o.host.TurnWheelWhereItLands(120);
    const Rect before = u.Window();
    u.Drag(Point{before.Width() - 6, before.Height() - 6}, 20, 10);
    EXPECT_EQ(u.Window().Width(), before.Width() + 20);
    EXPECT_FALSE(u.o.host.HasCapture());
    u.o.host.AdvanceClock(600);  // the gesture's timer, if any were left, changes nothing
    EXPECT_EQ(u.Window().Width(), before.Width() + 20);
}

}  // namespace
