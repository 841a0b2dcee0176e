// A held ratio whose usual fit is larger than the screen: the largest frame
// of that ratio on the window's screen, so that the frame has the ratio the
// menu marks, and drags and steps go on from there.
#include <gtest/gtest.h>

#include <cmath>

#include "commands/menu_tables.h"
#include "support/user.h"

namespace {

constexpr uint32_t kOneToThree = kAspectCommands + 12;  // Width/Height > 1:3
constexpr uint32_t kThreeToOne = kAspectCommands + 5;   // Width/Height > 3:1

double FrameRatio(User& u) {
    const Rect w = u.Window();
    return static_cast<double>(w.Width() - 30) / (w.Height() - 30);
}

TEST(RatioFit, ARatioTooTallForTheScreenGivesTheLargestFrameOfIt) {
    const struct {
        const char* what;
        uint32_t command;
        double ratio;
        int32_t zeroPoint;
        Rect window;
        Rect fitted;
    } cases[] = {
        // 1:3 of a 412-high frame is 412 x 1236, taller than the 1080 screen:
        // 350 x 1050 instead, the top-left corner kept as far as it can be.
        {"zero point top left", kOneToThree, 1.0 / 3.0, TopLeft, Rect{300, 200, 1021, 642},
         Rect{300, 0, 680, 1080}},
        // The bottom-right corner kept: the window grows up and to the left.
        {"zero point bottom right", kOneToThree, 1.0 / 3.0, BottomRight, Rect{300, 200, 1021, 642},
         Rect{641, 0, 1021, 1080}},
        // 3:1 of a 700-wide frame is 2100 wide: 1890 x 630, the top-left
        // corner moved left as far as the screen needs.
        {"too wide", kThreeToOne, 3.0, TopLeft, Rect{300, 100, 1030, 1030},
         Rect{0, 100, 1920, 760}},
    };
    for (const auto& c : cases) {
        GridSettings s = DefaultRecord();
        s.zeroPoint = c.zeroPoint;
        User u(c.window, s);
        u.Choose(c.command);
        EXPECT_TRUE(u.dlg->settings.aspectLocked) << c.what;
        EXPECT_EQ(u.Window(), c.fitted) << c.what;
        EXPECT_NEAR(FrameRatio(u), c.ratio, 0.005) << c.what;
    }
}

TEST(RatioFit, StepsAndDragsGoOnFromTheFittedFrame) {
    User u(Rect{300, 200, 1021, 642});
    u.Choose(kOneToThree);
    const Rect fitted = u.Window();
    ASSERT_EQ(fitted, (Rect{300, 0, 680, 1080}));
    // One step of the minus key: a step, not a jump to another size.
    u.Type(Key::Minus);
    const Rect smaller = u.Window();
    EXPECT_LT(smaller.Height(), fitted.Height());
    EXPECT_GE(smaller.Height(), fitted.Height() - 15);
    EXPECT_NEAR(FrameRatio(u), 1.0 / 3.0, 0.01);
    // A corner drag up and in resizes, keeping the ratio.
    const Rect before = u.Window();
    u.Drag(Point{before.Width() - 5, before.Height() - 5}, -30, -90);
    EXPECT_LT(u.Window().Height(), before.Height());
    EXPECT_NEAR(FrameRatio(u), 1.0 / 3.0, 0.01);
}

}  // namespace
