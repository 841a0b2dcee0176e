// The last layer of every paint: outline, zero-point mark, hover mark and
// the status line in the bottom ruler band.
#pragma once

#include <cstdint>
#include <string>

#include "frame/frame_layout.h"
#include "frame/paint_style.h"
#include "settings/grid_settings.h"

// The status text of a ratio index.
std::string RatioText(int32_t index, const GridSettings& settings);

// Paints the frame and status of a w x h window laid out as `layout`, with
// the mark of `hoverHandle`.
// The part of the window the hover mark of `handle` paints (empty for no
// handle): a hover change repaints only the marks that come and go.
Rect HoverMarkRect(const FrameLayout& layout, int32_t w, int32_t h, int32_t handle);

void PaintFrameAndStatus(DrawSurface& dc, const GridSettings& settings, const FrameLayout& layout,
                         int32_t w, int32_t h, int32_t hoverHandle, const PaintStyle& style);
