// The picture's painted pixels as 1-bit masks, the way a presenter shapes a
// window from them: which pixels are shown (not the colour key), which take
// the pointer (the ruler band's painted pixels), and a mask's rows as runs.
#pragma once

#include <cstdint>
#include <vector>

// XBM layout: rows of (width + 7) / 8 bytes, least significant bit first;
// a set bit is a pixel that stays.
std::vector<uint8_t> BuildShapeMask(const uint32_t* pixels, int32_t width, int32_t height,
                                    uint32_t keyPixel);

// The input mask from the shape mask: the pixels inside `inner` (the frame's
// inner area) cleared, so that every click and wheel there, on a line or
// not, reaches the window beneath; the band keeps the colour-key rule.
std::vector<uint8_t> InputMask(std::vector<uint8_t> mask, int32_t width, int32_t height,
                               int32_t innerLeft, int32_t innerTop, int32_t innerRight,
                               int32_t innerBottom);

// The same input mask made from the picture's band alone: equal to
// InputMask(BuildShapeMask(...), ...) without reading the inner area.
std::vector<uint8_t> BandInputMask(const uint32_t* pixels, int32_t width, int32_t height,
                                   uint32_t keyPixel, int32_t innerLeft, int32_t innerTop,
                                   int32_t innerRight, int32_t innerBottom);

// One run of set bits in a mask row: `length` pixels from (x, y).
struct MaskRun {
    int32_t x;
    int32_t y;
    int32_t length;
};

// The runs of every row, top row first, left to right.
std::vector<MaskRun> MaskRuns(const std::vector<uint8_t>& mask, int32_t width, int32_t height);
