// Resizing by a step keeping the frame's proportion, re-fitting it to the
// held ratio, and placing a resized window at its anchor corner.
#include "app/plenwick_dlg.h"
#include "common/numeric.h"
#include "settings/value_tables.h"

Point CPlenwickDlg::AnchoredOrigin(int32_t anchor, const Rect& newRect, const Rect& oldRect) {
    const int32_t w = newRect.Width();
    const int32_t h = newRect.Height();
    switch (anchor) {
        case TopLeft:
            return Point{oldRect.left, oldRect.top};
        case TopRight:
            return Point{oldRect.right - w, oldRect.top};
        case BottomLeft:
            return Point{oldRect.left, oldRect.bottom - h};
        default:
            return Point{oldRect.right - w, oldRect.bottom - h};
    }
}

namespace {

bool ShowableSize(int64_t w, int64_t h) {
    return w > 0 && h > 0 && w <= kMaxWindowSide && h <= kMaxWindowSide;
}

}  // namespace

bool CPlenwickDlg::ApplyWindowRect(const Rect& rect) {
    if (!ShowableSize(static_cast<int64_t>(rect.right) - rect.left,
                      static_cast<int64_t>(rect.bottom) - rect.top)) {
        return false;
    }
    host_.MoveWindow(rect);
    return true;
}

void CPlenwickDlg::ResizeByStep(int32_t step) {
    UpdateLayout();
    dragStartRect = windowRect;
    const int64_t fw = frameRect.Width();
    const int64_t fh = frameRect.Height();
    if (fw + step <= kMinFrame || fh + step <= kMinFrame) {
        return;
    }
    int64_t nfw = 0;
    int64_t nfh = 0;
    if (step != 0) {
        const double r = settings.aspectLocked ? settings.aspectRatio : settings.customAspect;
        if (r > 1) {
            nfw = fw + step;
            nfh = Trunc(nfw / r);
        } else {
            nfh = fh + step;
            nfw = Trunc(nfh * r);
        }
    } else {
        const double r = settings.aspectRatio;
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
    const int64_t w = nfw + 30;
    const int64_t h = nfh + 30;
    if (!ShowableSize(w, h)) {
        return;  // before the narrowing below
    }
    Rect next{0, 0, static_cast<int32_t>(w), static_cast<int32_t>(h)};
    const Point origin = AnchoredOrigin(resizeAnchor, next, dragStartRect);
    next = Rect{origin.x, origin.y, origin.x + next.right, origin.y + next.bottom};
    if (!ApplyWindowRect(next)) {
        return;
    }
    UpdateLayout();
    host_.RedrawWindow();
}
