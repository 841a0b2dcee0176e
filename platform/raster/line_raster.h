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

// A line's walk inside a clip: steps [first, last) along the major axis,
// counted from the start pixel, with the place and error term at `first`.
struct LineWalk {
    bool xMajor;
    int64_t first;
    int64_t last;
    int64_t majorPos;
    int64_t minorPos;
    int64_t majorSign;
    int64_t minorSign;
    // The error term with the octant's bias, negated: a minor step follows
    // a pixel where it is below zero.
    int64_t below;
    int64_t twoMinor;
    int64_t twoMajor;
};

// Moves a walk's error past one pixel; returns all ones where a minor step
// follows the pixel, else 0. Without a branch: where a line's minor steps
// fall has no pattern a processor could predict.
inline int64_t StepError(int64_t& below, const LineWalk& walk) {
    const int64_t stepped = below >> 63;  // the sign bit spread over the word
    below = (below - walk.twoMinor) + (walk.twoMajor & stepped);
    return stepped;
}

// The walk of the line's pixels inside `clip`; false when there are none.
inline bool StartWalk(Point from, Point to, const Rect& clip, LineWalk& walk) {
    const int64_t dx = static_cast<int64_t>(to.x) - from.x;
    const int64_t dy = static_cast<int64_t>(to.y) - from.y;
    if ((dx == 0 && dy == 0) || clip.IsEmpty()) {
        return false;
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
        return false;
    }

    // Minor steps taken before step i: k(i), with 2*major*k(i) the least
    // multiple not below 2*minor*i - major + bias (0 when that is negative).
    // Lines within 2^30 pixels (any line a window draws) are worked out in
    // 64 bits, longer ones in 128.
    const bool small = major < (int64_t{1} << 30);
    const auto minorStepsBefore = [&](int64_t i) -> int64_t {
        if (small) {
            const int64_t f = 2 * minor * i - major + bias;
            return f > 0 ? (f + 2 * major - 1) / (2 * major) : 0;
        }
        const __int128 f = static_cast<__int128>(2) * minor * i - major + bias;
        const __int128 twoMajor = static_cast<__int128>(2) * major;
        return f > 0 ? static_cast<int64_t>((f + twoMajor - 1) / twoMajor) : 0;
    };
    // The least step i with k(i) >= n, for n >= 1:
    // 2*minor*i > 2*major*(n - 1) + major - bias.
    const auto stepReaching = [&](int64_t n) -> __int128 {
        if (small && n < (int64_t{1} << 30)) {
            return (2 * major * (n - 1) + major - bias) / (2 * minor) + 1;
        }
        const __int128 below = static_cast<__int128>(2) * major * (n - 1) + major - bias;
        return below / (static_cast<__int128>(2) * minor) + 1;
    };

    // Then the steps whose minor coordinate lies inside the clip: from the
    // first that reaches it to the first that leaves it.
    if (minorSign == 0) {
        if (minorStart < minorLo || minorStart >= minorHi) {
            return false;
        }
    } else {
        const int64_t reach = minorSign > 0 ? minorLo - minorStart : minorStart - (minorHi - 1);
        const int64_t leave = minorSign > 0 ? minorHi - minorStart : minorStart - minorLo + 1;
        if (leave <= 0) {
            return false;  // the start lies past the clip already
        }
        if (reach > 0) {
            first = static_cast<int64_t>(std::max<__int128>(first, stepReaching(reach)));
        }
        // No step before the end takes more than `minor` minor steps.
        if (leave <= minor) {
            last = static_cast<int64_t>(std::min<__int128>(last, stepReaching(leave)));
        }
        if (first >= last) {
            return false;
        }
    }

    const int64_t k = minorStepsBefore(first);
    int64_t err = small ? 2 * minor * (first + 1) - major - 2 * major * k
                        : static_cast<int64_t>(static_cast<__int128>(2) * minor * (first + 1) -
                                               major - static_cast<__int128>(2) * major * k);
    walk = LineWalk{xMajor,
                    first,
                    last,
                    majorStart + majorSign * first,
                    minorStart + minorSign * k,
                    majorSign,
                    minorSign,
                    -(err + bias),
                    2 * minor,
                    2 * major};
    return true;
}

// Calls plot(x, y, i) for every pixel of the line inside `clip`, where i is
// the pixel's step index along the major axis counted from the start pixel.
template <typename Plot>
void WalkLine(Point from, Point to, const Rect& clip, Plot&& plot) {
    LineWalk w;
    if (!StartWalk(from, to, clip, w)) {
        return;
    }
    int64_t majorPos = w.majorPos;
    int64_t minorPos = w.minorPos;
    int64_t below = w.below;
    for (int64_t i = w.first; i < w.last; ++i) {
        if (w.xMajor) {
            plot(static_cast<int32_t>(majorPos), static_cast<int32_t>(minorPos), i);
        } else {
            plot(static_cast<int32_t>(minorPos), static_cast<int32_t>(majorPos), i);
        }
        minorPos += w.minorSign & StepError(below, w);
        majorPos += w.majorSign;
    }
}

// A solid line's pixels inside `clip` set in a width-wide buffer (the clip
// inside it): the same pixels as WalkLine, stepping through the buffer
// instead of working out each pixel's place.
inline void StoreLine(Point from, Point to, const Rect& clip, uint32_t* pixels, int32_t width,
                      uint32_t pixel) {
    LineWalk w;
    if (!StartWalk(from, to, clip, w)) {
        return;
    }
    const int64_t x = w.xMajor ? w.majorPos : w.minorPos;
    const int64_t y = w.xMajor ? w.minorPos : w.majorPos;
    const int64_t majorStep = w.xMajor ? w.majorSign : w.majorSign * width;
    const int64_t minorStep = w.xMajor ? w.minorSign * width : w.minorSign;
    int64_t at = y * width + x;
    int64_t below = w.below;
    for (int64_t i = w.first; i < w.last; ++i) {
        pixels[at] = pixel;
        at += majorStep + (minorStep & StepError(below, w));
    }
}

}  // namespace raster
