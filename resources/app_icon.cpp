#include "resources/app_icon.h"

#include <algorithm>

void PaintAppIcon(DrawSurface& s, int32_t size) {
    const Colorref paper = Rgb(255, 240, 240);
    const Colorref ink = Rgb(240, 0, 0);
    // Strokes one pixel wide up to 63 px, then growing with the icon so that
    // it keeps its weight at 128 and 256 px.
    const int32_t stroke = std::max(1, size / 48);
    const Brush inkBrush{ink};
    s.FillRect(Rect{0, 0, size, size}, Brush{paper});
    for (int32_t i = 0; i < 2 * stroke; ++i) {
        s.FrameRect(Rect{i, i, size - i, size - i}, inkBrush);
    }
    const int32_t a = size * 382 / 1000;
    const int32_t b = size * 618 / 1000;
    const int32_t r = size / 5;
    if (stroke > 1) {
        // A solid ring under the lines: a filled disc and the paper inside.
        s.SelectObject(Pen{kPsSolid, 1, ink});
        s.SelectObject(inkBrush);
        s.Ellipse(a - r, a - r, a + r, a + r);
        s.SelectObject(Pen{kPsSolid, 1, paper});
        s.SelectObject(Brush{paper});
        s.Ellipse(a - r + stroke, a - r + stroke, a + r - stroke, a + r - stroke);
    }
    const int32_t from = 2 * stroke;
    const int32_t to = size - 2 * stroke;
    for (const int32_t at : {a, b}) {
        s.FillRect(Rect{at, from, at + stroke, to}, inkBrush);
        s.FillRect(Rect{from, at, to, at + stroke}, inkBrush);
    }
    if (stroke == 1) {
        s.SelectObject(Pen{kPsSolid, 1, ink});
        s.BeginPath();
        s.Ellipse(a - r, a - r, a + r, a + r);
        s.EndPath();
        s.StrokePath();
    }
}
