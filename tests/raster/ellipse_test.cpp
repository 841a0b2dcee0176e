#include <gtest/gtest.h>

#include <queue>
#include <random>

#include "platform/headless/recording_surface.h"
#include "platform/raster/path_ellipse.h"
#include "raster_support.h"

namespace {

// Pixels reachable from (x, y) through 4-neighbours that are not ink.
PixelSet FloodFrom(RasterSurface& s, int32_t x, int32_t y) {
    PixelSet seen;
    std::queue<std::pair<int32_t, int32_t>> todo;
    todo.push({x, y});
    while (!todo.empty()) {
        const auto [px, py] = todo.front();
        todo.pop();
        if (px < 0 || py < 0 || px >= s.Width() || py >= s.Height() || seen.count({px, py}) ||
            s.GetPixel(px, py) == kInk) {
            continue;
        }
        seen.insert({px, py});
        todo.push({px + 1, py});
        todo.push({px - 1, py});
        todo.push({px, py + 1});
        todo.push({px, py - 1});
    }
    return seen;
}

}  // namespace

TEST(RasterEllipse, SymmetricClosedAndInsideItsBox) {
    const Rect boxes[] = {{2, 2, 13, 13}, {2, 3, 14, 11}, {1, 1, 40, 20},
                          {5, 2, 9, 30},  {3, 3, 7, 7},   {0, 0, 3, 3}};
    for (const Rect& box : boxes) {
        RasterSurface s = BlankSurface(44, 34);
        s.Ellipse(box.left, box.top, box.right, box.bottom);
        const PixelSet ink = PixelsOf(s, kInk);
        ASSERT_FALSE(ink.empty());
        int32_t minX = 1000, maxX = -1, minY = 1000, maxY = -1;
        for (const auto& [x, y] : ink) {
            EXPECT_TRUE(ink.count({box.left + box.right - 1 - x, y})) << x << "," << y;
            EXPECT_TRUE(ink.count({x, box.top + box.bottom - 1 - y})) << x << "," << y;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
        EXPECT_EQ(Rect({minX, minY, maxX + 1, maxY + 1}), box) << RectText(box);
        // Filled inside, and the outline keeps the outside from reaching it.
        const int32_t cx = (box.left + box.right - 1) / 2;
        const int32_t cy = (box.top + box.bottom - 1) / 2;
        if (box.Width() > 3 && box.Height() > 3) {
            EXPECT_EQ(s.GetPixel(cx, cy), kFill) << RectText(box);
            EXPECT_FALSE(FloodFrom(s, 43, 33).count({cx, cy})) << RectText(box);
        }
    }
}

TEST(RasterEllipse, PathEllipseIsOutlineOnly) {
    RasterSurface s = BlankSurface(30, 30);
    s.BeginPath();
    s.Ellipse(2, 2, 28, 22);
    s.EndPath();
    s.StrokePath();
    EXPECT_TRUE(PixelsOf(s, kFill).empty());
    EXPECT_EQ(s.GetPixel(2, 11), kInk);
    EXPECT_EQ(s.GetPixel(27, 11), kInk);
    EXPECT_EQ(s.GetPixel(15, 12), kBackground);
}

TEST(RasterEllipse, HugeCircleCostsOnlyWhatIsVisible) {
    RasterSurface s = BlankSurface(100, 60);
    s.BeginPath();
    // Diameter 1,000,000 with its top at row 20 and its centre column at 50.
    s.Ellipse(50 - 500000, 20, 50 + 500001, 20 + 1000001);
    s.EndPath();
    s.StrokePath();
    EXPECT_EQ(s.GetPixel(50, 20), kInk);
    EXPECT_EQ(s.GetPixel(50, 19), kBackground);
    EXPECT_EQ(s.GetPixel(50, 21), kBackground);
    // Near the top the curve is flat: the row is covered across the buffer.
    EXPECT_EQ(s.GetPixel(0, 20), kInk);
    EXPECT_EQ(s.GetPixel(99, 20), kInk);

    s.Ellipse(-1000000000, -1000000000, 1000000000, 1000000000);  // covers everything
    EXPECT_EQ(PixelsOf(s, kFill).size(), 6000u);
}

// A path's ellipse is flattened under the clip, and stretches of curve far
// outside it are left out: stroked (solid or dotted) or filled, the pixels
// must be those of the whole polyline.
TEST(RasterEllipse, PathEllipseLeftOutsideTheClipChangesNoPixel) {
    std::mt19937 random(7);
    const auto any = [&random](int32_t lo, int32_t hi) {
        return std::uniform_int_distribution<int32_t>(lo, hi)(random);
    };
    for (int32_t round = 0; round < 400; ++round) {
        // Boxes from inside the buffer to many times its size, anywhere
        // around it; clips from a few pixels to past the buffer.
        const int32_t size = round % 4 == 0 ? 20 : (round % 4 == 1 ? 200 : 2000);
        const int32_t left = any(-size, 60);
        const int32_t top = any(-size, 50);
        const Rect box{left, top, left + any(1, size), top + any(1, size)};
        const int32_t cl = any(-5, 55);
        const int32_t ct = any(-5, 45);
        const Rect clip{cl, ct, cl + any(1, 70), ct + any(1, 60)};
        const bool dotted = round % 3 == 1;
        const bool fill = round % 3 == 2;
        const auto draw = [&](RasterSurface& s, bool asPolyline) {
            s.SelectClipRgn(Region{clip});
            s.SelectObject(Pen{dotted ? kPsDot : kPsSolid, 1, kInk});
            s.BeginPath();
            if (asPolyline) {
                const std::vector<Point> points = raster::PathEllipsePoints(box);
                for (size_t i = 0; i < points.size(); ++i) {
                    if (i == 0) {
                        s.MoveTo(points[i].x, points[i].y);
                    } else {
                        s.LineTo(points[i].x, points[i].y);
                    }
                }
                s.LineTo(points[0].x, points[0].y);
            } else {
                s.Ellipse(box.left, box.top, box.right, box.bottom);
            }
            s.EndPath();
            if (fill) {
                s.StrokeAndFillPath();
            } else {
                s.StrokePath();
            }
        };
        RasterSurface culled = BlankSurface(60, 50);
        draw(culled, false);
        RasterSurface whole = BlankSurface(60, 50);
        draw(whole, true);
        ASSERT_EQ(NotBackground(culled), NotBackground(whole))
            << RectText(box) << " clip " << RectText(clip) << (dotted ? " dotted" : "")
            << (fill ? " filled" : "");
        ASSERT_EQ(PixelsOf(culled, kFill), PixelsOf(whole, kFill)) << RectText(box);
    }
}
