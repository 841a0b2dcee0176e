/*
 * Tests how a window given in the program's screen pixels is put on one of several outputs, first
 * at plain scale and then with fractional scales. In the scaled case the surface starts at whole
 * logical pixels, so the picture is shifted inside a slightly larger buffer to land on its exact
 * device pixel. Scales are counted in 120ths, 180 being 1.5.
 */
#include <gtest/gtest.h>

#include "platform/wayland/output_place.h"

// The margin is the window's corner minus the output's and may be negative: 1200 - 1280 = -80. The
// larger covered area decides, there with 641 of 721 columns on the second output. On a tie the
// earlier output wins, and with no overlap the nearest one.
TEST(OutputPlace, TheOutputTheWindowCoversMostAndTheMarginsFromIt) {
    // Two outputs side by side, the second a little lower.
    const std::vector<Rect> outputs = {Rect{0, 0, 1280, 720}, Rect{1280, 100, 3200, 1180}};
    const struct {
        const char* what;
        Rect window;
        size_t output;
        Point margin;
    } cases[] = {
        {"on the first", Rect{300, 150, 1021, 592}, 0, Point{300, 150}},
        {"on the second", Rect{1400, 300, 2121, 742}, 1, Point{120, 200}},
        {"across, mostly on the second", Rect{1200, 300, 1921, 742}, 1, Point{-80, 200}},
        {"across, mostly on the first", Rect{900, 300, 1621, 742}, 0, Point{900, 300}},
        {"halves: the first of equals", Rect{1180, 200, 1380, 400}, 0, Point{1180, 200}},
        {"on none, nearest the second", Rect{3300, 500, 3500, 700}, 1, Point{2020, 400}},
        {"on none, above the first", Rect{100, -500, 300, -300}, 0, Point{100, -500}},
    };
    for (const auto& c : cases) {
        const auto place = PlaceOnOutputs(outputs, c.window);
        ASSERT_TRUE(place.has_value()) << c.what;
        EXPECT_EQ(place->output, c.output) << c.what;
        EXPECT_EQ(place->margin, c.margin) << c.what;
    }
    EXPECT_FALSE(PlaceOnOutputs({}, Rect{0, 0, 10, 10}).has_value()) << "no output, no place";
}

TEST(OutputPlace, AScaledOutputTakesThePictureExactlyOnItsDevicePixels) {
    // The scale is the mode's width over the logical width, 1920 * 120 / 1280 = 180.
    EXPECT_EQ(Scale120(1920, 1280), 180);
    EXPECT_EQ(Scale120(2560, 1280), 240);
    EXPECT_EQ(Scale120(1600, 1280), 150);
    EXPECT_EQ(Scale120(0, 1280), 120) << "no mode known";
    // 1.5 beside 1: the second output's device pixels start at its logical
    // place times its scale (the first's reach past it: with mixed scales
    // the program's screen pixels overlap).
    const std::vector<ScaledOutput> outputs = {{Rect{0, 0, 1280, 720}, 180},
                                               {Rect{1280, 0, 2560, 1024}, 120}};
    EXPECT_EQ(outputs[0].Device(), (Rect{0, 0, 1920, 1080}));
    EXPECT_EQ(outputs[1].Device(), (Rect{1280, 0, 2560, 1024}));
    const struct {
        const char* what;
        Rect window;
        std::optional<size_t> keep;
        ScaledPlace place;
    } cases[] = {
        // At 1.5 a step is 3 device pixels, 2 logical: 301 = 300 + 1.
        {"at 1.5, off the step",
         Rect{301, 152, 1022, 594},
         {},
         {0, {200, 100}, {1, 2}, 723, 444, 482, 296}},
        {"at 1.5, on the step",
         Rect{300, 150, 1020, 591},
         {},
         {0, {200, 100}, {0, 0}, 720, 441, 480, 294}},
        {"at 1.5, before the output",
         Rect{-4, 0, 296, 300},
         {},
         {0, {-4, 0}, {2, 0}, 303, 300, 202, 200}},
        {"at 1, every pixel",
         Rect{2000, 10, 2100, 110},
         {},
         {1, {720, 10}, {0, 0}, 100, 100, 100, 100}},
        {"kept on the first",
         Rect{2000, 10, 2100, 110},
         0,
         {0, {1332, 6}, {2, 1}, 102, 102, 68, 68}},
    };
    // Traced for x in the first row: 301 goes down to 300, which is margin 200 with offset 1; 721
    // + 1 = 722 goes up to 723, or 482 logical. Below zero the rounding is still downwards: -4
    // goes to -6 with offset 2. A kept output wins even where the window lies wholly on another.
    for (const auto& c : cases) {
        const auto place = PlaceScaled(outputs, c.window, c.keep);
        ASSERT_TRUE(place.has_value()) << c.what;
        EXPECT_EQ(*place, c.place) << c.what;
        // The picture's top-left lands on its device pixel exactly.
        const ScaledOutput& o = outputs[place->output];
        const int64_t landed = int64_t{o.Device().left} +
                               int64_t{place->margin.x} * o.scale120 / 120 + place->offset.x;
        EXPECT_EQ(landed, c.window.left) << c.what;
        EXPECT_GE(place->bufferWidth, place->offset.x + c.window.Width()) << c.what;
        // Multiplied out instead of divided, so a buffer that is no whole number of logical pixels
        // fails here and isn't hidden by rounding.
        EXPECT_EQ(int64_t{place->logicalWidth} * o.scale120, int64_t{place->bufferWidth} * 120)
            << c.what;
    }
    // At 1.25 a step is 5 device pixels, 4 logical.
    const auto quarter = PlaceScaled({{Rect{0, 0, 1536, 864}, 150}}, Rect{7, 3, 107, 53});
    ASSERT_TRUE(quarter.has_value());
    EXPECT_EQ(*quarter, (ScaledPlace{0, {4, 0}, {2, 3}, 105, 55, 84, 44}));
}
