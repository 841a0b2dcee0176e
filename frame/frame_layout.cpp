#include "frame/frame_layout.h"

#include "settings/value_tables.h"

namespace {

Rect HandleAt(int32_t x, int32_t y) {
    return Rect{x, y, x + kHandleSize, y + kHandleSize};
}

}  // namespace

FrameLayout ComputeFrameLayout(int32_t w, int32_t h, int32_t zeroPoint, bool borderOutside) {
    FrameLayout l;
    l.frameRect = Rect{0, 0, w, h}.Inflated(-kBand);
    const int32_t markX = (zeroPoint == TopLeft || zeroPoint == BottomLeft) ? 17 : w - 20;
    const int32_t markY = (zeroPoint == TopLeft || zeroPoint == TopRight) ? 17 : h - 20;
    l.zeroMarkRect = Rect{markX, markY, markX + 3, markY + 3};
    l.outlineRect = l.frameRect;
    if (borderOutside) {
        l.outlineRect = l.frameRect.Inflated(1);
    }
    l.handleTopLeft = HandleAt(0, 0);
    l.handleTopRight = HandleAt(w - kHandleSize, 0);
    l.handleBottomLeft = HandleAt(0, h - kHandleSize);
    l.handleBottomRight = HandleAt(w - kHandleSize, h - kHandleSize);
    const int32_t mx = (w - kHandleSize) / 2;
    const int32_t my = (h - kHandleSize) / 2;
    l.handleTop = HandleAt(mx, 0);
    l.handleBottom = HandleAt(mx, h - kHandleSize);
    l.handleLeft = HandleAt(0, my);
    l.handleRight = HandleAt(w - kHandleSize, my);
    return l;
}
