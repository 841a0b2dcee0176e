// Which screen's scale a window takes: that of the screen it covers most.
#pragma once

#include "host/window_host.h"

// The scale of the screen the window covers most (the first of equals); a
// window on no screen takes the primary screen's, and a host that lists no
// screens has the scale 1.
double ScaleOnScreens(const Screens& screens, const Rect& window);
