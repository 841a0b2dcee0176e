/*
 * Works out window sizes from frame sizes and places them by a fixed corner. The frame's sides
 * come first, in 64 bits; the ruler band is then added on both sides, and AnchoredOrigin gives the
 * position. StepResizeRect refuses a result beyond its size limit, while LargestFitOnScreen makes
 * one that fits and shifts it onto the screen.
 */
#include "frame/resize.h"

#include <algorithm>
#include <cmath>

#include "common/numeric.h"
#include "frame/frame_layout.h"
#include "settings/value_tables.h"

Point AnchoredOrigin(int32_t anchor, const Rect& newRect, const Rect& oldRect) {
    const int32_t w = newRect.Width();
    const int32_t h = newRect.Height();
    switch (anchor) {
        case TopLeft:
            return Point{oldRect.left, oldRect.top};
        case TopRight:
            return Point{oldRect.right - w, oldRect.top};
        case BottomLeft:
            return Point{oldRect.left, oldRect.bottom - h};
        // Any value but the three above counts as BottomRight.
        default:
            return Point{oldRect.right - w, oldRect.bottom - h};
    }
}

Point MaxWindowSize(const Rect& virtualDesktop, const Rect& primaryScreen) {
    const auto side = [](int32_t a, int32_t b) {
        // The clamp comes last, so even a desktop of 0 x 0 gives kMinWindowSide.
        const int64_t larger = std::max<int64_t>(a, b);
        return static_cast<int32_t>(std::clamp<int64_t>(larger, kMinWindowSide, kMaxWindowSide));
    };
    return Point{side(virtualDesktop.Width(), primaryScreen.Width()),
                 side(virtualDesktop.Height(), primaryScreen.Height())};
}

bool ShowableSize(int64_t w, int64_t h, Point maxSize) {
    return w > 0 && h > 0 && w <= maxSize.x && h <= maxSize.y;
}

std::optional<Rect> StepResizeRect(int32_t step, const Rect& frame, const GridSettings& settings,
                                   int32_t anchor, const Rect& start, Point maxSize) {
    const int64_t fw = frame.Width();
    const int64_t fh = frame.Height();
    // Both sides are tested with the step added, though only one takes it directly; at step 0 this
    // refuses a frame already at kMinFrame or below.
    if (fw + step <= kMinFrame || fh + step <= kMinFrame) {
        return std::nullopt;
    }
    int64_t nfw = 0;
    int64_t nfh = 0;
    if (step != 0) {
        const double r = settings.aspectLocked ? settings.aspectRatio : settings.customAspect;
        // The side the ratio makes longer takes the step and the other follows: 300 wide, step 10,
        // ratio 1.5 gives 310 x 206.
        if (r > 1) {
            nfw = fw + step;
            nfh = Trunc(nfw / r);
        } else {
            nfh = fh + step;
            nfw = Trunc(nfh * r);
        }
    } else {
        const double r = settings.aspectRatio;
        // A shorter side that would fall under 100 is set to 100: 150 wide at ratio 2 would be 75
        // high, so the frame becomes 200 x 100.
        if (r > 1 && fw / r < 100) {
            nfh = 100;
            nfw = Trunc(100 * r);
        } else if (r < 1 && fh * r < 100) {
            nfw = 100;
            nfh = Trunc(100 / r);
        } else if (fw > fh) {
            if (r > 1) {
                nfh = fh;
                nfw = Trunc(fh * r);
            } else {
                nfw = fh;
                nfh = Trunc(fh / r);
            }
        } else if (r > 1) {
            nfw = Trunc(fw * r);
            nfh = fw;
        } else {
            nfw = fw;
            nfh = Trunc(fw / r);
        }
    }
    const int64_t band = frame.left;  // the frame lies inside the ruler band
    const int64_t w = nfw + 2 * band;
    const int64_t h = nfh + 2 * band;
    if (!ShowableSize(w, h, maxSize)) {
        return std::nullopt;  // before the narrowing below
    }
    const Rect sized{0, 0, static_cast<int32_t>(w), static_cast<int32_t>(h)};
    const Rect next = sized.MovedTo(AnchoredOrigin(anchor, sized, start));
    if (!ShowableSize(static_cast<int64_t>(next.right) - next.left,
                      static_cast<int64_t>(next.bottom) - next.top, maxSize)) {
        return std::nullopt;
    }
    return next;
}

bool FrameHasRatio(int64_t fw, int64_t fh, double ratio) {
    // Written as !(ratio > 0) so that NaN is refused too.
    if (!(ratio > 0) || !std::isfinite(ratio) || fw <= 0 || fh <= 0) {
        return false;
    }
    // The slack admits a difference of exactly one pixel despite rounding. One matching side is
    // enough: 311 x 103 at ratio 3 is 2 off in width but only 0.67 in height.
    constexpr double kPixel = 1.0 + 1e-9;
    return std::abs(static_cast<double>(fw) - static_cast<double>(fh) * ratio) < kPixel ||
           std::abs(static_cast<double>(fh) - static_cast<double>(fw) / ratio) < kPixel;
}

std::optional<Rect> LargestFitOnScreen(double ratio, int32_t band, const Rect& window,
                                       const Rect& screen, int32_t zeroPoint) {
    if (!(ratio > 0) || !std::isfinite(ratio)) {
        return std::nullopt;
    }
    const int64_t roomW = static_cast<int64_t>(screen.Width()) - 2 * band;
    const int64_t roomH = static_cast<int64_t>(screen.Height()) - 2 * band;
    int64_t nfw = roomW;
    int64_t nfh = Trunc(roomW / ratio);
    // Width is filled first. Room of 1800 x 1000 at ratio 1.5 would need a height of 1200, so
    // height is filled instead: 1500 x 1000.
    if (nfh > roomH) {
        nfh = roomH;
        nfw = Trunc(roomH * ratio);
    }
    if (nfw <= kMinFrame || nfh <= kMinFrame) {
        return std::nullopt;
    }
    const Rect sized{0, 0, static_cast<int32_t>(nfw + 2 * band),
                     static_cast<int32_t>(nfh + 2 * band)};
    const Point at = AnchoredOrigin(zeroPoint, sized, window);
    // The window is no larger than the screen here, so the upper bound is not below the lower one,
    // as std::clamp requires.
    const int32_t left = std::clamp(at.x, screen.left, screen.right - sized.Width());
    const int32_t top = std::clamp(at.y, screen.top, screen.bottom - sized.Height());
    return sized.MovedTo(Point{left, top});
}
