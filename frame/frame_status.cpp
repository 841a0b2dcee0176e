// The last layer of every paint: outline, zero-point mark, hover mark and
// the status line in the bottom ruler band.
#include "frame/frame_status.h"

#include <cstdio>

#include "frame/grid.h"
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

std::string RatioText(int32_t index, const GridSettings& settings) {
    if (index == 0 || index == 19) {
        return Fixed3(settings.customAspect);
    }
    if (index == 18) {
        return Fixed3(settings.ratioValue);
    }
    if (index >= 1 && index < kRatioIndexCount && kRatioCaptions[index].status != nullptr) {
        return kRatioCaptions[index].status;
    }
    return {};
}

Rect HoverMarkRect(const FrameLayout& layout, int32_t w, int32_t h, int32_t handle) {
    // The triangles and boxes that PaintFrameAndStatus draws, with a pixel
    // to spare on every side.
    Rect mark;
    switch (handle) {
        case HandleTopLeft:
            mark = Rect{3, 3, 14, 14};
            break;
        case HandleTopRight:
            mark = Rect{w - 13, 3, w - 2, 14};
            break;
        case HandleBottomLeft:
            mark = Rect{3, h - 13, 14, h - 2};
            break;
        case HandleBottomRight:
            mark = Rect{w - 13, h - 13, w - 2, h - 2};
            break;
        case HandleTop:
            mark = layout.handleTop;
            break;
        case HandleRight:
            mark = layout.handleRight;
            break;
        case HandleBottom:
            mark = layout.handleBottom;
            break;
        case HandleLeft:
            mark = layout.handleLeft;
            break;
        default:
            return Rect{};
    }
    return mark.Inflated(1);
}

void PaintFrameAndStatus(DrawSurface& dc, const GridSettings& settings, const FrameLayout& layout,
                         int32_t w, int32_t h, int32_t hoverHandle, const PaintStyle& style) {
    const Colorref lineColor = style.lineColor;
    dc.SetBkMode(kTransparent);
    dc.SetTextColor(lineColor);
    const int32_t fw = layout.frameRect.Width();
    const int32_t fh = layout.frameRect.Height();

    const Brush lineBrush = dc.CreateSolidBrush(lineColor);
    dc.FrameRect(layout.outlineRect, lineBrush);
    dc.FrameRect(layout.zeroMarkRect, lineBrush);

    const Brush fill = dc.CreateSolidBrush(style.lightColor);
    const Pen pen = dc.CreatePen(kPsSolid, 1, style.darkColor);
    dc.SelectObject(fill);
    dc.SelectObject(pen);
    dc.SelectObject(style.rulerFont);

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
            box(layout.handleTop);
            break;
        case HandleRight:
            box(layout.handleRight);
            break;
        case HandleBottom:
            box(layout.handleBottom);
            break;
        case HandleLeft:
            box(layout.handleLeft);
            break;
        default:
            break;
    }

    dc.SetTextAlign(kTaRight | kTaTop);
    dc.TextOut(fw + kBand, fh + kBand + 2,
               Format("%s  %s  %i x %i", RatioText(settings.ratioIndex, settings),
                      RatioText(settings.aspectIndex, settings), fw, fh));
    if (settings.gridChoice != 0) {
        // The steps as the record holds them once its grid choice is applied.
        GridSettings g = settings;
        UpdateGridStep(g);
        const int64_t gx =
            g.gridInPixels ? g.gridStepX : static_cast<int64_t>(fw) * g.gridStepX / 100;
        const int64_t gy =
            g.gridInPixels ? g.gridStepY : static_cast<int64_t>(fh) * g.gridStepY / 100;
        char text[64];
        std::snprintf(text, sizeof text, "Grid: %i x %i ", static_cast<int>(gx),
                      static_cast<int>(gy));
        dc.SetTextAlign(kTaLeft | kTaTop);
        dc.TextOut(kBand, fh + kBand + 2, text);
    }
}
