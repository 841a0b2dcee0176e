// PixelCanvas: a drawing surface whose pixels the core can read and finish.
// The pixel format is the canvas's own: the core turns colours into pixels
// only through PixelOf, so no caller converts pixels by hand.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/geometry.h"
#include "host/draw_surface.h"

class PixelCanvas {
  public:
    virtual ~PixelCanvas() = default;
    // Where painters draw onto the canvas.
    virtual DrawSurface& Surface() = 0;
    virtual int32_t Width() const = 0;
    virtual int32_t Height() const = 0;
    // The value the canvas stores for a colour.
    virtual uint32_t PixelOf(Colorref colour) const = 0;
    // Lands every drawing made so far and gives the pixels, top row first,
    // Width() per row.
    virtual uint32_t* FinishedPixels() = 0;
    // Writes the finished picture as an 8-bit RGBA PNG, the pixels of
    // `transparentKey` fully transparent. The file is replaced whole: a
    // failed write leaves the old file, or none, and says why.
    virtual bool WritePng(const std::string& path, std::optional<Colorref> transparentKey,
                          std::string& error) = 0;
};
