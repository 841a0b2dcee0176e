#include "resources/cursor_images.h"

#include <cstdlib>
#include <functional>

#include "resources/resource_ids.h"

namespace {

// Black where `inside` holds, a white outline one pixel around it.
CursorImage Draw(int32_t hotX, int32_t hotY, const std::function<bool(int, int)>& inside) {
    CursorImage image;
    image.hotX = hotX;
    image.hotY = hotY;
    image.rows.resize(32);
    for (int y = 0; y < 32; ++y) {
        std::string row(32, '.');
        for (int x = 0; x < 32; ++x) {
            if (inside(x, y)) {
                row[x] = 'X';
                continue;
            }
            for (int dy = -1; dy <= 1 && row[x] == '.'; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (inside(x + dx, y + dy)) {
                        row[x] = 'o';
                        break;
                    }
                }
            }
        }
        image.rows[y] = row;
    }
    return image;
}

// A four-way arrow centred on (15, 15).
bool MoveArrow(int x, int y) {
    const int dx = std::abs(x - 15);
    const int dy = std::abs(y - 15);
    const bool shaft = (dx <= 1 && dy <= 11) || (dy <= 1 && dx <= 11);
    const bool headV = dy >= 8 && dy <= 12 && dx <= 12 - dy + 1 && dx <= 4;
    const bool headH = dx >= 8 && dx <= 12 && dy <= 12 - dx + 1 && dy <= 4;
    return shaft || headV || headH;
}

// A double arrow from the top-left to the bottom-right, centred on (16, 16).
bool DiagonalArrow(int x, int y) {
    if (x < 1 || y < 1 || x > 31 || y > 31) {
        return false;
    }
    const int along = x + y;   // 32 at the centre
    const int across = x - y;  // 0 on the diagonal
    const bool shaft = std::abs(across) <= 1 && along >= 12 && along <= 52;
    const auto head = [&](int tipX, int tipY, int sign) {
        const int u = (x - tipX) * sign;
        const int v = (y - tipY) * sign;
        return u >= 0 && v >= 0 && u + v <= 9;
    };
    return shaft || head(4, 4, 1) || head(28, 28, -1);
}

// The picture at side x side: each pixel taken from the one of the 32 x 32
// picture it falls on; the hot spot in the middle of its pixel's block.
CursorImage Resized(const CursorImage& image, int32_t side) {
    CursorImage sized;
    sized.side = side;
    const auto source = [side](int32_t v) { return static_cast<size_t>(v * 32 / side); };
    const auto hot = [side](int32_t v) { return (2 * v + 1) * side / 64; };
    sized.hotX = hot(image.hotX);
    sized.hotY = hot(image.hotY);
    sized.rows.resize(static_cast<size_t>(side));
    for (int32_t y = 0; y < side; ++y) {
        std::string& row = sized.rows[static_cast<size_t>(y)];
        row.resize(static_cast<size_t>(side));
        for (int32_t x = 0; x < side; ++x) {
            row[static_cast<size_t>(x)] = image.rows[source(y)][source(x)];
        }
    }
    return sized;
}

CursorImage CursorImageAtBase(int32_t resourceId) {
    switch (resourceId) {
        case kIdcSizeNwseCursor:
            return Draw(16, 16, DiagonalArrow);
        case kIdcSizeNeswCursor:
            return Draw(16, 16, [](int x, int y) { return DiagonalArrow(32 - x, y); });
        default:
            return Draw(15, 15, MoveArrow);
    }
}

}  // namespace

CursorImage CursorImageFor(int32_t resourceId, int32_t side) {
    CursorImage image = CursorImageAtBase(resourceId);
    side = side < 1 ? 1 : side > 256 ? 256 : side;
    return side == 32 ? image : Resized(image, side);
}
