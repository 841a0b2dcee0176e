// The chrome's scale on each screen of an X11 desktop: the user's wish in
// Qt's variables (QT_SCREEN_SCALE_FACTORS, QT_SCALE_FACTOR), else the
// density Xft.dpi gives, else the screen's own. Qt's scaling itself stays
// off: the overlay works in screen pixels, and these variables only size its
// chrome. Pure decisions, tested without a display.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/linux/launch.h"

struct ScaleWish {
    double global = 1.0;  // QT_SCALE_FACTOR
    // QT_SCREEN_SCALE_FACTORS, as a list by screen order ("2;1") or by
    // screen name ("DP-1=2;HDMI-1=1").
    std::vector<double> byIndex;
    std::map<std::string, double> byName;
};

// The wish the variables hold; values that are not positive numbers are
// left out.
ScaleWish ReadScaleWish(const Environment& environment);

// Xft.dpi in the X resources (the RESOURCE_MANAGER text), if set to a
// positive number.
std::optional<double> XftDpi(const std::string& resources);

// One screen's scale, from 1 to 4: the wish for the screen (by name, else by
// index) or the density, Xft.dpi / 96 to the nearest quarter, or where it is
// not set the screen's physical density / 96 to the nearest half (a
// monitor's reported size is rough); times the global wish.
double ScreenScale(const ScaleWish& wish, int index, const std::string& name,
                   std::optional<double> xftDpi, double physicalDpi);
