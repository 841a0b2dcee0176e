// The program's icon, drawn once here for every size and platform: a framed
// golden section, the product in one glance.
#pragma once

#include <cstdint>

#include "host/draw_surface.h"

// Paints the icon into the size x size square at the surface's origin.
void PaintAppIcon(DrawSurface& surface, int32_t size);
