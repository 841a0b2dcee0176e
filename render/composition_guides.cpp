// Composition guides from photo editors' crop overlays and painters'
// teaching: harmonious triangles, the diagonal method and the harmonic
// armature. Every end point is a pixel corner of the frame or the pixel
// nearest to the exact point (halves upward), found in integers so that no
// rounding of floating point can move it.
#include <algorithm>

#include "render/guide_context.h"

namespace {

// num / den rounded to the nearest integer, halves upward; den > 0.
int64_t RoundRatio(int64_t num, int64_t den) {
    const int64_t twice = 2 * num + den;
    const int64_t q = twice / (2 * den);
    return (twice % (2 * den) != 0 && twice < 0) ? q - 1 : q;
}

struct Frame {
    int64_t l, t, r, b;
    int64_t W() const { return r - l; }
    int64_t H() const { return b - t; }
};

Frame FrameOf(const GuideContext& c) {
    return Frame{c.band, c.band, c.w - c.band, c.h - c.band};
}

void Segment(const GuideContext& c, int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
    c.dc.MoveTo(static_cast<int32_t>(x0), static_cast<int32_t>(y0));
    c.dc.LineTo(static_cast<int32_t>(x1), static_cast<int32_t>(y1));
}

// The diagonal from the zero-point corner to the opposite one, and from each
// other corner the perpendicular to it, ending on it.
void PaintHarmoniousTriangles(const GuideContext& c) {
    const Frame f = FrameOf(c);
    const int64_t zx = c.ZeroAtLeft() ? f.l : f.r;
    const int64_t zy = c.ZeroAtTop() ? f.t : f.b;
    const int64_t ox = c.ZeroAtLeft() ? f.r : f.l;
    const int64_t oy = c.ZeroAtTop() ? f.b : f.t;
    Segment(c, zx, zy, ox, oy);
    const int64_t dx = ox - zx;
    const int64_t dy = oy - zy;
    const int64_t length2 = dx * dx + dy * dy;
    if (length2 == 0) {
        return;
    }
    // The corner (zx, oy) projects at Z + (dy^2 / |D|^2) D, the corner
    // (ox, zy) at Z + (dx^2 / |D|^2) D.
    const struct { int64_t x, y, along; } corners[] = {{zx, oy, dy * dy}, {ox, zy, dx * dx}};
    for (const auto& p : corners) {
        Segment(c, p.x, p.y, RoundRatio(zx * length2 + p.along * dx, length2),
                RoundRatio(zy * length2 + p.along * dy, length2));
    }
}

// From each corner the 45 degree line into the frame, to the frame's edge.
void PaintDiagonalMethod(const GuideContext& c) {
    const Frame f = FrameOf(c);
    const int64_t d = std::min(f.W(), f.H());
    Segment(c, f.l, f.t, f.l + d, f.t + d);
    Segment(c, f.r, f.t, f.r - d, f.t + d);
    Segment(c, f.l, f.b, f.l + d, f.b - d);
    Segment(c, f.r, f.b, f.r - d, f.b - d);
}

// The two diagonals; from each corner the reciprocal (the perpendicular to
// the diagonal the corner is not on) to the frame's edge; and through the
// points where the reciprocals meet the long sides, the two lines across
// the frame parallel to the short sides.
void PaintHarmonicArmature(const GuideContext& c) {
    const Frame f = FrameOf(c);
    const int64_t w = f.W();
    const int64_t h = f.H();
    Segment(c, f.l, f.t, f.r, f.b);
    Segment(c, f.l, f.b, f.r, f.t);
    if (w <= 0 || h <= 0) {
        return;
    }
    if (w >= h) {
        // The reciprocals reach the long sides h^2 / w in from the corners.
        const int64_t near = RoundRatio(f.l * w + h * h, w);
        const int64_t far = RoundRatio(f.r * w - h * h, w);
        Segment(c, f.l, f.t, near, f.b);
        Segment(c, f.r, f.t, far, f.b);
        Segment(c, f.l, f.b, near, f.t);
        Segment(c, f.r, f.b, far, f.t);
        Segment(c, near, f.t, near, f.b);
        Segment(c, far, f.t, far, f.b);
    } else {
        const int64_t near = RoundRatio(f.t * h + w * w, h);
        const int64_t far = RoundRatio(f.b * h - w * w, h);
        Segment(c, f.l, f.t, f.r, near);
        Segment(c, f.r, f.t, f.l, near);
        Segment(c, f.l, f.b, f.r, far);
        Segment(c, f.r, f.b, f.l, far);
        Segment(c, f.l, near, f.r, near);
        Segment(c, f.l, far, f.r, far);
    }
}

}  // namespace

void PaintCompositionGuide(const GuideContext& c, int32_t kind) {
    switch (kind) {
        case HarmoniousTriangles:
            PaintHarmoniousTriangles(c);
            break;
        case DiagonalMethod:
            PaintDiagonalMethod(c);
            break;
        case HarmonicArmature:
            PaintHarmonicArmature(c);
            break;
        default:
            break;
    }
}
