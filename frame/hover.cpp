/*
 * Answers where the pointer stands relative to the eight handles, from the layout alone and
 * without keeping state. FindHoverHandle measures the distance to a handle's centre, while
 * CursorForPoint asks whether the handle's rectangle holds the point, so the two can differ for
 * one point. HandleZones covers the reach of the first test with rectangles cut to the band.
 */
#include "frame/hover.h"

#include <cmath>

// The distance itself still counts as near: offsets of 18 and 24 give exactly 30. Converting to
// double before subtracting keeps far-apart coordinates from overflowing.
bool IsNear(int32_t x, int32_t y, int32_t cx, int32_t cy, int32_t distance) {
    const double dx = std::fabs(static_cast<double>(x) - cx);
    const double dy = std::fabs(static_cast<double>(y) - cy);
    return std::sqrt(dx * dx + dy * dy) <= distance;
}

FrameHandle FindHoverHandle(const FrameLayout& l, Point p) {
    const struct {
        const Rect& rect;
        FrameHandle handle;
    } order[] = {
        {l.handleTop, HandleTop},
        {l.handleRight, HandleRight},
        {l.handleBottom, HandleBottom},
        {l.handleLeft, HandleLeft},
        {l.handleTopLeft, HandleTopLeft},
        {l.handleTopRight, HandleTopRight},
        {l.handleBottomLeft, HandleBottomLeft},
        {l.handleBottomRight, HandleBottomRight},
    };
    // The first match wins, not the closest, so the order of the table settles overlapping
    // reaches.
    for (const auto& o : order) {
        const Point c = o.rect.Centre();
        if (IsNear(p.x, p.y, c.x, c.y, l.chrome.nearDistance)) {
            return o.handle;
        }
    }
    return HandleNone;
}

CursorShape CursorForPoint(const FrameLayout& l, Point p) {
    if (l.handleBottom.Contains(p) || l.handleRight.Contains(p) || l.handleLeft.Contains(p) ||
        l.handleTop.Contains(p)) {
        return CursorShape::Move;
    }
    if (l.handleBottomRight.Contains(p) || l.handleTopLeft.Contains(p)) {
        return CursorShape::SizeNwse;
    }
    if (l.handleBottomLeft.Contains(p) || l.handleTopRight.Contains(p)) {
        return CursorShape::SizeNesw;
    }
    return CursorShape::Unchanged;
}

std::vector<Rect> HandleZones(const FrameLayout& l, int32_t width, int32_t height) {
    const int32_t band = l.chrome.band;
    const int32_t d = l.chrome.nearDistance;
    // The side strips leave out the corners, which the top and bottom strips already cover, so one
    // handle's zones do not overlap.
    const Rect strips[] = {
        {0, 0, width, band},
        {0, height - band, width, height},
        {0, band, band, height - band},
        {width - band, band, width, height - band},
    };
    std::vector<Rect> zones;
    for (const Rect* handle :
         {&l.handleTop, &l.handleRight, &l.handleBottom, &l.handleLeft, &l.handleTopLeft,
          &l.handleTopRight, &l.handleBottomLeft, &l.handleBottomRight}) {
        const Point c = handle->Centre();
        // The extra 1 keeps the last pixel IsNear accepts, as right and bottom are exclusive:
        // centre 100 and d 30 give 70 to 131.
        const Rect near{c.x - d, c.y - d, c.x + d + 1, c.y + d + 1};
        for (const Rect& strip : strips) {
            const Rect zone = near.Intersected(strip);
            if (!zone.IsEmpty()) {
                zones.push_back(zone);
            }
        }
    }
    return zones;
}
