// The paint pipeline: one picture of the overlay from explicit state. Every
// repaint fills the client area with the colour key and draws grid, guides
// and frame afresh, in that order; a finished picture then has its contrast
// outline. The window, "Save Picture..." and plenwick-render all finish
// their pictures through PaintFinishedPicture.
#pragma once

#include <cstdint>
#include <optional>

#include "frame/frame_layout.h"
#include "frame/paint_style.h"
#include "host/pixel_canvas.h"
#include "settings/extension_settings.h"
#include "settings/grid_settings.h"

struct PictureState {
    const GridSettings& settings;
    const GuideKindList& guideKinds;
    // The layout of a `width` x `height` window with the record's zero point
    // and border.
    const FrameLayout& layout;
    int32_t width;  // client size
    int32_t height;
    int32_t hoverHandle;
    Colorref transparentKey;
    const PaintStyle& style;
    // The colour of the outline around every drawn pixel; none without one.
    std::optional<Colorref> outline;
};

// The outline the extension settings ask for around a picture whose lines
// have the colour `line`: the colour of highest contrast with it, or none.
std::optional<Colorref> OutlineColourFor(const ExtensionSettings& extension, Colorref line);

// The drawing alone: what a DrawSurface can take.
void PaintPicture(DrawSurface& dc, const PictureState& state);

// The whole picture: the drawing, then its contrast outline in the canvas's
// own pixel format.
void PaintFinishedPicture(PixelCanvas& canvas, const PictureState& state);

// One picture of a stored record and its extension settings in a w x h
// window, as the window shows it right after start-up: the ratios and
// colours derived from their indices, the extension file's line colour,
// spiral turn and outline, the layout taken from the size, no handle marked,
// the chrome at `scale`.
void PaintStoredRecord(PixelCanvas& canvas, const GridSettings& stored, const GuideKindList& kinds,
                       const ExtensionSettings& extension, int32_t width, int32_t height,
                       double scale = 1.0);
