// Helpers for pixel tests: a small surface on a known background and the
// set of pixels that were drawn in a colour.
#pragma once

#include <set>
#include <utility>

#include "platform/raster/raster_surface.h"

// Differs from both drawing colours below, so a pixel still holding it counts as untouched.
inline constexpr Colorref kBackground = Rgb(1, 254, 1);
inline constexpr Colorref kInk = Rgb(240, 0, 0);
inline constexpr Colorref kFill = Rgb(0, 0, 240);

using PixelSet = std::set<std::pair<int32_t, int32_t>>;

// Comes back with an ink pen and a fill brush selected, so outlines and interiors differ in
// colour.
inline RasterSurface BlankSurface(int32_t w, int32_t h) {
    RasterSurface s(w, h);
    s.FillRect(s.Bounds(), Brush{kBackground});
    s.SelectObject(Pen{kPsSolid, 1, kInk});
    s.SelectObject(Brush{kFill});
    return s;
}

inline PixelSet PixelsOf(RasterSurface& s, Colorref color) {
    PixelSet set;
    for (int32_t y = 0; y < s.Height(); ++y) {
        for (int32_t x = 0; x < s.Width(); ++x) {
            if (s.GetPixel(x, y) == color) {
                set.insert({x, y});
            }
        }
    }
    return set;
}

// Catches every colour but the background's, so a size equal to that of PixelsOf(s, kInk) proves
// that nothing but ink was drawn.
inline PixelSet NotBackground(RasterSurface& s) {
    PixelSet set;
    for (int32_t y = 0; y < s.Height(); ++y) {
        for (int32_t x = 0; x < s.Width(); ++x) {
            if (s.GetPixel(x, y) != kBackground) {
                set.insert({x, y});
            }
        }
    }
    return set;
}
