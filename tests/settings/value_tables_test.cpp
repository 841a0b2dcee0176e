/*
 * Pins the exact numbers the settings tables give, so that a change to a formula or a table entry
 * shows up as a failed row. The tests call the functions directly, with no window or host, and mix
 * ordinary inputs with ones outside the tables to fix the fallbacks too.
 */
#include <gtest/gtest.h>

#include "settings/settings_store.h"
#include "settings/value_tables.h"

TEST(Defaults, CentredOnTheDesktop) {
    const struct {
        Rect desktop;
        int32_t left, top;
    } cases[] = {
        {{0, 0, 1920, 1080}, 660, 355},
        {{0, 0, 1280, 720}, 340, 175},
        {{100, 50, 1380, 770}, 340, 175},  // offsets as the formula takes them
    };
    // A 1920 x 1080 desktop gives (1920 - 600) / 2 = 660 and (1080 - 370) / 2 = 355. The third
    // desktop starts at (100, 50) but is also 1280 x 720, so it gives 340 and 175 again: its
    // origin is not added.
    for (const auto& c : cases) {
        GridSettings s;
        s.guideKindsText = "1,";
        s.gridStepX = 77;
        ApplyDefaults(s, c.desktop);
        EXPECT_EQ(s.windowWidth, 600);
        EXPECT_EQ(s.windowHeight, 370);
        EXPECT_EQ(s.windowLeft, c.left);
        EXPECT_EQ(s.windowTop, c.top);
        EXPECT_EQ(s.gridChoice, 4);
        EXPECT_EQ(s.colorScheme, 4);
        EXPECT_EQ(s.gridStyle, 0);
        EXPECT_EQ(s.ratioIndex, 1);
        EXPECT_TRUE(s.borderOutside);
        EXPECT_TRUE(s.ratioMultiply);
        EXPECT_FALSE(s.onTop);
        EXPECT_FALSE(s.aspectLocked);
        EXPECT_DOUBLE_EQ(s.customAspect, 1.618);
        EXPECT_EQ(s.guideKindsText, "1,") << "defaults leave the text";
        EXPECT_EQ(s.gridStepX, 77) << "defaults leave the derived fields";
    }
}

TEST(RatioForIndexTest, Table) {
    GridSettings s;
    s.aspectRatio = 2.5;
    s.ratioValue = 0.75;
    s.customAspect = 1.2;
    const struct {
        int32_t index;
        double value;
    } cases[] = {
        {0, 2.5},
        {1, 1.618034},
        {2, 0.618034},
        {7, 1.3333333333333333},
        {10, 1.4142135381698608},
        {12, 0.3333333333333333},
        {17, 0.7071067932881648},
        {18, 0.75},
        {19, 1.2},
        {20, 2.5},
        {-1, 2.5},
    };
    // Indexes 18 and 19 read ratioValue and customAspect from the record; 0, 20 and -1 fall back
    // to aspectRatio.
    for (const auto& c : cases) {
        EXPECT_EQ(RatioForIndex(c.index, s), c.value) << "index " << c.index;
    }
    // Entry 10 is the square root of two at float precision, not the nearest double.
    EXPECT_NE(RatioForIndex(10, s), 1.4142135623730951);
}

TEST(GridStepForChoiceTest, Table) {
    const struct {
        int32_t choice;
        bool inPixels;
        int32_t step;
    } cases[] = {{0, false, 25}, {1, false, 5},   {5, false, 33},     {6, false, 50},
                 {7, false, 25}, {9, false, 25},  {10, true, 10},     {16, true, 100},
                 {17, true, 25}, {-3, false, 25}, {1000000, true, 25}};
    // An unlisted choice falls back to step 25, yet inPixels still follows its number: -3 gives
    // false, 17 gives true.
    for (const auto& c : cases) {
        const GridStep g = GridStepForChoice(c.choice);
        EXPECT_EQ(g.inPixels, c.inPixels) << c.choice;
        EXPECT_EQ(g.step, c.step) << c.choice;
    }
}

TEST(WindowAlphaTest, Levels) {
    const uint8_t expected[] = {255, 230, 204, 179, 153, 128, 102, 77, 51, 26};
    for (int32_t level = 0; level < 10; ++level) {
        EXPECT_EQ(WindowAlpha(level), expected[level]) << level;
    }
    // The values fit 255 minus level x 25.5 cut to a whole number, kept in eight bits. Level 11
    // gives 255 - 280 = -25, which wraps to 231; level -1 gives 280, which wraps to 24.
    EXPECT_EQ(WindowAlpha(10), 0);
    EXPECT_EQ(WindowAlpha(11), 255 - 280 + 256);
    EXPECT_EQ(WindowAlpha(-1), (255 + 25) & 0xFF);
}
