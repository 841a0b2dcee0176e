/*
 * Turns a window's size and the chrome's sizes into the rectangles that painting uses, all in
 * client coordinates with the ruler band's outer corner at (0, 0). The chrome sizes are kept in
 * the result, so later steps measure with the same ones.
 */
#include "frame/frame_layout.h"

#include "settings/value_tables.h"

FrameLayout ComputeFrameLayout(int32_t w, int32_t h, int32_t zeroPoint, bool borderOutside,
                               const ChromeSizes& chrome) {
    FrameLayout l;
    l.chrome = chrome;
    const int32_t side = chrome.handle;
    const auto HandleAt = [side](int32_t x, int32_t y) { return Rect{x, y, x + side, y + side}; };
    l.frameRect = Rect{0, 0, w, h}.Inflated(-chrome.band);
    // The mark lies as far inside the corner on the right and bottom as on
    // the left and top.
    const int32_t inset = chrome.zeroMarkInset;
    const int32_t mark = chrome.zeroMark;
    // At scale 1 and w = 200 the mark spans 17 to 20 on the left or 180 to 183 on the right, 17
    // pixels from either edge.
    const int32_t markX =
        (zeroPoint == TopLeft || zeroPoint == BottomLeft) ? inset : w - inset - mark;
    const int32_t markY =
        (zeroPoint == TopLeft || zeroPoint == TopRight) ? inset : h - inset - mark;
    l.zeroMarkRect = Rect{markX, markY, markX + mark, markY + mark};
    l.outlineRect = l.frameRect;
    if (borderOutside) {
        // One pixel out, the outline lies in the band and leaves the frame's own edge pixels
        // uncovered.
        l.outlineRect = l.frameRect.Inflated(1);
    }
    l.handleTopLeft = HandleAt(0, 0);
    l.handleTopRight = HandleAt(w - side, 0);
    l.handleBottomLeft = HandleAt(0, h - side);
    l.handleBottomRight = HandleAt(w - side, h - side);
    // An odd remainder puts the spare pixel on the right or bottom: w = 200 with a side of 11
    // gives 94, leaving 95 beyond the handle.
    const int32_t mx = (w - side) / 2;
    const int32_t my = (h - side) / 2;
    l.handleTop = HandleAt(mx, 0);
    l.handleBottom = HandleAt(mx, h - side);
    l.handleLeft = HandleAt(0, my);
    l.handleRight = HandleAt(w - side, my);
    return l;
}
