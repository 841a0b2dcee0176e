// Fit: the guides laid on the window beneath, the picture shown there or the
// screen's work area, the fitted proportion then held; and what is said
// where there is nothing to fit to.
#include <gtest/gtest.h>

#include <cstdio>

#include "commands/menu_tables.h"
#include "support/user.h"

namespace {

constexpr uint32_t kWindowBeneath = kFitCommands;
constexpr uint32_t kPictureBeneath = kFitCommands + 1;
constexpr uint32_t kScreen = kFitCommands + 2;

// The frame on screen: the rectangle the readout measures and the guides
// divide, one band inside the window in both border modes.
Rect FrameOf(User& u) {
    return u.Window().Inflated(-15);
}

// A 1920 x 1080 screen of grey with a textured picture at `picture`.
std::vector<uint32_t> ScreenWithPicture(const Rect& picture) {
    std::vector<uint32_t> pixels(1920u * 1080u, 0x808080);
    for (int32_t y = picture.top; y < picture.bottom; ++y) {
        for (int32_t x = picture.left; x < picture.right; ++x) {
            const uint32_t h = static_cast<uint32_t>(x * 7919 + y * 104729) * 2654435761u;
            pixels[static_cast<size_t>(y) * 1920 + x] = (h >> 8) & 0xFFFFFF;
        }
    }
    return pixels;
}

// Chooses a Fit item and lets the moment pass that a menu takes to go.
void Fit(User& u, uint32_t command) {
    u.Choose(command);
    u.o.host.AdvanceClock(200);
}

TEST(Fit, TheGuidesLieOnTheWindowThePictureOrTheScreen) {
    const Rect window{400, 200, 1300, 820};
    const Rect picture{523, 301, 1201, 713};
    for (const bool outside : {false, true}) {
        for (const auto& [what, command, target] :
             {std::tuple{"window", kWindowBeneath, window},
              std::tuple{"picture", kPictureBeneath, picture},
              std::tuple{"screen", kScreen, Rect{15, 15, 1905, 1065}}}) {
            GridSettings s = DefaultRecord();
            s.borderOutside = outside;
            User u(Rect{600, 300, 1000, 700}, s);
            u.o.host.SetWindowsBeneath({window});
            u.o.host.SetScreenPicture(ScreenWithPicture(picture));
            Fit(u, command);
            EXPECT_EQ(FrameOf(u), target) << what << (outside ? ", border outside" : "");
            // The fitted proportion is held as the "x.xxx" choice.
            const GridSettings& now = u.dlg->settings;
            EXPECT_EQ(now.aspectIndex, 19) << what;
            EXPECT_TRUE(now.aspectLocked) << what;
            const MenuItem* custom = u.dlg->widthHeightMenu.FindItem(kAspectCommands + 19);
            EXPECT_TRUE(custom->checked) << what;
            char text[16];
            std::snprintf(text, sizeof text, "%.3f",
                          static_cast<double>(target.Width()) / target.Height());
            EXPECT_EQ(custom->text, text) << what << ": the menu shows the fitted ratio";
            const Rect w = u.Window();
            EXPECT_DOUBLE_EQ(now.aspectRatio,
                             static_cast<double>(w.Width() - 30) / (w.Height() - 30))
                << what;
            // The readout shows the target's size.
            EXPECT_EQ(u.dlg->frameRect().Width(), target.Width()) << what;
            EXPECT_EQ(u.dlg->frameRect().Height(), target.Height()) << what;
            EXPECT_TRUE(u.o.host.Messages().empty()) << what;
        }
    }
}

TEST(Fit, TheKeysFitAndTheWheelKeepsTheProportion) {
    const Rect window{400, 200, 1300, 820};
    const Rect picture{523, 301, 1201, 713};
    User u(Rect{600, 300, 1000, 700});
    u.o.host.SetWindowsBeneath({window});
    u.o.host.SetScreenPicture(ScreenWithPicture(picture));
    u.o.host.PressKey(Key::F);
    u.o.host.AdvanceClock(200);
    EXPECT_EQ(FrameOf(u), window);
    u.o.host.PressKey(Key::F, true);
    u.o.host.AdvanceClock(200);
    EXPECT_EQ(FrameOf(u), picture);
    // A step of the minus key keeps 678 : 412.
    u.Type(Key::Minus);
    const Rect w = u.Window();
    EXPECT_LT(w.Width(), picture.Width() + 30);
    EXPECT_NEAR(static_cast<double>(w.Width() - 30) / (w.Height() - 30), 678.0 / 412.0, 0.01);
}

TEST(Fit, NothingToFitToIsSaidAndChangesNothing) {
    const Rect start{600, 300, 1000, 700};
    {
        User u(start);
        u.o.host.SetWindowsBeneath({});
        Fit(u, kWindowBeneath);
        EXPECT_EQ(u.Window(), start);
        ASSERT_EQ(u.o.host.Messages().size(), 1u);
        EXPECT_EQ(u.o.host.Messages()[0], "Plenwick\nNo window beneath the frame");
    }
    {
        // A window of one flat colour.
        User u(start);
        u.o.host.SetWindowsBeneath({Rect{400, 200, 1300, 820}});
        u.o.host.SetScreenPicture(std::vector<uint32_t>(1920u * 1080u, 0x336699));
        const GridSettings before = u.dlg->settings;
        Fit(u, kPictureBeneath);
        EXPECT_EQ(u.Window(), start);
        EXPECT_EQ(u.dlg->settings.aspectIndex, before.aspectIndex);
        ASSERT_EQ(u.o.host.Messages().size(), 1u);
        EXPECT_EQ(u.o.host.Messages()[0], "Plenwick\nNo picture found beneath the frame");
    }
    {
        // The screen cannot be read.
        User u(start);
        Fit(u, kPictureBeneath);
        EXPECT_EQ(u.Window(), start);
        ASSERT_EQ(u.o.host.Messages().size(), 1u);
        EXPECT_EQ(u.o.host.Messages()[0], "Plenwick\nThe screen beneath the frame cannot be read");
    }
}

TEST(Fit, AFitWhoseBandRunsOffTheScreenKeepsTheFrameOnItAndSaysSo) {
    // A maximised window's content area reaches the screen's edges: the
    // window keeps to the screen, the guides one band inside it where the
    // band would run off.
    GridSettings s = DefaultRecord();
    s.borderOutside = false;
    User u(Rect{600, 300, 1000, 700}, s);
    u.o.host.SetWindowsBeneath({Rect{0, 40, 1920, 1080}});
    Fit(u, kWindowBeneath);
    EXPECT_EQ(u.Window(), (Rect{0, 25, 1920, 1080}));
    EXPECT_EQ(FrameOf(u), (Rect{15, 40, 1905, 1065}));
    ASSERT_EQ(u.o.host.Messages().size(), 1u);
    EXPECT_NE(u.o.host.Messages()[0].find("would run off the screen"), std::string::npos);
}

TEST(Fit, ATargetBelowTheSmallestFrameStaysOnTheScreen) {
    const struct {
        const char* what;
        Rect start;  // the frame's centre over the target
        Rect target;
        Rect window;
        std::vector<const char*> said;
    } cases[] = {
        // The band above a window at the screen's top cannot lie on the
        // screen: the window keeps to it, at its smallest height.
        {"a wide short window at the top",
         Rect{535, 0, 665, 130},
         Rect{100, 0, 1100, 100},
         Rect{85, 0, 1115, 130},
         {"would run off the screen"}},
        {"a small window at the corner",
         Rect{0, 0, 130, 130},
         Rect{20, 20, 70, 70},
         Rect{0, 0, 130, 130},
         {"no smaller than 100 pixels a side", "would run off the screen"}},
        {"a small window in the middle",
         Rect{800, 400, 1060, 660},
         Rect{900, 500, 950, 550},
         Rect{860, 460, 990, 590},
         {"no smaller than 100 pixels a side"}},
    };
    for (const auto& c : cases) {
        User u(c.start);
        u.o.host.SetWindowsBeneath({c.target});
        Fit(u, kWindowBeneath);
        EXPECT_EQ(u.Window(), c.window) << c.what;
        EXPECT_TRUE((Rect{0, 0, 1920, 1080}).Contains(u.Window())) << c.what;
        ASSERT_EQ(u.o.host.Messages().size(), 1u) << c.what;
        const std::string& message = u.o.host.Messages()[0];
        for (const char* said : c.said) {
            EXPECT_NE(message.find(said), std::string::npos) << c.what << ": " << message;
        }
        EXPECT_EQ(message.find("smallest around"), std::string::npos) << message;
        // The stored place is the one shown.
        u.o.host.AdvanceClock(5000);
        EXPECT_EQ(StoredWindow(u.o.MainPath()), c.window) << c.what;
    }
}

TEST(Fit, WithoutAWindowBeneathThePictureIsSoughtOnTheScreen) {
    const Rect picture{523, 301, 1201, 713};
    User u(Rect{500, 280, 1230, 740});
    u.o.host.SetWindowsBeneath({});
    u.o.host.SetScreenPicture(ScreenWithPicture(picture));
    Fit(u, kPictureBeneath);
    EXPECT_EQ(FrameOf(u), picture);
}

}  // namespace
