// Drawings wait and are done band by band on the next access to the pixels;
// the picture must be the one that drawing each at once gives, whatever the
// mix of fills, pixels, lines, ellipses and text, colours, clips, directions
// and dotted patterns. The reference sets each drawing's pixels straight
// into an image of its own: lines along the general line walk, ellipses
// from their spans, text from a picture of it on a surface of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

#include "platform/raster/drawing_queue.h"
#include "platform/raster/ellipse_raster.h"
#include "platform/raster/line_raster.h"
#include "platform/raster/raster_surface.h"

namespace {

constexpr Colorref kKey = Rgb(1, 254, 1);

struct Image {
    int32_t w;
    int32_t h;
    Rect clip;
    std::vector<uint32_t> pixels;

    void Set(int32_t x, int32_t y, Colorref c) {
        if (clip.Contains(Point{x, y})) {
            pixels[static_cast<size_t>(y) * w + x] = RasterSurface::ToPixel(c);
        }
    }
    void Fill(const Rect& r, Colorref c) {
        for (int32_t y = r.top; y < r.bottom; ++y) {
            for (int32_t x = r.left; x < r.right; ++x) {
                Set(x, y, c);
            }
        }
    }
};

// One drawing, done on the surface and on the reference image.
using Operation = std::function<void(RasterSurface&, Image&)>;

Operation RandomOperation(std::mt19937& random, int32_t w, int32_t h) {
    const auto next = [&random](int32_t n) {
        return std::uniform_int_distribution<int32_t>(0, n - 1)(random);
    };
    const Colorref colour = Rgb(static_cast<uint8_t>(next(4) * 60), 10, 200);
    const bool dotted = next(2) == 0;
    const int32_t x0 = next(w + 40) - 20;
    const int32_t x1 = next(w + 40) - 20;
    const int32_t y0 = next(h + 20) - 10;
    const int32_t y1 = next(h + 20) - 10;
    const auto line = [=](Point from, Point to) {
        return [=](RasterSurface& s, Image& image) {
            s.SelectObject(Pen{dotted ? kPsDot : kPsSolid, 1, colour});
            s.MoveTo(from.x, from.y);
            s.LineTo(to.x, to.y);
            raster::WalkLine(from, to, image.clip, [&](int32_t x, int32_t y, int64_t i) {
                if (!dotted || i % 6 < 3) {
                    image.Set(x, y, colour);
                }
            });
        };
    };
    switch (next(11)) {
        case 0:  // vertical lines, many on the same rows as a grid's
            if (x0 % 2 == 0) {
                return line(Point{x0, 3}, Point{x0, h - 3});
            }
            return line(Point{x0, y0}, Point{x0, y1});
        case 1:
            return line(Point{x0, y0}, Point{x1, y0});
        case 2:  // slanted: steep, shallow and long ones
        case 3:
            return line(Point{x0, y0}, Point{x1, y1});
        case 4:
            return line(Point{x0, -5000 + y0}, Point{x1 - 3000, 7000 - y1});
        case 5:  // the whole picture, whole rows or a part of them
            return [=](RasterSurface& s, Image& image) {
                const Rect r = x1 % 8 == 0 ? s.Bounds()
                               : dotted    ? Rect{0, y0, w, y1}
                                           : Rect{x0, y0, x0 + 300, y1};
                s.FillRect(r, Brush{colour});
                image.Fill(r, colour);
            };
        case 6:  // a few pixels down a column, as grid dots are set
            return [=](RasterSurface& s, Image& image) {
                for (int32_t y = y0; y < y0 + 30; y += 7) {
                    s.SetPixel(x0 + (y & 1), y, colour);
                    image.Set(x0 + (y & 1), y, colour);
                }
            };
        case 9:  // a grid of dots, in any order and reaching past the edges
            return [=](RasterSurface& s, Image& image) {
                std::vector<int32_t> xs;
                std::vector<int32_t> ys;
                for (int32_t x = x0; x < x0 + 200; x += 9) {
                    xs.push_back(dotted ? x : 2 * x0 + 200 - x);
                }
                for (int32_t y = y0 - 40; y < y1 + 40; y += 11) {
                    ys.push_back(dotted ? y : y0 + y1 - y);
                }
                s.SetPixelGrid(xs, ys, colour);
                for (const int32_t x : xs) {
                    for (const int32_t y : ys) {
                        image.Set(x, y, colour);
                    }
                }
            };
        case 7:  // a filled and outlined ellipse
            return [=](RasterSurface& s, Image& image) {
                const Rect box{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) + 5,
                               std::max(y0, y1) + 5};
                s.SelectObject(Pen{kPsSolid, 1, colour});
                s.SelectObject(Brush{Rgb(200, 10, 10)});
                s.Ellipse(box.left, box.top, box.right, box.bottom);
                raster::ForEachEllipseFillSpan(
                    box, image.clip, [&](int32_t y, int32_t a, int32_t b) {
                        image.Fill(Rect{a, y, b + 1, y + 1}, Rgb(200, 10, 10));
                    });
                raster::ForEachEllipseOutlineSpan(box, image.clip,
                                                  [&](int32_t y, int32_t a, int32_t b) {
                                                      image.Fill(Rect{a, y, b + 1, y + 1}, colour);
                                                  });
            };
        case 8:  // text, set where its own picture differs from the key
            return [=](RasterSurface& s, Image& image) {
                s.SelectObject(Font{dotted ? -10 : -16, dotted ? 900 : 0, "Tahoma"});
                s.SetTextColor(colour);
                s.SetBkMode(kTransparent);
                s.SetTextAlign(kTaLeft | kTaTop);
                s.TextOut(x0, y0, "2:3 g");
                RasterSurface alone(120, 120);
                alone.FillRect(alone.Bounds(), Brush{kKey});
                alone.SelectObject(Font{dotted ? -10 : -16, dotted ? 900 : 0, "Tahoma"});
                alone.SetTextColor(colour);
                alone.SetBkMode(kTransparent);
                alone.SetTextAlign(kTaLeft | kTaTop);
                alone.TextOut(60, 60, "2:3 g");
                for (int32_t y = 0; y < 120; ++y) {
                    for (int32_t x = 0; x < 120; ++x) {
                        if (alone.GetPixel(x, y) != kKey) {
                            image.Set(x0 - 60 + x, y0 - 60 + y, colour);
                        }
                    }
                }
            };
        default:
            return [=](RasterSurface& s, Image& image) {
                const Rect r =
                    dotted ? s.Bounds()
                           : Rect{x0 - 200, std::min(y0, y1), x0 + 200, std::max(y0, y1) + 1};
                s.SelectClipRgn(Region{r});
                image.clip = r.Intersected(s.Bounds());
            };
    }
}

}  // namespace

TEST(RasterWaiting, BandByBandGivesThePictureOfDrawingAtOnce) {
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        // Wide enough for bands of 32 rows or fewer, so most surfaces have
        // several.
        const int32_t w = 4100 + static_cast<int32_t>(seed % 17);
        const int32_t h = 40 + static_cast<int32_t>(seed % 53);
        RasterSurface surface(w, h);
        surface.FillRect(surface.Bounds(), Brush{kKey});
        Image image{
            w, h, surface.Bounds(),
            std::vector<uint32_t>(static_cast<size_t>(w) * h, RasterSurface::ToPixel(kKey))};
        std::mt19937 random(seed);
        for (int32_t i = 0; i < 40; ++i) {
            RandomOperation(random, w, h)(surface, image);
            // Now and then a look at the pixels runs what waits so far.
            if (random() % 13 == 0) {
                (void)surface.GetPixel(0, 0);
            }
        }
        const std::vector<uint32_t> drawn(surface.Pixels(), surface.Pixels() + image.pixels.size());
        ASSERT_EQ(drawn, image.pixels) << "seed " << seed;
    }
}

// More drawings than may wait at once, and lines through every band of a
// tall surface more often than the bands may hold: the queue runs early and
// the picture is the same.
TEST(RasterWaiting, AFullQueueRunsEarlyAndLosesNothing) {
    const int32_t w = 8192;
    const int32_t h = 800;
    const int32_t bandRows = int32_t{1} << raster::DrawingQueue::BandShift(w);
    const int64_t bands = (h + bandRows - 1) / bandRows;
    ASSERT_GT(bands, 4);
    RasterSurface s(w, h);
    s.FillRect(s.Bounds(), Brush{kKey});
    const auto colourOf = [](int64_t i) {
        return Rgb(static_cast<uint8_t>(i), static_cast<uint8_t>(i >> 8), 7);
    };
    const auto pixels = static_cast<int64_t>(raster::DrawingQueue::kMaxWaiting) * 2 + 5;
    for (int64_t i = 0; i < pixels; ++i) {
        // Each in a colour other than the one before, so none joins another.
        s.SetPixel(static_cast<int32_t>(i % w), static_cast<int32_t>(i / w), colourOf(i));
    }
    const auto lines = static_cast<int64_t>(raster::DrawingQueue::kMaxBandEntries) / bands + 99;
    s.SelectObject(Pen{kPsSolid, 1, Rgb(250, 0, 0)});
    for (int64_t i = 0; i < lines; ++i) {
        const auto x = static_cast<int32_t>(w - 1 - i % 100);
        s.MoveTo(x, 0);
        s.LineTo(x, h);
    }
    for (int64_t i = 0; i < pixels; ++i) {
        const auto x = static_cast<int32_t>(i % w);
        const Colorref want = x >= w - 100 ? Rgb(250, 0, 0) : colourOf(i);
        ASSERT_EQ(s.GetPixel(x, static_cast<int32_t>(i / w)), want) << i;
    }
    EXPECT_EQ(s.GetPixel(w - 1, h - 1), Rgb(250, 0, 0));
    EXPECT_EQ(s.GetPixel(w - 101, h - 1), kKey);
}
