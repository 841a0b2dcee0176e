#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/raster/raster_surface.h"

// Writes the surface as an 8-bit RGBA PNG. Pixels of `transparentKey`, when
// given, become fully transparent; all others are opaque. On failure returns
// false and sets `error` to the reason.
// The file is replaced whole: a failed write leaves the old file, or none.
bool WritePng(RasterSurface& surface, const std::string& path,
              std::optional<Colorref> transparentKey, std::string& error);
// The same PNG's bytes.
bool EncodePng(RasterSurface& surface, std::optional<Colorref> transparentKey,
               std::vector<uint8_t>& bytes, std::string& error);
