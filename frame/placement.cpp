#include "frame/placement.h"

#include <algorithm>
#include <cstdint>

#include "frame/frame_layout.h"

bool AnyScreenHasArea(const Screens& screens) {
    if (!screens.primary.IsEmpty()) {
        return true;
    }
    return std::any_of(screens.areas.begin(), screens.areas.end(),
                       [](const ScreenArea& area) { return !area.rect.IsEmpty(); });
}

Rect OpeningPlace(int32_t left, int32_t top, int32_t width, int32_t height, const Screens& screens,
                  Point fallbackSize) {
    // 64-bit sums: stored values come from a file and may be anything.
    const int64_t right = static_cast<int64_t>(left) + width;
    const int64_t bottom = static_cast<int64_t>(top) + height;
    if (!AnyScreenHasArea(screens)) {
        // Kept as stored, where it is a window at all.
        if (width > 0 && height > 0 && right <= INT32_MAX && bottom <= INT32_MAX) {
            return Rect{left, top, static_cast<int32_t>(right), static_cast<int32_t>(bottom)};
        }
    }
    const auto whollyOn = [&](const Rect& screen) {
        const auto inside = [&](int64_t x, int64_t y) {
            return x >= screen.left && x < screen.right && y >= screen.top && y < screen.bottom;
        };
        return inside(left, top) && inside(right, bottom);
    };
    const Rect& primary = screens.primary;
    bool kept = width > 0 && height > 0 && whollyOn(primary);
    for (const ScreenArea& screen : screens.areas) {
        kept = kept || (width > 0 && height > 0 && whollyOn(screen.rect));
    }
    if (kept) {
        return Rect{left, top, static_cast<int32_t>(right), static_cast<int32_t>(bottom)};
    }
    // A size that is not positive cannot be shown or grabbed: it is reset
    // like one that does not fit.
    if (width >= primary.Width() || height >= primary.Height() || width <= 0 || height <= 0) {
        width = fallbackSize.x;
        height = fallbackSize.y;
    }
    const int32_t x = (primary.right - width - primary.left) / 2;
    const int32_t y = (primary.bottom - height - primary.top) / 2;
    return Rect{x, y, x + width, y + height};
}

namespace {

// One axis of PlaceFit: [lo, hi) grown to `smallest` around its middle,
// then kept within [screenLo, screenHi).
struct Span {
    int64_t lo;
    int64_t hi;
};

Span FitSpan(Span span, int64_t smallest, Span screen, bool& widened, bool& clipped) {
    if (span.hi - span.lo < smallest) {
        const int64_t middle = span.lo + (span.hi - span.lo) / 2;
        span = Span{middle - smallest / 2, middle - smallest / 2 + smallest};
        widened = true;
    }
    if (span.lo >= screen.lo && span.hi <= screen.hi) {
        return span;
    }
    clipped = true;
    const int64_t size = span.hi - span.lo;
    Span cut{std::max(span.lo, screen.lo), std::min(span.hi, screen.hi)};
    if (cut.hi - cut.lo >= smallest) {
        return cut;
    }
    // Too small once cut: the smallest window (or the screen, where that is
    // smaller), moved onto the screen.
    const int64_t keep = std::min(
        {std::max(smallest, cut.hi - cut.lo), size, std::max<int64_t>(screen.hi - screen.lo, 0)});
    const int64_t lo = std::clamp(span.lo, screen.lo, std::max(screen.lo, screen.hi - keep));
    return Span{lo, lo + keep};
}

}  // namespace

FitPlacement PlaceFit(const Rect& target, int32_t band, const Rect& screen) {
    FitPlacement placed;
    const int64_t smallest = SmallestWindowSide(band);
    const Span x = FitSpan(
        Span{static_cast<int64_t>(target.left) - band, static_cast<int64_t>(target.right) + band},
        smallest, Span{screen.left, screen.right}, placed.widened, placed.clipped);
    const Span y = FitSpan(
        Span{static_cast<int64_t>(target.top) - band, static_cast<int64_t>(target.bottom) + band},
        smallest, Span{screen.top, screen.bottom}, placed.widened, placed.clipped);
    placed.window = Rect{static_cast<int32_t>(x.lo), static_cast<int32_t>(y.lo),
                         static_cast<int32_t>(x.hi), static_cast<int32_t>(y.hi)};
    return placed;
}
