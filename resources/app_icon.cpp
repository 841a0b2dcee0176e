#include "resources/app_icon.h"

void PaintAppIcon(DrawSurface& s, int32_t size) {
    const Colorref paper = Rgb(255, 240, 240);
    const Colorref ink = Rgb(240, 0, 0);
    s.FillRect(Rect{0, 0, size, size}, Brush{paper});
    s.SelectObject(Pen{kPsSolid, 1, ink});
    s.SelectObject(Brush{paper});
    s.Rectangle(0, 0, size, size);
    s.Rectangle(1, 1, size - 1, size - 1);
    const int32_t a = size * 382 / 1000;
    const int32_t b = size * 618 / 1000;
    s.MoveTo(a, 2);
    s.LineTo(a, size - 2);
    s.MoveTo(b, 2);
    s.LineTo(b, size - 2);
    s.MoveTo(2, a);
    s.LineTo(size - 2, a);
    s.MoveTo(2, b);
    s.LineTo(size - 2, b);
    s.BeginPath();
    s.Ellipse(a - size / 5, a - size / 5, a + size / 5, a + size / 5);
    s.EndPath();
    s.StrokePath();
}
