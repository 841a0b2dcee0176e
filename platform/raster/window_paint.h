// Painting part of a hosted window's picture into its surface.
#pragma once

#include "common/geometry.h"

class HostedWindow;
class RasterSurface;

// Paints the part of the window inside `client` (its pixels) into the
// surface, every other pixel kept; false where the part lies outside it.
bool PaintWindowPart(HostedWindow& window, RasterSurface& surface, const Rect& client);
