// What every guide painter reads: the surface, the window and frame sizes,
// the zero point, the ratio factors, the fonts and the two clip regions.
#pragma once

#include <cstdint>

#include "common/numeric.h"
#include "frame/frame_layout.h"
#include "host/draw_surface.h"
#include "settings/value_tables.h"

struct GuideContext {
    DrawSurface& dc;
    int32_t w;     // client width
    int32_t h;     // client height
    int32_t fw;    // frame width
    int32_t fh;    // frame height
    int32_t band;  // ruler band width: the frame's offset in the window
    int32_t cx;    // client centre
    int32_t cy;
    int32_t zeroPoint;
    double x;  // the ratio value
    double f;  // folded ratio: x below 1, else 1 / x
    double g;  // ratio factor of the ratio mode
    bool ratioMultiply;
    const Font& rulerFont;
    const Font& rulerFontVertical;
    const Region& guideClip;
    const Region& clientClip;
    Rect clientRect;
    bool spiralsCounterClockwise = false;

    // Zero points outside the four corners count as bottom and right.
    bool ZeroAtTop() const { return zeroPoint == TopLeft || zeroPoint == TopRight; }
    bool ZeroAtLeft() const { return zeroPoint == TopLeft || zeroPoint == BottomLeft; }

    void HorizontalLine(int32_t y) const {
        dc.MoveTo(band, y);
        dc.LineTo(w - band, y);
    }
    void VerticalLine(int32_t column) const {
        dc.MoveTo(column, band);
        dc.LineTo(column, h - band);
    }
};

// The guides' clip (the frame's outline) for as long as it lives; the
// client area's clip again when it goes.
class GuideClip {
  public:
    explicit GuideClip(const GuideContext& c) : c_(c) { c.dc.SelectClipRgn(c.guideClip); }
    ~GuideClip() { c_.dc.SelectClipRgn(c_.clientClip); }
    GuideClip(const GuideClip&) = delete;
    GuideClip& operator=(const GuideClip&) = delete;

  private:
    const GuideContext& c_;
};

// Guide families, one per file.
void PaintStraightGuide(const GuideContext& c, int32_t kind);
void PaintSpiralGuide(const GuideContext& c, int32_t kind);
void PaintCircleGuide(const GuideContext& c, int32_t kind);
void PaintEllipseGuide(const GuideContext& c, int32_t kind);
void PaintRectangleGuide(const GuideContext& c);
void PaintLineSeriesGuide(const GuideContext& c, int32_t kind);
void PaintAngleGuide(const GuideContext& c);
void PaintCompositionGuide(const GuideContext& c, int32_t kind);
void PaintCentreCross(const GuideContext& c, int32_t horizontalLabelX);
