#include "platform/raster/path_ellipse.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace raster {

namespace {

// Control points lie this far along the tangents, in half-widths: the factor
// GDI uses for its path ellipses, a little above a circle's 4/3 (sqrt 2 - 1).
constexpr double kControl = 0.55428475;

// Curves are halved in fixed point with four fraction bits.
constexpr int kFractionBits = 4;
constexpr int64_t kPixel = int64_t{1} << kFractionBits;
constexpr int kMaxHalvings = 8;

struct Fixed {
    int64_t x;
    int64_t y;
};

int64_t Up(int64_t v) {
    return v * kPixel;
}

// Back to whole pixels, halves rounded up.
int64_t Down(int64_t v) {
    return (v + kPixel / 2) >> kFractionBits;
}

// The middle of two points, rounded as integer division does (toward zero).
Fixed Middle(const Fixed& a, const Fixed& b) {
    return Fixed{(a.x + b.x + 1) / 2, (a.y + b.y + 1) / 2};
}

int64_t Round(double v) {
    return static_cast<int64_t>(std::floor(v + 0.5));
}

// Whether one coordinate of a control point lies between the curve's ends.
bool Between(int64_t control, int64_t from, int64_t to) {
    return control < from ? control >= to : control <= to;
}

// Flat enough to draw as one line: both control points between the ends
// along the longer axis, and within a pixel of the chord across it.
bool Flat(const Fixed (&c)[4]) {
    const int64_t dx = c[3].x - c[0].x;
    const int64_t dy = c[3].y - c[0].y;
    const bool shallow = std::llabs(dy) <= std::llabs(dx);
    // Along: the axis of the longer extent; across: the other one.
    const auto along = [&](const Fixed& p) { return shallow ? p.x : p.y; };
    const auto across = [&](const Fixed& p) { return shallow ? p.y : p.x; };
    if (!Between(along(c[1]), along(c[0]), along(c[3])) ||
        !Between(along(c[2]), along(c[0]), along(c[3]))) {
        return false;
    }
    const int64_t run = Down(shallow ? dx : dy);
    if (run == 0) {
        return true;
    }
    const int64_t slope = (shallow ? dy : dx) / run;  // whole sixteenths per pixel
    for (int i = 1; i <= 2; ++i) {
        const int64_t off = across(c[i]) - across(c[0]) - slope * Down(along(c[i]) - along(c[0]));
        if (std::llabs(off) > kPixel) {
            return false;
        }
    }
    return true;
}

// A box in sixteenths; a curve whose control points all lie past one of
// its sides is left out but for its end.
struct Bounds {
    Fixed low;
    Fixed high;
};

bool Outside(const Fixed (&c)[4], const Bounds& seen) {
    const auto all = [&c](auto past) {
        return past(c[0]) && past(c[1]) && past(c[2]) && past(c[3]);
    };
    return all([&](const Fixed& p) { return p.x < seen.low.x; }) ||
           all([&](const Fixed& p) { return p.x > seen.high.x; }) ||
           all([&](const Fixed& p) { return p.y < seen.low.y; }) ||
           all([&](const Fixed& p) { return p.y > seen.high.y; });
}

void Flatten(const Fixed (&c)[4], int halvingsLeft, const Bounds& seen, std::vector<Point>& out) {
    if (halvingsLeft == 0 || Outside(c, seen) || Flat(c)) {
        out.push_back(
            Point{static_cast<int32_t>(Down(c[3].x)), static_cast<int32_t>(Down(c[3].y))});
        return;
    }
    // de Casteljau at t = 1/2, every middle rounded.
    const Fixed c01 = Middle(c[0], c[1]);
    const Fixed c12 = Middle(c[1], c[2]);
    const Fixed c23 = Middle(c[2], c[3]);
    const Fixed before = Middle(c01, c12);
    const Fixed after = Middle(c12, c23);
    const Fixed split = Middle(before, after);
    const Fixed first[4] = {c[0], c01, before, split};
    Flatten(first, halvingsLeft - 1, seen, out);
    const Fixed second[4] = {split, after, c23, c[3]};
    Flatten(second, halvingsLeft - 1, seen, out);
}

}  // namespace

void PathEllipsePoints(const Rect& box, const Rect& seen, std::vector<Point>& out) {
    out.clear();
    int64_t left = std::min(box.left, box.right);
    int64_t right = std::max(box.left, box.right);
    int64_t top = std::min(box.top, box.bottom);
    int64_t bottom = std::max(box.top, box.bottom);
    if (left == right || top == bottom) {
        return;
    }
    // The right and bottom edges are outside the box.
    --right;
    --bottom;
    const double w = static_cast<double>(right - left) / 2.0;
    const double h = static_cast<double>(bottom - top) / 2.0;
    const int64_t rw = Round(w);
    const int64_t rh = Round(h);
    const int64_t cw = Round(w * (1 - kControl));
    const int64_t ch = Round(h * (1 - kControl));
    // Thirteen points: a start and three per quarter, up, left, down, right.
    const Fixed p[13] = {
        {right, top + rh},    {right, top + ch},   {right - cw, top},    {left + rw, top},
        {left + cw, top},     {left, top + ch},    {left, top + rh},     {left, bottom - ch},
        {left + cw, bottom},  {left + rw, bottom}, {right - cw, bottom}, {right, bottom - ch},
        {right, bottom - rh},
    };
    // Every point a halving makes lies within half a pixel of its curve's
    // control points' box, and rounds to a pixel within one of it; lines
    // between points two pixels past a side of `seen` stay outside it.
    constexpr int64_t kMargin = 2 * kPixel;
    const Bounds bounds{
        Fixed{Up(seen.left) - kMargin, Up(seen.top) - kMargin},
        Fixed{Up(seen.right - int64_t{1}) + kMargin, Up(seen.bottom - int64_t{1}) + kMargin}};
    out.push_back(Point{static_cast<int32_t>(p[0].x), static_cast<int32_t>(p[0].y)});
    for (int q = 0; q < 4; ++q) {
        Fixed c[4];
        for (int i = 0; i < 4; ++i) {
            c[i] = Fixed{Up(p[q * 3 + i].x), Up(p[q * 3 + i].y)};
        }
        Flatten(c, kMaxHalvings, bounds, out);
    }
}

std::vector<Point> PathEllipsePoints(const Rect& box) {
    std::vector<Point> out;
    PathEllipsePoints(box, Rect{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, out);
    return out;
}

}  // namespace raster
