// The paint pipeline: every repaint fills the client area with the colour
// key and draws grid, guides and frame afresh, in that order.
#include <bitset>

#include "app/plenwick_dlg.h"
#include "settings/value_tables.h"

bool CPlenwickDlg::OnEraseBkgnd(DrawSurface& dc) {
    const Rect window = host_.GetWindowRect();
    windowRect = Rect{0, 0, window.Width(), window.Height()};
    const Brush key = dc.CreateSolidBrush(transparentKey);
    dc.FillRect(windowRect, key);
    dc.SelectObject(rulerFont);
    if (settings.gridChoice != 0) {
        PaintGrid(dc);
    }
    const int32_t cx = (windowRect.right + windowRect.left) / 2;
    const int32_t cy = (windowRect.bottom + windowRect.top) / 2;
    // A kind's second drawing puts the same pixels on the same places again,
    // so each kind is painted at its first place in the list only; a stored
    // list of any length then costs at most eighteen guides per paint.
    std::bitset<kGuideKindCount> painted;
    bool unknownPainted = false;
    for (int32_t kind : guideKinds) {
        if (kind >= 0 && kind < kGuideKindCount) {
            if (painted.test(static_cast<size_t>(kind))) {
                continue;
            }
            painted.set(static_cast<size_t>(kind));
        } else if (unknownPainted) {
            continue;
        } else {
            unknownPainted = true;
        }
        PaintGuide(dc, kind, cx, cy);
    }
    PaintFrameAndStatus(dc);
    return true;
}
