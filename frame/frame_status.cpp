// The last layer of every paint: outline, zero-point mark, hover mark and
// the status line in the bottom ruler band.
#include "frame/frame_status.h"

#include <cstdio>

#include "frame/grid.h"
#include "settings/value_tables.h"

namespace {

// A huge value has more digits than the buffer holds; snprintf then cuts the text at 63 characters
// and still ends it.
std::string Fixed3(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%0.3f", value);
    return buffer;
}

// The format must take two strings and then two ints, in that order, since snprintf cannot check
// them here.
std::string Format(const char* format, const std::string& a, const std::string& b, int32_t w,
                   int32_t h) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, a.c_str(), b.c_str(), static_cast<int>(w),
                  static_cast<int>(h));
    return buffer;
}

}  // namespace

// Indices 0 and 19 both show the custom aspect and 18 the stored ratio value, as numbers with
// three decimals; the others take their text from the caption table.
std::string RatioText(int32_t index, const GridSettings& settings) {
    if (index == 0 || index == 19) {
        return Fixed3(settings.customAspect);
    }
    if (index == 18) {
        return Fixed3(settings.ratioValue);
    }
    // The range is tested before the table is read. An index outside it, or a caption without a
    // status text, ends in the empty string; a std::string must not be built from null.
    if (index >= 1 && index < kRatioIndexCount && kRatioCaptions[index].status != nullptr) {
        return kRatioCaptions[index].status;
    }
    return {};
}

// Mirrors the switch in PaintFrameAndStatus: a change to a mark's shape there has to be made here
// too, or the rectangle no longer covers what is drawn.
Rect HoverMarkRect(const FrameLayout& layout, int32_t w, int32_t h, int32_t handle) {
    // The triangles and boxes that PaintFrameAndStatus draws, with a pixel
    // to spare on every side.
    const int32_t i = layout.chrome.hoverInset;
    // One past the leg's end, because right and bottom are exclusive. At scale 1 the legs run from
    // 3 to 13, so far is 14, and the final growth by one gives 2 to 15. On the right with w = 200
    // they run from 187 to 197, hence the + 1 on both sides there.
    const int32_t far = i + layout.chrome.hoverLeg + 1;
    Rect mark;
    switch (handle) {
        case HandleTopLeft:
            mark = Rect{i, i, far, far};
            break;
        case HandleTopRight:
            mark = Rect{w - far + 1, i, w - i + 1, far};
            break;
        case HandleBottomLeft:
            mark = Rect{i, h - far + 1, far, h - i + 1};
            break;
        case HandleBottomRight:
            mark = Rect{w - far + 1, h - far + 1, w - i + 1, h - i + 1};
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
            // Returns before the growth below, which would turn the empty rectangle into one of 2
            // x 2 pixels around the corner.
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
    // The triangles and boxes below take their fill and edge from this selection, and the status
    // texts their font, so it has to come before them.
    dc.SelectObject(fill);
    dc.SelectObject(pen);
    dc.SelectObject(style.rulerFont);

    // Only two sides are drawn; the third is left to StrokeAndFillPath, which in GDI closes an
    // open figure.
    const auto triangle = [&](Point a, Point b, Point c) {
        dc.BeginPath();
        dc.MoveTo(a.x, a.y);
        dc.LineTo(b.x, b.y);
        dc.LineTo(c.x, c.y);
        dc.EndPath();
        dc.StrokeAndFillPath();
    };
    const auto box = [&](const Rect& r) { dc.Rectangle(r.left, r.top, r.right, r.bottom); };
    const int32_t i = layout.chrome.hoverInset;
    const int32_t e = i + layout.chrome.hoverLeg;  // where the legs end
    // The corner handles get a triangle with its right angle towards the window's corner, the side
    // handles their whole square. HandleUnset and HandleNone draw nothing.
    switch (hoverHandle) {
        case HandleTopLeft:
            triangle({i, i}, {i, e}, {e, i});
            break;
        case HandleTopRight:
            triangle({w - i, i}, {w - i, e}, {w - e, i});
            break;
        case HandleBottomLeft:
            triangle({i, h - i}, {i, h - e}, {e, h - i});
            break;
        case HandleBottomRight:
            triangle({w - i, h - i}, {w - i, h - e}, {w - e, h - i});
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

    const int32_t band = layout.chrome.band;
    // The frame's bottom edge is at band + fh: for h = 200 at scale 1 that is 15 + 170, and the
    // text starts at 187.
    const int32_t statusTop = fh + band + layout.chrome.statusGap;
    dc.SetTextAlign(kTaRight | kTaTop);
    // Right-aligned to the frame's right edge, while the grid text below starts at its left edge,
    // so the two share one line.
    dc.TextOut(fw + band, statusTop,
               Format("%s  %s  %i x %i", RatioText(settings.ratioIndex, settings),
                      RatioText(settings.aspectIndex, settings), fw, fh));
    if (settings.gridChoice != 0) {
        // The steps as the record holds them once its grid choice is applied.
        GridSettings g = settings;
        // Applied to a copy, so painting leaves the caller's settings as they are.
        UpdateGridStep(g);
        // Steps not in pixels are percentages of the frame's side, truncated: 10 of a 333 pixel
        // width shows 33. The side is widened before the multiplication, as a large stored step
        // could overflow 32 bits.
        const int64_t gx =
            g.gridInPixels ? g.gridStepX : static_cast<int64_t>(fw) * g.gridStepX / 100;
        const int64_t gy =
            g.gridInPixels ? g.gridStepY : static_cast<int64_t>(fh) * g.gridStepY / 100;
        char text[64];
        std::snprintf(text, sizeof text, "Grid: %i x %i ", static_cast<int>(gx),
                      static_cast<int>(gy));
        dc.SetTextAlign(kTaLeft | kTaTop);
        dc.TextOut(band, statusTop, text);
    }
}
