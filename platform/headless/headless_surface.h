// The surface the headless host paints into: the platform's own drawing
// surface, the software raster on Linux and GDI on Windows.
#pragma once

#ifdef _WIN32
#include "platform/win32/gdi/gdi_surface.h"
using HeadlessSurface = GdiSurface;
#else
#include "platform/raster/raster_surface.h"
using HeadlessSurface = RasterSurface;
#endif
