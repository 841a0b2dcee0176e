// Qt's screens as the overlay sees them on X11.
#pragma once

#include <vector>

#include "host/window_host.h"
#include "platform/linux/display_scale.h"

class QRect;

// A Qt rectangle as the core's (right and bottom exclusive).
Rect RectOf(const QRect& rect);

// The Xlib Display* Qt is connected to, or nullptr.
void* X11Display();

// Each of Qt's screens, in Qt's order, with the chrome's scale on it (the
// wish, Xft.dpi as the desktop has it now, or the screen's density).
std::vector<ScreenArea> ScreenAreas(const ScaleWish& wish);
