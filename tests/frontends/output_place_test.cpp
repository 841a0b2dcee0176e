#include <gtest/gtest.h>

#include "platform/wayland/output_place.h"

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
