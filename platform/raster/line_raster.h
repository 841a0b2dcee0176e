// The 1-pixel line of GDI: start pixel drawn, end pixel never, Bresenham with
// the octant bias. Only the part inside the clip is walked, so a line of any
// length costs at most the clip's extent along its major axis.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "common/geometry.h"

namespace raster {

// The dotted pen: steps 0, 1 and 2 of every 6 along a line, counted from
// its start pixel, are drawn; the rest are left as they are.
inline constexpr int64_t kDotPeriod = 6;
inline constexpr int64_t kDotsOn = 3;
inline bool DotDrawn(int64_t step) {
    return step % kDotPeriod < kDotsOn;
}

// Octants numbered clockwise from +x; the error bias is 1 in 3, 5, 6 and 8.
inline int LineOctant(int64_t dx, int64_t dy) {
    const int64_t ax = std::llabs(dx);
    const int64_t ay = std::llabs(dy);
    if (dy > 0) {
        if (dx > 0) {
            return dx > dy ? 1 : 2;
        }
        return ax <= dy ? 3 : 4;
    }
    if (dx < 0) {
        return ax > ay ? 5 : 6;
    }
    return dx <= ay ? 7 : 8;
}

inline int64_t LineBias(int octant) {
    return (octant == 3 || octant == 5 || octant == 6 || octant == 8) ? 1 : 0;
}

// Calls plot(x, y, i) for every pixel of the line inside `clip`, where i is
// the pixel's step index along the major axis counted from the start pixel.
template <typename Plot>
void WalkLine(Point from, Point to, const Rect& clip, Plot&& plot) {
    const int64_t dx = static_cast<int64_t>(to.x) - from.x;
    const int64_t dy = static_cast<int64_t>(to.y) - from.y;
    if ((dx == 0 && dy == 0) || clip.IsEmpty()) {
        return;
    }
    const bool xMajor = std::llabs(dx) > std::llabs(dy);
    const int64_t major = xMajor ? std::llabs(dx) : std::llabs(dy);
    const int64_t minor = xMajor ? std::llabs(dy) : std::llabs(dx);
    const int64_t majorSign = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const int64_t minorDelta = xMajor ? dy : dx;
    const int64_t minorSign = minorDelta > 0 ? 1 : (minorDelta < 0 ? -1 : 0);
    const int64_t bias = LineBias(LineOctant(dx, dy));

    const int64_t majorStart = xMajor ? from.x : from.y;
    const int64_t minorStart = xMajor ? from.y : from.x;
    const int64_t majorLo = xMajor ? clip.left : clip.top;
    const int64_t majorHi = xMajor ? clip.right : clip.bottom;
    const int64_t minorLo = xMajor ? clip.top : clip.left;
    const int64_t minorHi = xMajor ? clip.bottom : clip.right;

    // Steps whose major coordinate lies inside the clip.
    int64_t first = 0;
    int64_t last = major;  // exclusive: the end pixel is never drawn
    if (majorSign > 0) {
        first = std::max<int64_t>(first, majorLo - majorStart);
        last = std::min<int64_t>(last, majorHi - majorStart);
    } else {
        first = std::max<int64_t>(first, majorStart - majorHi + 1);
        last = std::min<int64_t>(last, majorStart - majorLo + 1);
    }
    if (first >= last) {
        return;
    }

    // Minor steps taken before step `first`: the count k with
    // 2*major*k the least multiple not below 2*minor*first - major + bias.
    const __int128 f = static_cast<__int128>(2) * minor * first - major + bias;
    const __int128 twoMajor = static_cast<__int128>(2) * major;
    const int64_t k = f > 0 ? static_cast<int64_t>((f + twoMajor - 1) / twoMajor) : 0;
    int64_t err =
        static_cast<int64_t>(static_cast<__int128>(2) * minor * (first + 1) - major - twoMajor * k);
    int64_t minorPos = minorStart + minorSign * k;
    int64_t majorPos = majorStart + majorSign * first;

    for (int64_t i = first; i < last; ++i) {
        if (minorPos >= minorLo && minorPos < minorHi) {
            if (xMajor) {
                plot(static_cast<int32_t>(majorPos), static_cast<int32_t>(minorPos), i);
            } else {
                plot(static_cast<int32_t>(minorPos), static_cast<int32_t>(majorPos), i);
            }
        } else if ((minorSign > 0 && minorPos >= minorHi) ||
                   (minorSign < 0 && minorPos < minorLo) || minorSign == 0) {
            return;  // moving away from the clip: nothing more is visible
        }
        if (err + bias > 0) {
            minorPos += minorSign;
            err += 2 * minor - 2 * major;
        } else {
            err += 2 * minor;
        }
        majorPos += majorSign;
    }
}

}  // namespace raster
