// Guides that stay visible on any picture: a one-pixel outline in a
// contrasting colour around everything drawn.
#pragma once

#include <cstdint>

#include "common/geometry.h"

// Black for a light line colour, white for a dark one: whichever has the
// higher contrast ratio with it (WCAG relative luminance).
Colorref ContrastColour(Colorref line);

// The WCAG contrast ratio of two colours, 1 to 21.
double ContrastRatio(Colorref a, Colorref b);

// Turns every see-through pixel (the key, compared without the top byte)
// with a drawn pixel among its eight neighbours into `outlinePixel`, a value
// in the buffer's own format. Drawn pixels never change, and an outline
// pixel does not count as drawn for its neighbours.
void AddContrastOutline(uint32_t* pixels, int32_t width, int32_t height, uint32_t keyPixel,
                        uint32_t outlinePixel);
