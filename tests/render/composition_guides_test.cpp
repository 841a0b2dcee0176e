// The composition guides from kind 18 on, against a reference built from
// the figures' geometry (intersections solved here on their own) and the
// line rule: for every frame and zero point, the guide's pixels are exactly
// the reference's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "frame/frame_layout.h"
#include "frame/paint_style.h"
#include "platform/headless/headless_surface.h"
#include "render/guide_renderer.h"
#include "settings/settings_store.h"
#include "settings/value_tables.h"

namespace {

using Pixel = std::pair<int32_t, int32_t>;
using PixelSet = std::set<Pixel>;

struct P {
    int64_t x, y;
};

// p / q to the nearest integer, halves upward (q > 0).
int64_t Nearest(int64_t p, int64_t q) {
    const int64_t n = 2 * p + q;
    const int64_t d = 2 * q;
    const int64_t r = n % d;
    return (n - (r < 0 ? r + d : r)) / d;
}

// The line rule: the start pixel drawn, the end pixel not; one pixel per
// step along the longer axis; across it the pixel nearest the exact line,
// a tie going to the farther pixel in octants 3, 5, 6 and 8 (octants
// counted clockwise from +x, as on screen) and to the nearer one elsewhere.
void AddLine(P a, P b, PixelSet& out) {
    const int64_t dx = b.x - a.x;
    const int64_t dy = b.y - a.y;
    const int64_t ax = std::llabs(dx);
    const int64_t ay = std::llabs(dy);
    int octant;
    if (dy > 0) {
        octant = dx > 0 ? (dx > dy ? 1 : 2) : (ax <= dy ? 3 : 4);
    } else {
        octant = dx < 0 ? (ax > ay ? 5 : 6) : (dx <= ay ? 7 : 8);
    }
    const bool farOnTie = octant == 3 || octant == 5 || octant == 6 || octant == 8;
    const bool xMajor = ax > ay;
    const int64_t major = xMajor ? ax : ay;
    const int64_t minor = xMajor ? ay : ax;
    for (int64_t i = 0; i < major; ++i) {
        // Across offset: i * minor / major to the nearest integer.
        const int64_t twice = 2 * i * minor;
        int64_t k = twice / (2 * major);
        const int64_t rest = twice - k * 2 * major;  // in [0, 2 major)
        if (rest > major || (rest == major && farOnTie)) {
            ++k;
        }
        const int64_t along = i * (xMajor ? (dx > 0 ? 1 : -1) : (dy > 0 ? 1 : -1));
        const int64_t across =
            k * (xMajor ? (dy > 0 ? 1 : (dy < 0 ? -1 : 0)) : (dx > 0 ? 1 : (dx < 0 ? -1 : 0)));
        const int64_t x = a.x + (xMajor ? along : across);
        const int64_t y = a.y + (xMajor ? across : along);
        out.insert({static_cast<int32_t>(x), static_cast<int32_t>(y)});
    }
}

// The frame's corners as the guides use them.
struct Box {
    int64_t l, t, r, b;
};

// Where the perpendicular from p meets the line through a and b: the
// solution (s, u) of a + s (b - a) = p + u n, n the normal, by Cramer's rule.
P Foot(P a, P b, P p) {
    const int64_t dx = b.x - a.x;
    const int64_t dy = b.y - a.y;
    const int64_t ex = p.x - a.x;
    const int64_t ey = p.y - a.y;
    // [dx  dy][s]   [ex]
    // [dy -dx][u] = [ey]
    const int64_t det = -dx * dx - dy * dy;   // below 0 for two distinct points
    const int64_t sNum = ex * -dx - dy * ey;  // s = sNum / det
    // a + s (b - a), over the positive denominator -det.
    return P{Nearest(-(a.x * det + sNum * dx), -det), Nearest(-(a.y * det + sNum * dy), -det)};
}

PixelSet ReferenceTriangles(const Box& f, int32_t zero) {
    const bool left = zero == TopLeft || zero == BottomLeft;
    const bool top = zero == TopLeft || zero == TopRight;
    const P z{left ? f.l : f.r, top ? f.t : f.b};
    const P o{left ? f.r : f.l, top ? f.b : f.t};
    PixelSet s;
    AddLine(z, o, s);
    for (const P corner : {P{z.x, o.y}, P{o.x, z.y}}) {
        AddLine(corner, Foot(z, o, corner), s);
    }
    return s;
}

PixelSet ReferenceDiagonalMethod(const Box& f) {
    PixelSet s;
    // Each 45 degree ray runs until it reaches a side: after as many steps
    // as the shorter side is long.
    const int64_t steps = std::min(f.r - f.l, f.b - f.t);
    for (const P corner : {P{f.l, f.t}, P{f.r, f.t}, P{f.l, f.b}, P{f.r, f.b}}) {
        const int64_t sx = corner.x == f.l ? 1 : -1;
        const int64_t sy = corner.y == f.t ? 1 : -1;
        AddLine(corner, P{corner.x + sx * steps, corner.y + sy * steps}, s);
    }
    return s;
}

PixelSet ReferenceArmature(const Box& f) {
    PixelSet s;
    const int64_t w = f.r - f.l;
    const int64_t h = f.b - f.t;
    AddLine(P{f.l, f.t}, P{f.r, f.b}, s);
    AddLine(P{f.l, f.b}, P{f.r, f.t}, s);
    // The reciprocal from a corner runs along (h, w) turned to point into
    // the frame: it leaves through the side it reaches first.
    std::vector<int64_t> longSide;
    for (const P corner : {P{f.l, f.t}, P{f.r, f.t}, P{f.l, f.b}, P{f.r, f.b}}) {
        const int64_t sx = corner.x == f.l ? 1 : -1;
        const int64_t sy = corner.y == f.t ? 1 : -1;
        P end{};
        // Reaching the far horizontal side takes h / w of the direction,
        // the far vertical side w / h: the smaller wins (a tie: a corner).
        if (h * h <= w * w) {
            end = P{Nearest(corner.x * w + sx * h * h, w), corner.y + sy * h};
            longSide.push_back(end.x);
        } else {
            end = P{corner.x + sx * w, Nearest(corner.y * h + sy * w * w, h)};
            longSide.push_back(end.y);
        }
        AddLine(corner, end, s);
    }
    // Across the frame through where the reciprocals meet the long sides.
    for (const int64_t at : longSide) {
        if (w >= h) {
            AddLine(P{at, f.t}, P{at, f.b}, s);
        } else {
            AddLine(P{f.l, at}, P{f.r, at}, s);
        }
    }
    return s;
}

PixelSet Painted(int32_t kind, int32_t w, int32_t h, int32_t zero) {
    GridSettings s;
    ApplyDefaults(s, Rect{0, 0, 1920, 1080});
    s.zeroPoint = zero;
    s.ratioValue = RatioForIndex(s.ratioIndex, s);
    const FrameLayout layout = ComputeFrameLayout(w, h, zero, s.borderOutside, ChromeSizes{});
    const Font font = RulerFont();
    const Font vertical = RulerFontVertical();
    const Colorref line = Rgb(240, 0, 0);
    const PaintStyle style{Rgb(0, 0, 0), Rgb(255, 255, 255), line, font, vertical};
    HeadlessSurface surface(w, h);
    surface.FillRect(Rect{0, 0, w, h}, Brush{kTransparentKey});
    const Rect client{0, 0, w, h};
    PaintGuide(surface, kind, w / 2, h / 2,
               GuideFrame{client, layout.frameRect, layout.outlineRect}, s, style);
    PixelSet out;
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            if (surface.GetPixel(x, y) == line) {
                out.insert({x, y});
            }
        }
    }
    return out;
}

}  // namespace

TEST(CompositionGuides, PixelsEqualTheGeometrysReference) {
    const struct {
        int32_t w, h;
    } frames[] = {{330, 330}, {331, 200}, {200, 331}, {401, 130},
                  {130, 130}, {640, 481}, {131, 517}};
    const int32_t zeros[] = {TopLeft, TopRight, BottomLeft, BottomRight};
    for (const auto& fr : frames) {
        const Box box{kBand, kBand, fr.w - kBand, fr.h - kBand};
        for (const int32_t zero : zeros) {
            const struct {
                int32_t kind;
                PixelSet expected;
            } cases[] = {{HarmoniousTriangles, ReferenceTriangles(box, zero)},
                         {DiagonalMethod, ReferenceDiagonalMethod(box)},
                         {HarmonicArmature, ReferenceArmature(box)}};
            for (const auto& c : cases) {
                const PixelSet painted = Painted(c.kind, fr.w, fr.h, zero);
                EXPECT_FALSE(c.expected.empty());
                EXPECT_TRUE(painted == c.expected)
                    << "kind " << c.kind << ", " << fr.w << " x " << fr.h << ", zero point " << zero
                    << ": " << painted.size() << " pixels painted, " << c.expected.size()
                    << " expected";
            }
        }
    }
}
