#include "frame/grid.h"

#include <vector>

#include "common/number_text.h"
#include "frame/frame_layout.h"
#include "settings/value_tables.h"

void UpdateGridStep(GridSettings& settings) {
    const GridStep step = GridStepForChoice(settings.gridChoice);
    settings.gridInPixels = settings.gridChoice >= 10;
    settings.gridShown = settings.gridChoice != 0;
    settings.gridStepX = step.step;
    settings.gridStepY = step.step;
}

void PaintGrid(DrawSurface& dc, const GridSettings& settings, bool guidesShown, int32_t w,
               int32_t h, const Rect& frameRect, const PaintStyle& style) {
    // The steps as the record holds them once its grid choice is applied.
    GridSettings s = settings;
    UpdateGridStep(s);
    const Colorref lineColor = style.lineColor;
    const Pen pen = dc.CreatePen(kPsDot, 1, lineColor);
    dc.SelectObject(pen);
    dc.SetBkMode(kTransparent);
    dc.SetTextAlign(kTaBottom | kTaCenter);
    dc.SetTextColor(lineColor);

    const int64_t fw = frameRect.Width();
    const int64_t fh = frameRect.Height();
    const int64_t stepX = s.gridInPixels ? s.gridStepX : fw * s.gridStepX / 100;
    const int64_t stepY = s.gridInPixels ? s.gridStepY : fh * s.gridStepY / 100;
    const bool topNumbers = !guidesShown && stepX >= 20;
    const bool sideNumbers = !guidesShown && stepY >= 20;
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
        dc.SelectObject(style.rulerFont);
        if (left) {
            for (double x = kBand + sx; x < w - kBand; x += sx) {
                const int32_t ix = static_cast<int32_t>(x);
                dc.MoveTo(ix, kBand);
                dc.LineTo(ix, h - kBand);
                if (topNumbers) {
                    dc.TextOut(ix, kBand - 1, NumberText(static_cast<int32_t>(x - kBand)));
                }
            }
        } else {
            for (double x = (w - kBand) - sx; x > kBand; x -= sx) {
                const int32_t ix = static_cast<int32_t>(x);
                dc.MoveTo(ix, kBand);
                dc.LineTo(ix, h - kBand);
                if (topNumbers) {
                    dc.TextOut(ix, kBand - 1, NumberText(static_cast<int32_t>(w - x - kBand)));
                }
            }
        }
        dc.SelectObject(style.rulerFontVertical);
        if (top) {
            for (double y = kBand + sy; y < h - kBand; y += sy) {
                const int32_t iy = static_cast<int32_t>(y);
                dc.MoveTo(kBand, iy);
                dc.LineTo(w - kBand, iy);
                if (sideNumbers) {
                    dc.TextOut(kBand, iy, NumberText(static_cast<int32_t>(y - kBand)));
                }
            }
        } else {
            for (double y = (h - kBand) - sy; y > kBand; y -= sy) {
                const int32_t iy = static_cast<int32_t>(y);
                dc.MoveTo(kBand, iy);
                dc.LineTo(w - kBand, iy);
                if (sideNumbers) {
                    dc.TextOut(kBand, iy, NumberText(static_cast<int32_t>(h - y - kBand)));
                }
            }
        }
        return;
    }

    // The dots first, then the numbers: both are in the line colour, so the
    // order they are drawn in changes no pixel.
    std::vector<int32_t> columns;
    std::vector<int32_t> rows;
    for (double u = 0; u < w - 2 * kBand; u += sx) {
        columns.push_back(static_cast<int32_t>(left ? kBand + u : (w - kBand) - u));
    }
    for (double v = 0; v < h - 2 * kBand; v += sy) {
        rows.push_back(static_cast<int32_t>(top ? kBand + v : (h - kBand) - v));
    }
    dc.SetPixelGrid(columns, rows, lineColor);
    if (sideNumbers && !columns.empty()) {
        dc.SelectObject(style.rulerFontVertical);
        double v = sy;
        for (size_t j = 1; j < rows.size(); ++j, v += sy) {
            dc.TextOut(kBand - 1, rows[j], NumberText(static_cast<int32_t>(v)));
        }
    }
    if (topNumbers && !rows.empty()) {
        dc.SelectObject(style.rulerFont);
        double u = sx;
        for (size_t i = 1; i < columns.size(); ++i, u += sx) {
            dc.TextOut(columns[i], kBand - 1, NumberText(static_cast<int32_t>(u)));
        }
    }
}
