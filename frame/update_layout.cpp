/*
 * Reads the window's rectangle from the host and copies the layout computed from its size into the
 * members, which match only until the size, zeroPoint or borderOutside changes.
 */
#include "app/plenwick_dlg.h"

void CPlenwickDlg::UpdateLayout() {
    windowRect = host_.GetWindowRect();
    const FrameLayout l = ComputeFrameLayout(windowRect.Width(), windowRect.Height(),
                                             settings.zeroPoint, settings.borderOutside);
    frameRect = l.frameRect;
    zeroMarkRect = l.zeroMarkRect;
    outlineRect = l.outlineRect;
    handleTopLeft = l.handleTopLeft;
    handleTopRight = l.handleTopRight;
    handleBottomLeft = l.handleBottomLeft;
    handleBottomRight = l.handleBottomRight;
    handleTop = l.handleTop;
    handleBottom = l.handleBottom;
    handleLeft = l.handleLeft;
    handleRight = l.handleRight;
}
