// The overlay's three cursors as 32 x 32 two-colour images: the four-way
// move arrow (hot spot 15, 15) and the two diagonal double arrows (hot spot
// 16, 16). Front ends turn them into native cursors.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct CursorImage {
    int32_t hotX = 0;
    int32_t hotY = 0;
    // 32 rows of 32 characters: 'X' black, 'o' white, '.' transparent.
    std::array<std::string, 32> rows;
};

// By cursor resource: 132 move, 135 size NW-SE, 136 size NE-SW. Any other
// identifier gives the move cursor.
CursorImage CursorImageFor(int32_t resourceId);
