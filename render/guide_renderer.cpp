// The guide renderer: the pen, text and clip set-up every guide shares, the
// ratio factors, the centre cross, and the dispatch to the guide families.
#include "render/guide_renderer.h"

#include "common/number_text.h"
#include "render/guide_context.h"

// Draws with the pen already selected and changes only the font. Both labels give half a frame
// side, the same distance from either edge, so the zero point plays no part here: a frame 801 wide
// is labelled 400.
void PaintCentreCross(const GuideContext& c, int32_t horizontalLabelX) {
    c.dc.MoveTo(c.w / 2, c.band);
    c.dc.LineTo(c.w / 2, c.h - c.band);
    c.dc.SelectObject(c.rulerFont);
    c.dc.TextOut(c.w / 2, c.band - 1, NumberText(c.fw / 2));
    c.dc.MoveTo(c.band, c.h / 2);
    c.dc.LineTo(c.w - c.band, c.h / 2);
    c.dc.SelectObject(c.rulerFontVertical);
    c.dc.TextOut(horizontalLabelX, c.h / 2, NumberText(c.fh / 2));
}

void PaintGuide(DrawSurface& dc, int32_t kind, int32_t cx, int32_t cy, const GuideFrame& frame,
                const GridSettings& settings, const PaintStyle& style) {
    const Colorref lineColor = style.lineColor;
    const Rect& windowRect = frame.clientRect;
    const Rect& frameRect = frame.frameRect;
    const Pen guidePen = dc.CreatePen(kPsSolid, 1, lineColor);
    dc.SelectObject(guidePen);
    dc.SetTextColor(lineColor);
    dc.SetTextAlign(kTaBottom | kTaCenter);
    dc.SetBkMode(kTransparent);
    // Both regions are only created here; a painter that needs clipping selects them through
    // GuideClip. They must outlive the dispatch below, because the context keeps references to
    // them.
    const Region guideClip = dc.CreateRectRgnIndirect(frame.outlineRect);
    const Region clientClip = dc.CreateRectRgnIndirect(windowRect);

    const double x = settings.ratioValue;
    // Folding keeps the factor at or below 1 for a positive ratio, so series built on it do not
    // grow: 2 and 0.5 both give 0.5.
    const double f = x < 1 ? x : 1 / x;
    // The second form equals x / (x + 1), the larger part's share of a side split x : 1 when x is
    // above 1. For x = 4 the factor is 0.25 when multiplying and 0.8 otherwise. At x = 1
    // multiplying gives exactly 1, a series that does not shrink, which is why the painters also
    // cap their counts.
    const double g = settings.ratioMultiply ? f : 1 - 1 / (x + 1);
    const GuideContext c{dc,
                         windowRect.Width(),
                         windowRect.Height(),
                         frameRect.Width(),
                         frameRect.Height(),
                         frameRect.left,
                         cx,
                         cy,
                         settings.zeroPoint,
                         x,
                         f,
                         g,
                         settings.ratioMultiply,
                         style.rulerFont,
                         style.rulerFontVertical,
                         guideClip,
                         clientClip,
                         windowRect,
                         style.spiralsCounterClockwise};

    const GuideKindRow* row = FindGuideKind(kind);
    if (row == nullptr) {
        return;  // a kind of a later version: nothing, as that version's list stays
    }
    // The cross comes first, so the family's own lines land on top of it. CrossCenter reaches the
    // same painter through the straight family, with its label one pixel further left.
    if (row->centreCross) {
        PaintCentreCross(c, c.band);
    }
    switch (row->family) {
        case GuideFamily::Straight:
            PaintStraightGuide(c, kind);
            break;
        case GuideFamily::Spiral:
            PaintSpiralGuide(c, kind);
            break;
        case GuideFamily::Circle:
            PaintCircleGuide(c, kind);
            break;
        case GuideFamily::Ellipse:
            PaintEllipseGuide(c, kind);
            break;
        case GuideFamily::Rectangle:
            PaintRectangleGuide(c);
            break;
        case GuideFamily::LineSeries:
            PaintLineSeriesGuide(c, kind);
            break;
        case GuideFamily::Angle:
            PaintAngleGuide(c);
            break;
        case GuideFamily::Composition:
            PaintCompositionGuide(c, kind);
            break;
    }
}
