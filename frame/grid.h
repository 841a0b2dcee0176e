// The grid: dotted lines or single dots counted from the zero point, with
// the distance of each line written in the ruler band.
#pragma once

#include <cstdint>

#include "frame/frame_layout.h"
#include "frame/paint_style.h"
#include "settings/grid_settings.h"

// The step fields of the record follow its grid choice.
void UpdateGridStep(GridSettings& settings);

// The grid of a w x h window laid out as `layout`; the distances are
// written only while no guide is shown, on steps wide enough for them.
void PaintGrid(DrawSurface& dc, const GridSettings& settings, bool guidesShown, int32_t w,
               int32_t h, const FrameLayout& layout, const PaintStyle& style);
