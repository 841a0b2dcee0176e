// The guide renderer: paints one guide kind of a window from explicit state.
#pragma once

#include <cstdint>

#include "frame/paint_style.h"
#include "settings/grid_settings.h"

// Where a guide is drawn: the client rectangle (origin 0, 0), the frame and
// the outline that clips the guides.
struct GuideFrame {
    Rect clientRect;
    Rect frameRect;
    Rect outlineRect;
};

// Paints guide `kind` around the client centre (cx, cy); kinds without a
// painter draw nothing.
void PaintGuide(DrawSurface& dc, int32_t kind, int32_t cx, int32_t cy, const GuideFrame& frame,
                const GridSettings& settings, const PaintStyle& style);
