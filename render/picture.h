// The paint pipeline: one picture of the overlay from explicit state. Every
// repaint fills the client area with the colour key and draws grid, guides
// and frame afresh, in that order.
#pragma once

#include <cstdint>

#include "frame/frame_layout.h"
#include "frame/paint_style.h"
#include "settings/grid_settings.h"

struct PictureState {
    const GridSettings& settings;
    const GuideKindList& guideKinds;
    // The layout the grid and the guides are drawn in: the window's layout as
    // of its last UpdateLayout. The frame layer lays the window out afresh.
    const FrameLayout& layout;
    int32_t width;  // client size
    int32_t height;
    int32_t hoverHandle;
    Colorref transparentKey;
    const PaintStyle& style;
};

void PaintPicture(DrawSurface& dc, const PictureState& state);

// One picture of a stored record in a w x h window, as the window shows it
// right after start-up: the ratios and colours derived from their indices,
// the layout taken from the size, no handle marked.
void PaintStoredRecord(DrawSurface& dc, const GridSettings& stored, const GuideKindList& kinds,
                       int32_t width, int32_t height);
