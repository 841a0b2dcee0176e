// The logarithmic spirals: one vertex every 3 or 6 degrees, the radius
// scaled by the ratio factor every quarter, half or full turn.
#include <cmath>

#include "render/guide_context.h"

void PaintSpiralGuide(const GuideContext& c, int32_t kind) {
    struct Shape {
        double exponent;
        double first;
        double last;
        double step;
    };
    const Shape shape = kind == Spiral90    ? Shape{1.0 / 30, 360, -360, 3}
                        : kind == Spiral180 ? Shape{1.0 / 30, 360, -720, 6}
                                            : Shape{1.0 / 60, 720, -1080, 6};
    constexpr double kPi = 3.14159265358979;
    const double k = std::pow(c.g, shape.exponent);
    // Counter-clockwise: mirrored across the diagonal through the zero-point
    // corner, so the spiral starts at the top or bottom edge, as wide as the
    // frame is high, and turns the other way.
    const bool mirrored = c.spiralsCounterClockwise;
    double r = static_cast<double>(mirrored ? c.fh / 2 : c.fw / 2);
    const double xSign = c.ZeroAtLeft() ? -1.0 : 1.0;
    const double ySign = c.ZeroAtTop() ? 1.0 : -1.0;

    const GuideClip clip(c);
    if (mirrored) {
        c.dc.MoveTo(c.w / 2, c.ZeroAtTop() ? c.band : c.h - c.band);
    } else {
        c.dc.MoveTo(c.ZeroAtLeft() ? c.band : c.w - c.band, c.h / 2);
    }
    for (double theta = shape.first; theta >= shape.last; theta -= shape.step) {
        const double a = static_cast<int32_t>(theta) * kPi / 180;
        const double along = r * std::cos(a);
        const double across = r * std::sin(a);
        const int32_t x = Trunc(c.cx + (mirrored ? -xSign * across : xSign * along));
        const int32_t y = Trunc(c.cy + (mirrored ? -ySign * along : ySign * across));
        c.dc.LineTo(x, y);
        r = r * k;
    }
}
