// Nested circles, ellipses and rectangles whose sizes shrink by the ratio
// factor; outlines only, stroked from paths. Each family stops at a size
// threshold and after at most 31 figures.
#include <algorithm>

#include "render/guide_context.h"

namespace {

// The index starts at 0, so 30 allows 31 figures. The cap ends a series whose factor is 1 or so
// close to it that the size threshold would come very late.
constexpr int32_t kMaxFigureIndex = 30;

void StrokeEllipse(const GuideContext& c, const Rect& box) {
    c.dc.BeginPath();
    c.dc.Ellipse(box.left, box.top, box.right, box.bottom);
    c.dc.EndPath();
    c.dc.StrokePath();
}

}  // namespace

// Either branch keeps the diameter as a double and truncates only for drawing, so rounding does
// not build up from circle to circle. A longest side of 900 with a factor of 0.5 gives 900, 450,
// 225, 112, 56 and 28; the next, about 14, is under the threshold.
void PaintCircleGuide(const GuideContext& c, int32_t kind) {
    const GuideClip clip(c);
    if (kind == CircleCenter) {
        double d = static_cast<double>(std::max(c.fw, c.fh));
        for (int32_t i = 0; d >= 22 && i <= kMaxFigureIndex; ++i) {
            const int32_t e = Trunc(d);
            StrokeEllipse(c, c.clientRect.CenteredSize(e, e));
            d = d * c.g;
        }
    } else {
        // Twice the longer side as diameter makes that side the radius of the first circle around
        // the zero-point corner. Much of each circle lies outside the frame, and the clip cuts it
        // away.
        double d = static_cast<double>(2 * std::max(c.fw, c.fh));
        const double px = c.ZeroAtLeft() ? c.band : c.w - c.band;
        const double py = c.ZeroAtTop() ? c.band : c.h - c.band;
        for (int32_t i = 0; d >= 22 && i <= kMaxFigureIndex; ++i) {
            const int32_t e = Trunc(d);
            const int32_t left = Trunc(px - d * 0.5);
            const int32_t top = Trunc(py - d * 0.5);
            // Right and bottom are derived from the truncated left and top plus one size, so the
            // box stays square whatever the rounding.
            StrokeEllipse(c, Rect{left, top, left + e, top + e});
            d = d * c.g;
        }
    }
}

void PaintEllipseGuide(const GuideContext& c, int32_t kind) {
    const GuideClip clip(c);
    c.dc.BeginPath();
    if (kind == EllipseCenter) {
        int32_t w = c.fw;
        int32_t h = c.fh;
        // Widened before adding, so the sum of two large sides cannot overflow.
        for (int32_t i = 0; static_cast<int64_t>(w) + h > 22 && i <= kMaxFigureIndex; ++i) {
            const Rect box = c.clientRect.CenteredSize(w, h);
            c.dc.Ellipse(box.left, box.top, box.right, box.bottom);
            w = Trunc(box.Width() * c.g);
            h = Trunc(box.Height() * c.g);
        }
    } else if (c.fw + c.fh > 22) {
        double p = 1;
        for (int32_t i = 0; i <= kMaxFigureIndex; ++i) {
            if (i > 0) {
                p = p * c.g;
            }
            const int32_t bw = Trunc(2 * p * c.fw);
            const int32_t bh = Trunc(2 * p * c.fh);
            const int32_t left = c.band - bw / 2;
            const int32_t top = c.band - bh / 2;
            c.dc.Ellipse(left, top, left + bw, top + bh);
            // Tested after drawing, so the first ellipse at or below the threshold is still drawn
            // and ends the series.
            if (static_cast<int64_t>(bw) + bh <= 22) {
                break;
            }
        }
    }
    c.dc.EndPath();
    c.dc.StrokePath();
}

void PaintRectangleGuide(const GuideContext& c) {
    int32_t w = c.fw;
    int32_t h = c.fh;
    c.dc.BeginPath();
    // The size is reduced before drawing, so the frame itself is not repeated, and the threshold
    // looks at the previous rectangle. With a 400 x 200 frame and a factor of 0.5, the last one
    // drawn is 25 x 12, because 50 + 25 still exceeds 44.
    for (int32_t i = 0; static_cast<int64_t>(w) + h > 44 && i <= kMaxFigureIndex; ++i) {
        const int32_t nh = Trunc(h * c.g);
        const int32_t nw = Trunc(w * c.g);
        const Rect box = c.clientRect.CenteredSize(nw, nh);
        c.dc.Rectangle(box.left, box.top, box.right, box.bottom);
        w = box.Width();
        h = box.Height();
    }
    c.dc.EndPath();
    c.dc.StrokePath();
}
