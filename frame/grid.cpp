// The grid: dotted lines or single dots counted from the zero point, with
// the distance of each line written in the ruler band.
#include "app/plenwick_dlg.h"
#include "render/number_text.h"
#include "settings/value_tables.h"

void CPlenwickDlg::UpdateGridStep() {
    const GridStep step = GridStepForChoice(settings.gridChoice);
    settings.gridInPixels = settings.gridChoice >= 10;
    settings.gridShown = settings.gridChoice != 0;
    settings.gridStepX = step.step;
    settings.gridStepY = step.step;
}

void CPlenwickDlg::PaintGrid(DrawSurface& dc) {
    UpdateGridStep();
    const Pen pen = dc.CreatePen(kPsDot, 1, lineColor);
    dc.SelectObject(pen);
    dc.SetBkMode(kTransparent);
    dc.SetTextAlign(kTaBottom | kTaCenter);
    dc.SetTextColor(lineColor);

    const int32_t w = windowRect.Width();
    const int32_t h = windowRect.Height();
    const int64_t fw = frameRect.Width();
    const int64_t fh = frameRect.Height();
    const GridSettings& s = settings;
    const int64_t stepX = s.gridInPixels ? s.gridStepX : fw * s.gridStepX / 100;
    const int64_t stepY = s.gridInPixels ? s.gridStepY : fh * s.gridStepY / 100;
    const bool topNumbers = guideKinds.empty() && stepX >= 20;
    const bool sideNumbers = guideKinds.empty() && stepY >= 20;
    const double sx = s.gridInPixels ? s.gridStepX : static_cast<double>(fw) * s.gridStepX / 100.0;
    const double sy = s.gridInPixels ? s.gridStepY : static_cast<double>(fh) * s.gridStepY / 100.0;
    // A frame too small for one step has no grid; this also keeps the
    // loops below finite.
    if (!(sx > 0.0) || !(sy > 0.0)) {
        return;
    }
    const bool left = s.zeroPoint == TopLeft || s.zeroPoint == BottomLeft;
    const bool top = s.zeroPoint == TopLeft || s.zeroPoint == TopRight;

    if (s.gridStyle == 0) {
        dc.SelectObject(rulerFont);
        if (left) {
            for (double x = 15 + sx; x < w - 15; x += sx) {
                const int32_t ix = static_cast<int32_t>(x);
                dc.MoveTo(ix, 15);
                dc.LineTo(ix, h - 15);
                if (topNumbers) {
                    dc.TextOut(ix, 14, NumberText(static_cast<int32_t>(x - 15)));
                }
            }
        } else {
            for (double x = (w - 15) - sx; x > 15; x -= sx) {
                const int32_t ix = static_cast<int32_t>(x);
                dc.MoveTo(ix, 15);
                dc.LineTo(ix, h - 15);
                if (topNumbers) {
                    dc.TextOut(ix, 14, NumberText(static_cast<int32_t>(w - x - 15)));
                }
            }
        }
        dc.SelectObject(rulerFontVertical);
        if (top) {
            for (double y = 15 + sy; y < h - 15; y += sy) {
                const int32_t iy = static_cast<int32_t>(y);
                dc.MoveTo(15, iy);
                dc.LineTo(w - 15, iy);
                if (sideNumbers) {
                    dc.TextOut(15, iy, NumberText(static_cast<int32_t>(y - 15)));
                }
            }
        } else {
            for (double y = (h - 15) - sy; y > 15; y -= sy) {
                const int32_t iy = static_cast<int32_t>(y);
                dc.MoveTo(15, iy);
                dc.LineTo(w - 15, iy);
                if (sideNumbers) {
                    dc.TextOut(15, iy, NumberText(static_cast<int32_t>(h - y - 15)));
                }
            }
        }
        return;
    }

    for (double u = 0; u < w - 30; u += sx) {
        for (double v = 0; v < h - 30; v += sy) {
            const double x = left ? 15 + u : (w - 15) - u;
            const double y = top ? 15 + v : (h - 15) - v;
            const int32_t ix = static_cast<int32_t>(x);
            const int32_t iy = static_cast<int32_t>(y);
            dc.SetPixel(ix, iy, lineColor);
            if (u == 0 && v != 0 && sideNumbers) {
                dc.SelectObject(rulerFontVertical);
                dc.TextOut(14, iy, NumberText(static_cast<int32_t>(v)));
            }
            if (v == 0 && u != 0 && topNumbers) {
                dc.SelectObject(rulerFont);
                dc.TextOut(ix, 14, NumberText(static_cast<int32_t>(u)));
            }
        }
    }
}
