/*
 * Picks one listed screen for a window and answers with its rectangle, work area or scale. AreaOf
 * chooses for all of these by comparing Overlap areas, so they agree for the same input. Where no
 * screen is listed it gives nullptr, and each caller falls back on its own.
 */
#include "frame/screen_scale.h"

#include <algorithm>

#include "common/scale.h"

namespace {

int64_t Overlap(const Rect& a, const Rect& b) {
    const int64_t w = std::min<int64_t>(a.right, b.right) - std::max<int64_t>(a.left, b.left);
    const int64_t h = std::min<int64_t>(a.bottom, b.bottom) - std::max<int64_t>(a.top, b.top);
    // Both extents must be positive: for rectangles apart on both axes, two negative ones would
    // multiply to a positive area.
    return w > 0 && h > 0 ? w * h : 0;
}

// The listed screen the window is on, or nullptr when none is listed.
const ScreenArea* AreaOf(const Screens& screens, const Rect& window) {
    const ScreenArea* best = nullptr;
    int64_t most = 0;
    for (const ScreenArea& area : screens.areas) {
        const int64_t covered = Overlap(area.rect, window);
        if (covered > most) {
            most = covered;
            best = &area;
        }
    }
    if (best != nullptr) {
        return best;
    }
    // The primary screen is sought among the listed ones, which carry a work area and a scale; if
    // none matches, the first listed stands in.
    for (const ScreenArea& area : screens.areas) {
        if (area.rect == screens.primary) {
            return &area;
        }
    }
    return screens.areas.empty() ? nullptr : &screens.areas.front();
}

}  // namespace

Rect ScreenOf(const Screens& screens, const Rect& window) {
    const ScreenArea* area = AreaOf(screens, window);
    return area != nullptr ? area->rect : screens.primary;
}

Rect WorkAreaOf(const Screens& screens, const Rect& window) {
    const ScreenArea* area = AreaOf(screens, window);
    if (area == nullptr) {
        return screens.primary;
    }
    return area->work.IsEmpty() ? area->rect : area->work;
}

double ScaleOnScreens(const Screens& screens, const Rect& window) {
    const ScreenArea* area = AreaOf(screens, window);
    return area != nullptr ? area->scale : 1.0;
}

double ChromeScaleFor(const Screens& screens, const Rect& window, std::optional<double> fixed) {
    // The clamp is outermost, so a fixed scale is held to the range as well.
    return ClampScale(fixed.value_or(ScaleOnScreens(screens, window)));
}
