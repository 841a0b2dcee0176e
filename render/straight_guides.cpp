// Straight guides: the thirds, the ratio thirds, the centre cross, the
// diagonals and the two ratio lines.
#include "common/number_text.h"
#include "render/guide_context.h"

namespace {

// Uses whole-pixel thirds, so the remainder falls into the last strip: a height of 800 puts lines
// at 266 and 532 and leaves 268 below. Labels counted from the bottom subtract from the full
// height and read 534 and 268.
void PaintThirds(const GuideContext& c) {
    for (int32_t i = 1; i <= 2; ++i) {
        const int32_t y = (c.fh / 3) * i + c.band;
        c.HorizontalLine(y);
        c.dc.SelectObject(c.rulerFontVertical);
        c.dc.TextOut(c.band - 1, y,
                     NumberText(c.ZeroAtTop() ? (c.fh / 3) * i : c.fh - (c.fh / 3) * i));
        const int32_t x = (c.fw / 3) * i + c.band;
        c.VerticalLine(x);
        c.dc.SelectObject(c.rulerFont);
        c.dc.TextOut(x, c.band - 1,
                     NumberText(c.ZeroAtLeft() ? (c.fw / 3) * i : c.fw - (c.fw / 3) * i));
    }
}

// The two band edges of a side of length `length` split f : 1 : f (ratio
// below 1) or 1 : f : 1.
void RatioBands(const GuideContext& c, double length, double& a1, double& a2) {
    // In both branches an outer strip is to the middle one as x is to 1, and a1 + a2 equals the
    // length. For x = 0.5 a length of 800 gives u = 400 and edges at 200 and 600.
    if (c.x < 1) {
        const double u = length / (1 + 2 * c.f);
        a1 = u * c.f;
        a2 = (c.f + 1) * u;
    } else {
        // For x = 2, f is 0.5, so a length of 800 gives u = 320 and edges at 320 and 480: strips
        // of 320, 160 and 320.
        const double u = length / (2 + c.f);
        a1 = u;
        a2 = (c.f + 1) * u;
    }
}

void PaintRatioThirds(const GuideContext& c) {
    double a1 = 0;
    double a2 = 0;
    RatioBands(c, c.fh, a1, a2);
    const int32_t y1 = Trunc(a1 + c.band);
    const int32_t y2 = Trunc(a2 + c.band);
    c.HorizontalLine(y1);
    c.HorizontalLine(y2);
    c.dc.SelectObject(c.rulerFontVertical);
    // The distance from the far edge is taken before truncating, so it can be one less than the
    // height minus the near label: 266.7 of 800 reads 266 from the top and 533 from the bottom.
    c.dc.TextOut(c.band - 1, y1, NumberText(c.ZeroAtTop() ? Trunc(a1) : Trunc(c.fh - a1)));
    c.dc.TextOut(c.band - 1, y2, NumberText(c.ZeroAtTop() ? Trunc(a2) : Trunc(c.fh - a2)));

    double b1 = 0;
    double b2 = 0;
    RatioBands(c, c.fw, b1, b2);
    const int32_t x1 = Trunc(b1 + c.band);
    const int32_t x2 = Trunc(b2 + c.band);
    c.VerticalLine(x1);
    c.VerticalLine(x2);
    c.dc.SelectObject(c.rulerFont);
    c.dc.TextOut(x1, c.band - 1, NumberText(c.ZeroAtLeft() ? Trunc(b1) : Trunc(c.fw - b1)));
    c.dc.TextOut(x2, c.band - 1, NumberText(c.ZeroAtLeft() ? Trunc(b2) : Trunc(c.fw - b2)));
}

void PaintDiagonals(const GuideContext& c) {
    c.dc.MoveTo(c.band, c.band);
    c.dc.LineTo(c.w - c.band, c.h - c.band);
    c.dc.MoveTo(c.band, c.h - c.band);
    c.dc.LineTo(c.w - c.band, c.band);
}

void PaintTwoLines(const GuideContext& c) {
    // When multiplying with a ratio above 1, g is the smaller share 1 / x, so its complement is
    // used. For x = 4, g is 0.25 and gp 0.75.
    const double gp = (c.ratioMultiply && c.x > 1) ? 1 - c.g : c.g;
    const double q = 1 - gp;
    const int32_t y = c.ZeroAtTop() ? Trunc(c.fh * gp + c.band) : Trunc(c.fh * q + c.band);
    c.HorizontalLine(y);
    c.dc.SelectObject(c.rulerFontVertical);
    // The label is the distance from the zero edge, so it does not depend on the corner. With gp =
    // 0.75 and a height of 800 it reads 600, while the line lies 600 below the frame's top for a
    // top zero point and 200 below it for a bottom one.
    c.dc.TextOut(c.band - 1, y, NumberText(Trunc(c.fh * gp)));
    const int32_t x = c.ZeroAtLeft() ? Trunc(c.fw * gp + c.band) : Trunc(c.fw * q + c.band);
    c.VerticalLine(x);
    c.dc.SelectObject(c.rulerFont);
    c.dc.TextOut(x, c.band - 1, NumberText(Trunc(c.fw * gp)));
}

}  // namespace

void PaintStraightGuide(const GuideContext& c, int32_t kind) {
    switch (kind) {
        case ThreeByThreeSimple:
            PaintThirds(c);
            break;
        case ThreeByThree:
            PaintRatioThirds(c);
            break;
        case CrossCenter:
            // The offset of one pixel lines the label up with those of the other horizontal lines
            // in this family.
            PaintCentreCross(c, c.band - 1);
            break;
        case CrossDiagonal:
            PaintDiagonals(c);
            break;
        case TwoLines:
            PaintTwoLines(c);
            break;
        default:
            break;
    }
}
