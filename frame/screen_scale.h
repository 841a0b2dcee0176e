// Which screen a window is on: the one it covers most, and its scale.
#pragma once

#include <optional>

#include "host/window_host.h"

// The screen the window covers most (the first of equals); a window on no
// screen is on the primary one. A host that lists no screens has one, the
// primary.
Rect ScreenOf(const Screens& screens, const Rect& window);

// The part of that screen windows may cover (without the desktop's panels),
// where the host knows it; else the whole screen.
Rect WorkAreaOf(const Screens& screens, const Rect& window);

// The scale of that screen; a host that lists no screens has the scale 1.
double ScaleOnScreens(const Screens& screens, const Rect& window);

// The chrome's scale for a window at `window`: the user's fixed scale where
// there is one, else that of the screen it covers most; within the scales
// the chrome has.
double ChromeScaleFor(const Screens& screens, const Rect& window, std::optional<double> fixed);
