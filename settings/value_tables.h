// The fixed tables that turn the record's small integers into values: ratios,
// colour schemes, grid steps, transparency levels, corners and guide kinds.
#pragma once

#include <cstdint>

#include "common/geometry.h"
#include "settings/grid_settings.h"
#include "settings/guide_kinds.h"

// Frame corners; the type of the zero point and of the resize anchor.
enum Corner : int32_t {
    TopLeft = 0,
    TopRight = 1,
    BottomLeft = 2,
    BottomRight = 3,
};

// The colour that is see-through on screen.
constexpr Colorref kTransparentKey = Rgb(1, 254, 1);

struct ColorScheme {
    const char* caption;  // nullptr for the scheme without a menu item
    Colorref darkColor;
    Colorref lightColor;
    Colorref lineColor;
};
constexpr int32_t kColorSchemeCount = 11;
inline constexpr ColorScheme kColorSchemes[kColorSchemeCount] = {
    {"Gray", Rgb(50, 50, 50), Rgb(240, 240, 240), Rgb(80, 80, 80)},
    {"Yellow", Rgb(80, 80, 0), Rgb(255, 255, 240), Rgb(240, 240, 0)},
    {"Green", Rgb(0, 80, 0), Rgb(240, 255, 240), Rgb(0, 240, 0)},
    {"Sea", Rgb(0, 80, 60), Rgb(240, 255, 248), Rgb(0, 240, 160)},
    {"Red", Rgb(80, 0, 0), Rgb(255, 240, 240), Rgb(240, 0, 0)},
    {"Fuchsia", Rgb(80, 0, 80), Rgb(255, 240, 255), Rgb(240, 0, 240)},
    {"Aqua", Rgb(0, 80, 80), Rgb(240, 255, 255), Rgb(0, 240, 240)},
    {"Green Yellow", Rgb(20, 80, 0), Rgb(245, 255, 240), Rgb(120, 240, 0)},
    {"Orange", Rgb(80, 60, 0), Rgb(255, 248, 240), Rgb(240, 180, 0)},
    {"Pink", Rgb(80, 0, 60), Rgb(255, 240, 245), Rgb(240, 0, 180)},
    {nullptr, Rgb(0, 0, 80), Rgb(240, 240, 255), Rgb(0, 0, 240)},
};
// The scheme of a stored index; nullptr for an index outside the table.
const ColorScheme* FindColorScheme(int32_t scheme);

// What each ratio index is called: in the status line, in the Ratio Lines
// menu and in the Width/Height menu (nullptr: no item there). The status
// text of indices 0, 18 and 19 is the value itself, written as "%0.3f".
struct RatioCaption {
    const char* status;
    const char* ratioLines;
    const char* widthHeight;
};
constexpr int32_t kRatioIndexCount = 20;
inline constexpr RatioCaption kRatioCaptions[kRatioIndexCount] = {
    {nullptr, nullptr, "Free Size"},
    {"1.618", "1.618", "1.618 "},
    {"0.618", "0.618", "0.618"},
    {"1/1", nullptr, "1:1"},
    {"2/1", "2", "2:1"},
    {"3/1", "3", "3:1"},
    {"3/2", "3/2", "3:2"},
    {"4/3", "4/3", "4:3"},
    {"5/3", "5/3", "5:3"},
    {"5/4", "5/4", "5:4"},
    {"sqrt(2)", "sqrt(2)", "sqrt(2)"},
    {"1/2", "1/2", "1:2"},
    {"1/3", "1/3", "1:3"},
    {"2/3", "2/3", "2:3"},
    {"3/4", "3/4", "3:4"},
    {"3/5", "3/5", "3:5"},
    {"4/5", "4/5", "4:5"},
    {"1/sqrt(2)", "1/sqrt(2)", "1/sqrt(2)"},
    {nullptr, nullptr, "Ratio Lines"},
    {nullptr, nullptr, "x.xxx"},  // rewritten with the custom ratio before each showing
};

// The Width/Height choice of the frame's own proportion, "x.xxx".
inline constexpr int32_t kCustomAspectIndex = 19;

// Index 1 to 17 give fixed values, 18 the record's ratioValue, 19 its
// customAspect; 0 and every other index its aspectRatio.
double RatioForIndex(int32_t index, const GridSettings& settings);

struct GridStep {
    bool inPixels;
    int32_t step;
};
GridStep GridStepForChoice(int32_t gridChoice);

constexpr int32_t kTransparencyLevels = 10;
// Opacity byte of a transparency level: 255 - level * 255 / 10, low 8 bits.
uint8_t WindowAlpha(int32_t level);
