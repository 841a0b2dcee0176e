// Finds the picture beneath the frame: in a capture of the screen, the
// rectangle of picture content (a photograph, a layout) that a flat surround
// (an editor's canvas, a page's background, a viewer's border: one colour,
// slight noise or a soft gradient) bounds on all four sides.
//
// The surround is what a flat region reaches from the capture's edge in
// small colour steps; what it does not reach is content. The picture is the
// content region at the seed point (else the largest one) and must fill its
// bounding box; its edges are then found to the pixel, and the surround must
// lie beyond each of them (a picture running off the capture is not found).
// A one-pixel line around a photograph is content: it counts as the
// picture's edge.
#pragma once

#include <cstdint>
#include <optional>

#include "common/geometry.h"

// Pixels as 0x00RRGGBB (the top byte is not read), `stride` pixels a row.
struct PixelView {
    const uint32_t* pixels = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    int32_t stride = 0;
    uint32_t At(int32_t x, int32_t y) const { return pixels[static_cast<int64_t>(y) * stride + x]; }
};

// Pixels of the capture that are not the screen beneath but the overlay's
// own: those of its picture (placed at `at` in the capture) that are not
// `keyPixel`. The finder reads past them.
struct LeftOut {
    PixelView picture;
    Point at;
    uint32_t keyPixel = 0;
    bool Has(int32_t x, int32_t y) const {
        const int32_t px = x - at.x;
        const int32_t py = y - at.y;
        return picture.pixels != nullptr && px >= 0 && py >= 0 && px < picture.width &&
               py < picture.height && ((picture.At(px, py) ^ keyPixel) & 0xFFFFFFu) != 0;
    }
};

// The smallest picture found, in pixels each way.
inline constexpr int32_t kSmallestPicture = 64;

// The picture's rectangle in the capture's pixels, or none where no flat
// surround bounds a rectangle of content of at least kSmallestPicture each
// way. `seed`: a point the picture should hold (the frame's centre).
std::optional<Rect> FindPicture(const PixelView& capture, Point seed, const LeftOut& leftOut = {});
