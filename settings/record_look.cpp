/*
 * Looks up a record's ratios and colours in the value tables.
 */
#include "settings/record_look.h"

void DeriveRatios(GridSettings& s) {
    // ratioValue goes first: with aspectIndex 18, the next line copies it into aspectRatio.
    s.ratioValue = RatioForIndex(s.ratioIndex, s);
    s.aspectRatio = RatioForIndex(s.aspectIndex, s);
}

ColorScheme ShownColours(int32_t scheme, const std::optional<Colorref>& customLine) {
    ColorScheme colours{nullptr, 0, 0, 0};
    if (const ColorScheme* found = FindColorScheme(scheme)) {
        colours = *found;
    }
    if (customLine) {
        colours.lineColor = *customLine;
    }
    return colours;
}
