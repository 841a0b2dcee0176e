// Ellipses inscribed in a box (right and bottom exclusive): the filled
// region is the pixels whose centres lie inside the ellipse through the
// outermost pixel centres grown by half a pixel; the outline is the region's
// pixels that have a 4-neighbour outside it. Exactly symmetric in the box.
// Work is done per visible row only.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "common/geometry.h"

namespace raster {

class EllipseRows {
  public:
    explicit EllipseRows(const Rect& box);

    // Rightmost filled pixel of row y, or nothing when the row misses.
    std::optional<int64_t> RightEdge(int64_t y) const;
    // Column mirrored through the centre.
    int64_t Mirror(int64_t x) const { return cx2_ - x; }
    // First column of the right half.
    int64_t RightHalfStart() const { return (cx2_ + 1) / 2; }

  private:
    int64_t cx2_;
    int64_t cy2_;
    double radiusX2_;
    double radiusY2_;
};

// Calls span(y, x0, x1) for the filled pixels of each row in the clip,
// x0..x1 inclusive and clipped.
template <typename Span>
void ForEachEllipseFillSpan(const Rect& box, const Rect& clip, Span&& span) {
    const EllipseRows rows(box);
    const int64_t top = std::max<int64_t>(box.top, clip.top);
    const int64_t bottom = std::min<int64_t>(box.bottom, clip.bottom);
    for (int64_t y = top; y < bottom; ++y) {
        const auto right = rows.RightEdge(y);
        if (!right) {
            continue;
        }
        const int64_t x0 = std::max<int64_t>(rows.Mirror(*right), clip.left);
        const int64_t x1 = std::min<int64_t>(*right, clip.right - 1);
        if (x0 <= x1) {
            span(static_cast<int32_t>(y), static_cast<int32_t>(x0), static_cast<int32_t>(x1));
        }
    }
}

// Calls span(y, x0, x1) for the outline pixels of each row in the clip.
template <typename Span>
void ForEachEllipseOutlineSpan(const Rect& box, const Rect& clip, Span&& span) {
    const EllipseRows rows(box);
    const int64_t top = std::max<int64_t>(box.top, clip.top);
    const int64_t bottom = std::min<int64_t>(box.bottom, clip.bottom);
    const auto emit = [&](int64_t y, int64_t x0, int64_t x1) {
        x0 = std::max<int64_t>(x0, clip.left);
        x1 = std::min<int64_t>(x1, clip.right - 1);
        if (x0 <= x1) {
            span(static_cast<int32_t>(y), static_cast<int32_t>(x0), static_cast<int32_t>(x1));
        }
    };
    for (int64_t y = top; y < bottom; ++y) {
        const auto right = rows.RightEdge(y);
        if (!right) {
            continue;
        }
        const auto above = rows.RightEdge(y - 1);
        const auto below = rows.RightEdge(y + 1);
        int64_t inner = rows.RightHalfStart();
        if (above && below) {
            inner = std::max(inner, std::min(*above, *below) + 1);
        }
        inner = std::min(inner, *right);
        const int64_t leftOuter = rows.Mirror(*right);
        const int64_t leftInner = rows.Mirror(inner);
        if (leftInner >= inner - 1) {
            emit(y, leftOuter, *right);  // the two halves meet
        } else {
            emit(y, leftOuter, leftInner);
            emit(y, inner, *right);
        }
    }
}

}  // namespace raster
