/*
 * Turns the stored grid choice into steps and paints the grid from them. PaintGrid runs
 * UpdateGridStep on its own copy of the settings, so the caller's record stays as it was, then
 * works out a step for each axis and counts from the corner the zero point names. Lines get their
 * numbers as they are drawn, dots only after the whole set is down. PaintGrid goes by the steps
 * alone and does not read gridShown.
 */
#include "frame/grid.h"

#include <vector>

#include "common/number_text.h"
#include "frame/frame_layout.h"
#include "settings/value_tables.h"

// Choices from 10 up count in pixels, lower ones in percent of the frame, and 0 marks the grid as
// hidden. Both axes share one number, so a percentage gives unequal distances on a frame that is
// not square.
void UpdateGridStep(GridSettings& settings) {
    const GridStep step = GridStepForChoice(settings.gridChoice);
    settings.gridInPixels = settings.gridChoice >= 10;
    settings.gridShown = settings.gridChoice != 0;
    settings.gridStepX = step.step;
    settings.gridStepY = step.step;
}

void PaintGrid(DrawSurface& dc, const GridSettings& settings, bool guidesShown, int32_t w,
               int32_t h, const FrameLayout& layout, const PaintStyle& style) {
    // The steps as the record holds them once its grid choice is applied.
    GridSettings s = settings;
    UpdateGridStep(s);
    const Colorref lineColor = style.lineColor;
    const Pen pen = dc.CreatePen(kPsDot, 1, lineColor);
    dc.SelectObject(pen);
    dc.SetBkMode(kTransparent);
    dc.SetTextAlign(kTaBottom | kTaCenter);
    dc.SetTextColor(lineColor);

    const int64_t fw = layout.frameRect.Width();
    const int64_t fh = layout.frameRect.Height();
    const int64_t stepX = s.gridInPixels ? s.gridStepX : fw * s.gridStepX / 100;
    const int64_t stepY = s.gridInPixels ? s.gridStepY : fh * s.gridStepY / 100;
    // Steps too narrow for their numbers at the font's size go unnumbered.
    const bool topNumbers = !guidesShown && stepX >= layout.chrome.gridLabelStep;
    const bool sideNumbers = !guidesShown && stepY >= layout.chrome.gridLabelStep;
    const double sx = s.gridInPixels ? s.gridStepX : static_cast<double>(fw) * s.gridStepX / 100.0;
    const double sy = s.gridInPixels ? s.gridStepY : static_cast<double>(fh) * s.gridStepY / 100.0;
    // A frame too small for one step has no grid; this also keeps the
    // loops below finite.
    if (!(sx > 0.0) || !(sy > 0.0)) {
        return;
    }
    const int32_t band = layout.chrome.band;
    const bool left = s.zeroPoint == TopLeft || s.zeroPoint == BottomLeft;
    const bool top = s.zeroPoint == TopLeft || s.zeroPoint == TopRight;

    if (s.gridStyle == 0) {
        dc.SelectObject(style.rulerFont);
        if (left) {
            // Both ends are left out: with w 200, band 20 and sx 40 the lines stand at 60, 100 and
            // 140, and none at 180.
            for (double x = band + sx; x < w - band; x += sx) {
                const int32_t ix = static_cast<int32_t>(x);
                dc.MoveTo(ix, band);
                dc.LineTo(ix, h - band);
                if (topNumbers) {
                    dc.TextOut(ix, band - 1, NumberText(static_cast<int32_t>(x - band)));
                }
            }
        } else {
            // Counting from the right, the number is the distance back to that band: with w 400,
            // band 20 and sx 50 the first line is at 330 and reads 50.
            for (double x = (w - band) - sx; x > band; x -= sx) {
                const int32_t ix = static_cast<int32_t>(x);
                dc.MoveTo(ix, band);
                dc.LineTo(ix, h - band);
                if (topNumbers) {
                    dc.TextOut(ix, band - 1, NumberText(static_cast<int32_t>(w - x - band)));
                }
            }
        }
        dc.SelectObject(style.rulerFontVertical);
        if (top) {
            for (double y = band + sy; y < h - band; y += sy) {
                const int32_t iy = static_cast<int32_t>(y);
                dc.MoveTo(band, iy);
                dc.LineTo(w - band, iy);
                if (sideNumbers) {
                    dc.TextOut(band, iy, NumberText(static_cast<int32_t>(y - band)));
                }
            }
        } else {
            for (double y = (h - band) - sy; y > band; y -= sy) {
                const int32_t iy = static_cast<int32_t>(y);
                dc.MoveTo(band, iy);
                dc.LineTo(w - band, iy);
                if (sideNumbers) {
                    dc.TextOut(band, iy, NumberText(static_cast<int32_t>(h - y - band)));
                }
            }
        }
        return;
    }

    // The dots first, then the numbers: both are in the line colour, so the
    // order they are drawn in changes no pixel.
    std::vector<int32_t> columns;
    std::vector<int32_t> rows;
    // Unlike the lines, the dots start at distance 0, on the zero point's own edges.
    for (double u = 0; u < w - 2 * band; u += sx) {
        columns.push_back(static_cast<int32_t>(left ? band + u : (w - band) - u));
    }
    for (double v = 0; v < h - 2 * band; v += sy) {
        rows.push_back(static_cast<int32_t>(top ? band + v : (h - band) - v));
    }
    dc.SetPixelGrid(columns, rows, lineColor);
    if (sideNumbers && !columns.empty()) {
        dc.SelectObject(style.rulerFontVertical);
        // Entry 0 is the zero edge and gets no number. Adding sy in step with j repeats the sums
        // that filled rows, so v stays the distance of rows[j] from either side.
        double v = sy;
        for (size_t j = 1; j < rows.size(); ++j, v += sy) {
            dc.TextOut(band - 1, rows[j], NumberText(static_cast<int32_t>(v)));
        }
    }
    if (topNumbers && !rows.empty()) {
        dc.SelectObject(style.rulerFont);
        double u = sx;
        for (size_t i = 1; i < columns.size(); ++i, u += sx) {
            dc.TextOut(columns[i], band - 1, NumberText(static_cast<int32_t>(u)));
        }
    }
}
