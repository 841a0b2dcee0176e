// Vertical lines and a fill of whole rows are written row by row at the
// next access to the pixels; the picture must be the one that setting each
// line's pixels at once along the general line walk gives, whatever the mix
// of operations, colours, clips, directions and dotted patterns.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

#include "platform/raster/line_raster.h"
#include "platform/raster/raster_surface.h"

namespace {

// An operation on a surface; `reference`: vertical lines are set pixel by
// pixel along the general line walk instead of through the surface's lines.
using Operation = std::function<void(RasterSurface&, bool reference, Rect& clip)>;

void VerticalLine(RasterSurface& s, bool reference, const Rect& clip, Point from, Point to,
                  bool dotted, Colorref colour) {
    if (!reference) {
        s.SelectObject(Pen{dotted ? kPsDot : kPsSolid, 1, colour});
        s.MoveTo(from.x, from.y);
        s.LineTo(to.x, to.y);
        return;
    }
    raster::WalkLine(from, to, clip, [&](int32_t x, int32_t y, int64_t i) {
        if (!dotted || i % 6 < 3) {
            s.SetPixel(x, y, colour);
        }
    });
}

std::vector<Operation> RandomOperations(uint32_t seed, int32_t w, int32_t h) {
    std::mt19937 random(seed);
    const auto next = [&random](int32_t n) {
        return std::uniform_int_distribution<int32_t>(0, n - 1)(random);
    };
    std::vector<Operation> ops;
    for (int32_t i = 0; i < 40; ++i) {
        const Colorref colour = Rgb(static_cast<uint8_t>(next(4) * 60), 10, 200);
        const bool dotted = next(2) == 0;
        const int32_t x = next(w + 4) - 2;
        const int32_t y0 = next(h + 10) - 5;
        const int32_t y1 = next(h + 10) - 5;
        switch (next(7)) {
            case 0:
            case 1:
            case 2:  // mostly vertical lines, many sharing their rows
                ops.push_back([=](RasterSurface& s, bool reference, Rect& clip) {
                    const bool grid = (x % 2) == 0;
                    VerticalLine(s, reference, clip, Point{x, grid ? 3 : y0},
                                 Point{x, grid ? h - 3 : y1}, dotted, colour);
                });
                break;
            case 3:
                ops.push_back([=](RasterSurface& s, bool, Rect&) {
                    s.SelectObject(Pen{dotted ? kPsDot : kPsSolid, 1, colour});
                    s.MoveTo(y0, x % h);
                    s.LineTo(y1, x % h);
                });
                break;
            case 4:  // whole rows or a part of them
                ops.push_back([=](RasterSurface& s, bool, Rect&) {
                    const Rect r = dotted ? Rect{0, y0, w, y1} : Rect{x, y0, x + 7, y1};
                    s.FillRect(r, Brush{colour});
                });
                break;
            case 5:
                ops.push_back([=](RasterSurface& s, bool, Rect&) { s.SetPixel(x, y0, colour); });
                break;
            default:
                ops.push_back([=](RasterSurface& s, bool, Rect& clip) {
                    const Rect r =
                        dotted ? s.Bounds()
                               : Rect{x - 10, std::min(y0, y1), x + 10, std::max(y0, y1) + 1};
                    s.SelectClipRgn(Region{r});
                    clip = r.Intersected(s.Bounds());
                });
                break;
        }
    }
    return ops;
}

}  // namespace

TEST(RasterRowOrder, WaitingLinesGiveThePictureOfDrawingAtOnce) {
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        const int32_t w = 31 + static_cast<int32_t>(seed % 17);
        const int32_t h = 23 + static_cast<int32_t>(seed % 13);
        RasterSurface waiting(w, h);
        RasterSurface atOnce(w, h);
        for (RasterSurface* s : {&waiting, &atOnce}) {
            s->FillRect(s->Bounds(), Brush{Rgb(1, 254, 1)});
        }
        Rect waitingClip = waiting.Bounds();
        Rect atOnceClip = atOnce.Bounds();
        for (const Operation& op : RandomOperations(seed, w, h)) {
            op(waiting, false, waitingClip);
            op(atOnce, true, atOnceClip);
        }
        const std::vector<uint32_t> a(waiting.Pixels(), waiting.Pixels() + w * h);
        const std::vector<uint32_t> b(atOnce.Pixels(), atOnce.Pixels() + w * h);
        ASSERT_EQ(a, b) << "seed " << seed;
    }
}
