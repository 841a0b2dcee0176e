// The last layer of every paint: outline, zero-point mark, hover mark and
// the status line in the bottom ruler band.
#include <cstdio>

#include "app/plenwick_dlg.h"
#include "settings/value_tables.h"

namespace {

std::string Fixed3(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%0.3f", value);
    return buffer;
}

std::string Format(const char* format, const std::string& a, const std::string& b, int32_t w,
                   int32_t h) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, a.c_str(), b.c_str(), static_cast<int>(w),
                  static_cast<int>(h));
    return buffer;
}

}  // namespace

std::string CPlenwickDlg::RatioText(int32_t index) const {
    static const char* const kFixed[] = {nullptr, "1.618", "0.618", "1/1", "2/1",     "3/1",
                                         "3/2",   "4/3",   "5/3",   "5/4", "sqrt(2)", "1/2",
                                         "1/3",   "2/3",   "3/4",   "3/5", "4/5",     "1/sqrt(2)"};
    if (index == 0 || index == 19) {
        return Fixed3(settings.customAspect);
    }
    if (index == 18) {
        return Fixed3(settings.ratioValue);
    }
    if (index >= 1 && index <= 17) {
        return kFixed[index];
    }
    return {};
}

void CPlenwickDlg::PaintFrameAndStatus(DrawSurface& dc) {
    dc.SetBkMode(kTransparent);
    dc.SetTextColor(lineColor);
    UpdateLayout();
    const int32_t w = windowRect.Width();
    const int32_t h = windowRect.Height();
    const int32_t fw = frameRect.Width();
    const int32_t fh = frameRect.Height();

    const Brush lineBrush = dc.CreateSolidBrush(lineColor);
    dc.FrameRect(outlineRect, lineBrush);
    dc.FrameRect(zeroMarkRect, lineBrush);

    const Brush fill = dc.CreateSolidBrush(lightColor);
    const Pen pen = dc.CreatePen(kPsSolid, 1, darkColor);
    dc.SelectObject(fill);
    dc.SelectObject(pen);
    dc.SelectObject(rulerFont);

    const auto triangle = [&](Point a, Point b, Point c) {
        dc.BeginPath();
        dc.MoveTo(a.x, a.y);
        dc.LineTo(b.x, b.y);
        dc.LineTo(c.x, c.y);
        dc.EndPath();
        dc.StrokeAndFillPath();
    };
    const auto box = [&](const Rect& r) { dc.Rectangle(r.left, r.top, r.right, r.bottom); };
    switch (hoverHandle) {
        case HandleTopLeft:
            triangle({3, 3}, {3, 13}, {13, 3});
            break;
        case HandleTopRight:
            triangle({w - 3, 3}, {w - 3, 13}, {w - 13, 3});
            break;
        case HandleBottomLeft:
            triangle({3, h - 3}, {3, h - 13}, {13, h - 3});
            break;
        case HandleBottomRight:
            triangle({w - 3, h - 3}, {w - 3, h - 13}, {w - 13, h - 3});
            break;
        case HandleTop:
            box(handleTop);
            break;
        case HandleRight:
            box(handleRight);
            break;
        case HandleBottom:
            box(handleBottom);
            break;
        case HandleLeft:
            box(handleLeft);
            break;
        default:
            break;
    }

    dc.SetTextAlign(kTaRight | kTaTop);
    dc.TextOut(fw + 15, fh + 17,
               Format("%s  %s  %i x %i", RatioText(settings.ratioIndex),
                      RatioText(settings.aspectIndex), fw, fh));
    if (settings.gridChoice != 0) {
        const int64_t gx = settings.gridInPixels
                               ? settings.gridStepX
                               : static_cast<int64_t>(fw) * settings.gridStepX / 100;
        const int64_t gy = settings.gridInPixels
                               ? settings.gridStepY
                               : static_cast<int64_t>(fh) * settings.gridStepY / 100;
        char text[64];
        std::snprintf(text, sizeof text, "Grid: %i x %i ", static_cast<int>(gx),
                      static_cast<int>(gy));
        dc.SetTextAlign(kTaLeft | kTaTop);
        dc.TextOut(15, fh + 17, text);
    }
}
