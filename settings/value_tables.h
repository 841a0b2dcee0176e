// The fixed tables that turn the record's small integers into values: ratios,
// colour schemes, grid steps, transparency levels, corners and guide kinds.
#pragma once

#include <cstdint>

#include "common/geometry.h"
#include "settings/grid_settings.h"

// Frame corners; the type of the zero point and of the resize anchor.
enum Corner : int32_t {
    TopLeft = 0,
    TopRight = 1,
    BottomLeft = 2,
    BottomRight = 3,
};

enum GuideKind : int32_t {
    ThreeByThreeSimple = 0,
    ThreeByThree = 1,
    Spiral90 = 2,
    Spiral180 = 3,
    Spiral360 = 4,
    CircleCenter = 5,
    CircleZeroPoint = 6,
    EllipseCenter = 7,
    EllipseZeroPoint = 8,
    HorizontalLines = 9,
    VerticalLines = 10,
    Angles = 11,
    CrossCenter = 12,
    CrossDiagonal = 13,
    TwoLines = 14,
    RectangleCenter = 15,
    CenterHLines = 16,
    CenterVLines = 17,
};
constexpr int32_t kGuideKindCount = 18;

// The colour that is see-through on screen.
constexpr Colorref kTransparentKey = Rgb(1, 254, 1);

struct ColorScheme {
    const char* caption;  // nullptr for the scheme without a menu item
    Colorref darkColor;
    Colorref lightColor;
    Colorref lineColor;
};
constexpr int32_t kColorSchemeCount = 11;
extern const ColorScheme kColorSchemes[kColorSchemeCount];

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
