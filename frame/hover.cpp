// The hover tick that marks the handle near the pointer, and the cursor
// shapes over the handles.
#include <cmath>
#include <cstdlib>

#include "app/plenwick_dlg.h"

namespace {

Point CentreOf(const Rect& r) {
    return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

}  // namespace

bool CPlenwickDlg::IsNear(int32_t x, int32_t y, int32_t cx, int32_t cy) {
    const double dx = std::fabs(static_cast<double>(x) - cx);
    const double dy = std::fabs(static_cast<double>(y) - cy);
    return std::sqrt(dx * dx + dy * dy) <= 30.0;
}

FrameHandle CPlenwickDlg::FindHoverHandle() {
    const Point p = ScreenToClient(host_.GetCursorPos());
    const struct {
        const Rect* rect;
        FrameHandle handle;
    } order[] = {
        {&handleTop, HandleTop},
        {&handleRight, HandleRight},
        {&handleBottom, HandleBottom},
        {&handleLeft, HandleLeft},
        {&handleTopLeft, HandleTopLeft},
        {&handleTopRight, HandleTopRight},
        {&handleBottomLeft, HandleBottomLeft},
        {&handleBottomRight, HandleBottomRight},
    };
    for (const auto& o : order) {
        const Point c = CentreOf(*o.rect);
        if (IsNear(p.x, p.y, c.x, c.y)) {
            return o.handle;
        }
    }
    return HandleNone;
}

void CPlenwickDlg::OnTimer(uint32_t id) {
    if (id == kHoverTimer) {
        const FrameHandle h = FindHoverHandle();
        if (h != hoverHandle) {
            hoverHandle = h;
            host_.RedrawWindow();
        }
    } else if (id == kClickTimer) {
        clickPending = false;
        host_.KillTimer(kClickTimer);
    }
}

void CPlenwickDlg::SetCursorForPoint(Point p) {
    if (handleBottom.Contains(p) || handleRight.Contains(p) || handleLeft.Contains(p) ||
        handleTop.Contains(p)) {
        host_.SetCursor(moveCursor);
    } else if (handleBottomRight.Contains(p) || handleTopLeft.Contains(p)) {
        host_.SetCursor(sizeCursorNwse);
    } else if (handleBottomLeft.Contains(p) || handleTopRight.Contains(p)) {
        host_.SetCursor(sizeCursorNesw);
    }
}
