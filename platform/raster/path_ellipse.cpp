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

void Flatten(Fixed (&c)[4], int halvingsLeft, std::vector<Point>& out) {
    if (halvingsLeft == 0 || Flat(c)) {
        out.push_back(
            Point{static_cast<int32_t>(Down(c[3].x)), static_cast<int32_t>(Down(c[3].y))});
        return;
    }
    // de Casteljau at t = 1/2, every middle rounded.
    Fixed second[4];
    second[3] = c[3];
    second[2] = Middle(c[2], c[3]);
    const Fixed centre = Middle(c[1], c[2]);
    second[1] = Middle(centre, second[2]);
    c[1] = Middle(c[0], c[1]);
    c[2] = Middle(c[1], centre);
    c[3] = Middle(c[2], second[1]);
    second[0] = c[3];
    Flatten(c, halvingsLeft - 1, out);
    Flatten(second, halvingsLeft - 1, out);
}

}  // namespace

std::vector<Point> PathEllipsePoints(const Rect& box) {
    int64_t left = std::min(box.left, box.right);
    int64_t right = std::max(box.left, box.right);
    int64_t top = std::min(box.top, box.bottom);
    int64_t bottom = std::max(box.top, box.bottom);
    if (left == right || top == bottom) {
        return {};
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
    std::vector<Point> out;
    out.push_back(Point{static_cast<int32_t>(p[0].x), static_cast<int32_t>(p[0].y)});
    for (int q = 0; q < 4; ++q) {
        Fixed c[4];
        for (int i = 0; i < 4; ++i) {
            c[i] = Fixed{Up(p[q * 3 + i].x), Up(p[q * 3 + i].y)};
        }
        Flatten(c, kMaxHalvings, out);
    }
    return out;
}

}  // namespace raster
