#include "platform/win32/app/win32_cursor.h"

#include <cstdint>
#include <vector>

HCURSOR MakeCursor(const CursorImage& image) {
    // One bitmap twice the picture's height: the AND mask above the XOR
    // mask, rows padded to 16 bits. Black: AND 0, XOR 0; white: AND 0,
    // XOR 1; transparent: AND 1, XOR 0.
    const int32_t side = image.side;
    const int32_t stride = (side + 15) / 16 * 2;
    std::vector<uint8_t> bits(static_cast<size_t>(stride) * side * 2, 0);
    for (int32_t y = 0; y < side; ++y) {
        const std::string& row = image.rows[static_cast<size_t>(y)];
        for (int32_t x = 0; x < side; ++x) {
            const uint8_t bit = static_cast<uint8_t>(0x80u >> (x % 8));
            const char c = row[static_cast<size_t>(x)];
            if (c == '.') {
                bits[static_cast<size_t>(y * stride + x / 8)] |= bit;
            } else if (c == 'o') {
                bits[static_cast<size_t>((side + y) * stride + x / 8)] |= bit;
            }
        }
    }
    HBITMAP mask = CreateBitmap(side, side * 2, 1, 1, bits.data());
    if (mask == nullptr) {
        return nullptr;
    }
    ICONINFO info{};
    info.fIcon = FALSE;
    info.xHotspot = static_cast<DWORD>(image.hotX);
    info.yHotspot = static_cast<DWORD>(image.hotY);
    info.hbmMask = mask;
    info.hbmColor = nullptr;
    HCURSOR cursor = CreateIconIndirect(&info);
    DeleteObject(mask);
    return cursor;
}
