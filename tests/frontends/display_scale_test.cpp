/*
 * Checks how a screen's scale is worked out: wishes read from Qt's environment variables come
 * first, then the density from Xft.dpi, then the monitor's physical density. The environment is
 * passed in as a function, so the tests don't depend on the real one.
 */
#include "platform/linux/display_scale.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The map is captured by copy, since the returned function outlives the parameter.
Environment With(std::map<std::string, std::string> values) {
    return [values](const std::string& name) -> std::optional<std::string> {
        const auto it = values.find(name);
        return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
}

TEST(DisplayScale, TheWishComesFromQtsVariablesAndBadValuesAreLeftOut) {
    const ScaleWish none = ReadScaleWish(With({}));
    EXPECT_EQ(none.global, 1.0);
    EXPECT_TRUE(none.byIndex.empty());
    EXPECT_TRUE(none.byName.empty());

    // Entries that are no positive number are dropped and the rest close up, so the 1 that stood
    // fourth ends at index 1.
    const ScaleWish list =
        ReadScaleWish(With({{"QT_SCALE_FACTOR", "1.5"}, {"QT_SCREEN_SCALE_FACTORS", "2;x;-1;1"}}));
    EXPECT_EQ(list.global, 1.5);
    EXPECT_EQ(list.byIndex, (std::vector<double>{2, 1}));

    const ScaleWish named = ReadScaleWish(
        With({{"QT_SCALE_FACTOR", "big"}, {"QT_SCREEN_SCALE_FACTORS", "DP-1=2; HDMI-1 = 1.25;"}}));
    EXPECT_EQ(named.global, 1.0);
    EXPECT_EQ(named.byName, (std::map<std::string, double>{{"DP-1", 2}, {"HDMI-1", 1.25}}));
}

TEST(DisplayScale, XftDpiIsReadFromTheResources) {
    EXPECT_EQ(XftDpi("Xft.antialias:\t1\nXft.dpi:\t192\nXft.hinting:\t1\n"), 192.0);
    EXPECT_EQ(XftDpi("Xft.dpi: 96\nXft.dpi: 144\n"), 144.0);  // the last one counts
    EXPECT_EQ(XftDpi("Xft.dpix:\t192\n*dpi:\t192\n"), std::nullopt);
    EXPECT_EQ(XftDpi("Xft.dpi:\tlarge\n"), std::nullopt);
    EXPECT_EQ(XftDpi(""), std::nullopt);
}

// Densities are divided by 96. Xft.dpi goes to the nearest quarter: 110 / 96 is 1.146, nearer to
// 1.25 than to 1. The physical density is rounded more coarsely: 163 / 96 is 1.70 and gives 1.5,
// not 1.75. The global wish multiplies the result, 3 x 2 = 6, which is then held to 4.
TEST(DisplayScale, AScreenTakesItsWishElseItsDensity) {
    ScaleWish wish;
    wish.byIndex = {2.0};
    wish.byName = {{"DP-2", 1.5}};
    const struct {
        const char* what;
        ScaleWish wish;
        int index;
        const char* name;
        std::optional<double> xft;
        double physical;
        double scale;
    } cases[] = {
        {"nothing set, 96 dpi", {}, 0, "screen", std::nullopt, 96, 1.0},
        {"Xft.dpi 144", {}, 0, "screen", 144.0, 96, 1.5},
        {"Xft.dpi 192 over a physical 96", {}, 0, "screen", 192.0, 96, 2.0},
        {"Xft.dpi 120 to the quarter", {}, 0, "screen", 120.0, 96, 1.25},
        {"Xft.dpi 110 to the nearest quarter", {}, 0, "screen", 110.0, 96, 1.25},
        {"Xft.dpi 72: never below 1", {}, 0, "screen", 72.0, 96, 1.0},
        {"a 27-inch 1440p monitor stays at 1", {}, 0, "screen", std::nullopt, 109, 1.0},
        {"a 27-inch 4K monitor", {}, 0, "screen", std::nullopt, 163, 1.5},
        {"a 24-inch 4K monitor", {}, 0, "screen", std::nullopt, 184, 2.0},
        {"no size reported", {}, 0, "screen", std::nullopt, 0, 1.0},
        {"an unbelievable size", {}, 0, "screen", std::nullopt, 5000, 1.0},
        {"the list by index", wish, 0, "DP-1", 96.0, 96, 2.0},
        {"the name before the index", wish, 0, "DP-2", 96.0, 96, 1.5},
        {"past the list: the density", wish, 1, "DP-3", 144.0, 96, 1.5},
        {"the global wish multiplies", ScaleWish{2.0, {}, {}}, 0, "screen", 144.0, 96, 3.0},
        {"and is held to 4", ScaleWish{3.0, {}, {}}, 0, "screen", 192.0, 96, 4.0},
    };
    for (const auto& c : cases) {
        // Comparing doubles for equality works here because quarters are exact in binary.
        EXPECT_EQ(ScreenScale(c.wish, c.index, c.name, c.xft, c.physical), c.scale) << c.what;
    }
}

}  // namespace
