#pragma once

#include <optional>
#include <string>

#include "platform/raster/raster_surface.h"

// Writes the surface as an 8-bit RGBA PNG. Pixels of `transparentKey`, when
// given, become fully transparent; all others are opaque. On failure returns
// false and sets `error` to the reason.
bool WritePng(const RasterSurface& surface, const std::string& path,
              std::optional<Colorref> transparentKey, std::string& error);
