// The overlay's three cursors as 32 x 32 two-colour images: the four-way
// move arrow (hot spot 15, 15) and the two diagonal double arrows (hot spot
// 16, 16); larger for denser screens. Front ends turn them into native
// cursors.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct CursorImage {
    int32_t side = 32;
    int32_t hotX = 0;
    int32_t hotY = 0;
    // `side` rows of `side` characters: 'X' black, 'o' white, '.'
    // transparent.
    std::vector<std::string> rows;
};

// By cursor resource: 132 move, 135 size NW-SE, 136 size NE-SW. Any other
// identifier gives the move cursor. A side other than 32 (from 1 to 256)
// enlarges or shrinks the 32 x 32 picture, each of its pixels a block, the
// hot spot in the block of the original one.
CursorImage CursorImageFor(int32_t resourceId, int32_t side = 32);
