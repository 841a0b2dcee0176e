// What lies beneath the overlay on an X screen: the window under a point
// and the screen's pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "common/geometry.h"

// The content area (root coordinates) of the top-level window that shows at
// `point` beneath `overlay` in the stacking order: its client window, without
// a window manager's frame. Windows above the overlay, the overlay's own and
// override-redirect ones (menus, tooltips) are passed over. `display`: an
// Xlib Display*.
std::optional<Rect> ClientAreaBeneath(void* display, Point point, unsigned long overlay);

// The root window's pixels in `area` as 0x00RRGGBB, top row first: what the
// screen shows there. False when the server does not give them.
bool ReadRootPixels(void* display, const Rect& area, std::vector<uint32_t>& pixels);
