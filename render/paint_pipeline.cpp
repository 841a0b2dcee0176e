// The paint pipeline: every repaint fills the client area with the colour
// key and draws grid, guides and frame afresh, in that order.
#include "app/plenwick_dlg.h"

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
    for (int32_t kind : guideKinds) {
        PaintGuide(dc, kind, cx, cy);
    }
    PaintFrameAndStatus(dc);
    return true;
}
