/*
 * Pins the exact pixels of lines, rectangles, paths and clipping on a raster surface. Most tests
 * draw on a blank surface, collect the pixels that changed and compare them with a set written out
 * by hand or built by a simple rule. The last two line tests use raster::WalkLine instead: first
 * as the reference for LineTo's straight runs, then checked against itself with and without a
 * clip. Throughout, a line includes its start and leaves out its end, so joined segments draw no
 * shared point twice.
 */
#include <gtest/gtest.h>

#include <random>
#include <tuple>
#include <vector>

#include "platform/raster/line_raster.h"
#include "raster_support.h"

// In the tie cases the true line passes exactly halfway between two pixels, and the smaller
// coordinate wins in every octant. From (0,0) to (4,2) the height at x = 1 is 0.5 and gives row 0,
// at x = 3 it is 1.5 and gives row 1; the reverse line picks the same pixels there. Only the end
// left out differs between the two directions.
TEST(RasterLines, EightOctantsBothDirections) {
    const struct {
        const char* name;
        Point from, to;
        PixelSet expected;
    } cases[] = {
        {"octant 1", {0, 0}, {5, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        {"octant 5 (reverse of 1)", {5, 2}, {0, 0}, {{5, 2}, {4, 2}, {3, 1}, {2, 1}, {1, 0}}},
        // Error reaching exactly zero: the bias decides.
        {"octant 1 tie", {0, 0}, {4, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {"octant 5 tie, bias steps", {4, 2}, {0, 0}, {{4, 2}, {3, 1}, {2, 1}, {1, 0}}},
        {"octant 8 tie, bias steps", {0, 2}, {4, 0}, {{0, 2}, {1, 1}, {2, 1}, {3, 0}}},
        {"octant 4 tie", {4, 0}, {0, 2}, {{4, 0}, {3, 0}, {2, 1}, {1, 1}}},
        {"octant 2 tie", {0, 0}, {2, 4}, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
        {"octant 6 tie, bias steps", {2, 4}, {0, 0}, {{2, 4}, {1, 3}, {1, 2}, {0, 1}}},
        {"octant 3 tie, bias steps", {2, 0}, {0, 4}, {{2, 0}, {1, 1}, {1, 2}, {0, 3}}},
        {"octant 7 tie", {0, 4}, {2, 0}, {{0, 4}, {0, 3}, {1, 2}, {1, 1}}},
        {"right", {2, 1}, {6, 1}, {{2, 1}, {3, 1}, {4, 1}, {5, 1}}},
        {"left", {6, 1}, {2, 1}, {{6, 1}, {5, 1}, {4, 1}, {3, 1}}},
        {"up", {1, 5}, {1, 2}, {{1, 5}, {1, 4}, {1, 3}}},
        {"down", {1, 2}, {1, 5}, {{1, 2}, {1, 3}, {1, 4}}},
        {"diagonal", {0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
        {"zero length", {3, 3}, {3, 3}, {}},
    };
    for (const auto& c : cases) {
        RasterSurface s = BlankSurface(10, 10);
        s.MoveTo(c.from.x, c.from.y);
        s.LineTo(c.to.x, c.to.y);
        EXPECT_EQ(NotBackground(s), c.expected) << c.name;
    }
}

// With w = 200 the line runs from 15 to 185 and inks columns 15 to 184, which is 170 pixels, or w
// - 30.
TEST(RasterLines, FrameWideLineLeavesEndColumn) {
    const int32_t w = 200;
    RasterSurface s = BlankSurface(w, 40);
    s.MoveTo(15, 20);
    s.LineTo(w - 15, 20);
    EXPECT_EQ(s.GetPixel(15, 20), kInk);
    EXPECT_EQ(s.GetPixel(w - 16, 20), kInk);
    EXPECT_EQ(s.GetPixel(w - 15, 20), kBackground);
    EXPECT_EQ(s.GetPixel(14, 20), kBackground);
    EXPECT_EQ(NotBackground(s).size(), static_cast<size_t>(w - 30));
}

// The dot pattern is three pixels on and three off, counted from the start of each segment.
TEST(RasterLines, DottedPatternRestartsAtEachLineTo) {
    RasterSurface s = BlankSurface(30, 6);
    s.SelectObject(Pen{kPsDot, 1, kInk});
    s.MoveTo(0, 0);
    s.LineTo(20, 0);
    s.MoveTo(0, 2);
    s.LineTo(4, 2);
    // The count starts again at x = 4: 4, 5 and 6 are inked, 7 to 9 are the gap, then 10 and 11.
    // Had it run on from the previous segment, x = 4 and 5 would fall in the gap.
    s.LineTo(12, 2);
    s.MoveTo(0, 5);
    s.LineTo(8, 1);  // slanted: counted along the major axis
    PixelSet expected = {{0, 0},  {1, 0},  {2, 0},  {6, 0},  {7, 0}, {8, 0}, {12, 0},
                         {13, 0}, {14, 0}, {18, 0}, {19, 0}, {0, 2}, {1, 2}, {2, 2},
                         {4, 2},  {5, 2},  {6, 2},  {10, 2}, {11, 2}};
    // (0,5)->(8,1), octant 8: pixels at steps 0,1,2 and 6,7.
    expected.insert({{0, 5}, {1, 4}, {2, 4}, {6, 2}, {7, 1}});
    EXPECT_EQ(NotBackground(s), expected);
}

// The longest of these spans is 4,000,000,000, more than an int32_t holds, so differences of
// coordinates need a wider type. The drawing also has to jump to the visible stretch without
// rounding, or the slanted lines would miss the expected pixels.
TEST(RasterLines, HugeLinesCostOnlyWhatIsVisible) {
    RasterSurface s = BlankSurface(64, 48);
    s.MoveTo(-1000000000, 7);
    s.LineTo(1000000000, 7);
    s.MoveTo(-1000000000, -1000000000);
    s.LineTo(1000000000, 1000000000);
    s.MoveTo(-2000000000, -1000000000);
    s.LineTo(2000000000, 1000000000);
    s.MoveTo(30, -2000000000);
    s.LineTo(30, 2000000000);
    PixelSet expected;
    for (int32_t x = 0; x < 64; ++x) {
        expected.insert({x, 7});
        if (x < 48) {
            expected.insert({x, x});
        }
        // Integer division rounds down, which agrees with the tie rule: at x = 5 the height is 2.5
        // and row 2 is inked.
        expected.insert({x, x / 2});  // slope 1/2 through the origin
    }
    for (int32_t y = 0; y < 48; ++y) {
        expected.insert({30, y});
    }
    EXPECT_EQ(NotBackground(s), expected);
}

// Right and bottom are exclusive: Rectangle(2, 2, 8, 6) covers columns 2 to 7 and rows 2 to 5,
// with the pen on the border and the brush on the 4 by 2 pixels inside. FrameRect uses its brush
// for the border alone and leaves the inside untouched.
TEST(RasterShapes, RectangleAndFrameRectEdges) {
    RasterSurface s = BlankSurface(12, 10);
    s.Rectangle(2, 2, 8, 6);
    PixelSet outline;
    PixelSet inside;
    for (int32_t x = 2; x < 8; ++x) {
        outline.insert({x, 2});
        outline.insert({x, 5});
    }
    for (int32_t y = 2; y < 6; ++y) {
        outline.insert({2, y});
        outline.insert({7, y});
    }
    for (int32_t y = 3; y < 5; ++y) {
        for (int32_t x = 3; x < 7; ++x) {
            inside.insert({x, y});
        }
    }
    EXPECT_EQ(PixelsOf(s, kInk), outline);
    EXPECT_EQ(PixelsOf(s, kFill), inside);

    RasterSurface f = BlankSurface(12, 10);
    f.FrameRect(Rect{1, 1, 5, 4}, Brush{kInk});
    f.FrameRect(Rect{6, 6, 6, 9}, Brush{kInk});  // empty: nothing
    f.FrameRect(Rect{9, 9, 8, 8}, Brush{kInk});
    EXPECT_EQ(
        NotBackground(f),
        (PixelSet{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {1, 2}, {4, 2}}));

    // No width or no height draws nothing at all, not even a one-pixel outline.
    RasterSurface e = BlankSurface(12, 10);
    e.Rectangle(4, 4, 4, 8);
    e.Rectangle(5, 5, 9, 5);
    EXPECT_TRUE(NotBackground(e).empty());
}

TEST(RasterShapes, CornerTriangleStrokedAndFilled) {
    RasterSurface s = BlankSurface(20, 20);
    // Only two sides are given; StrokeAndFillPath closes the figure with the third, from (13,3)
    // back to (3,3).
    s.BeginPath();
    s.MoveTo(3, 3);
    s.LineTo(3, 13);
    s.LineTo(13, 3);
    s.EndPath();
    EXPECT_TRUE(NotBackground(s).empty()) << "a path draws nothing until stroked";
    s.StrokeAndFillPath();

    // Each side leaves out its end and the next side starts there, so the three together have no
    // gap at the corners.
    PixelSet outline;
    for (int32_t y = 3; y <= 12; ++y) {
        outline.insert({3, y});
    }
    for (int32_t i = 0; i < 10; ++i) {
        outline.insert({3 + i, 13 - i});  // (3,13) .. (12,4)
        outline.insert({13 - i, 3});      // (13,3) .. (4,3)
    }
    // The slanted side lies on x + y = 16, so the fill stops at x + y = 15: row 4 has columns 4 to
    // 11, row 11 has column 4 alone, 36 pixels in all.
    PixelSet fill;
    for (int32_t y = 4; y <= 11; ++y) {
        for (int32_t x = 4; x <= 15 - y; ++x) {
            fill.insert({x, y});
        }
    }
    EXPECT_EQ(PixelsOf(s, kInk), outline);
    EXPECT_EQ(PixelsOf(s, kFill), fill);

    s.StrokePath();  // the path was discarded
    EXPECT_EQ(PixelsOf(s, kInk), outline);
}

TEST(RasterShapes, ClipRegionBoundsEveryOperation) {
    RasterSurface s = BlankSurface(20, 20);
    s.SelectClipRgn(Region{Rect{5, 5, 10, 10}});
    s.FillRect(Rect{0, 0, 20, 20}, Brush{kFill});
    s.SetTextColor(kInk);
    s.TextOut(0, 0, "8888");
    s.Ellipse(0, 0, 20, 20);
    // Drawn after the ellipse so that its ink is on top. The two pixel checks below need it, and
    // they keep the loop from passing on a surface where nothing was drawn.
    s.MoveTo(0, 7);
    s.LineTo(20, 7);
    s.SetPixel(2, 2, kInk);
    for (const auto& [x, y] : NotBackground(s)) {
        EXPECT_TRUE(x >= 5 && x < 10 && y >= 5 && y < 10) << x << "," << y;
    }
    EXPECT_EQ(s.GetPixel(5, 7), kInk);
    EXPECT_EQ(s.GetPixel(9, 7), kInk);

    // A region larger than the buffer must not let writes past its edges. The fill also covers
    // what was drawn before, so all 20 by 20 pixels count.
    s.SelectClipRgn(Region{Rect{-50, -50, 500, 500}});  // clipped to the buffer
    s.FillRect(Rect{-5, -5, 30, 30}, Brush{kFill});
    EXPECT_EQ(PixelsOf(s, kFill).size(), 400u);
}

// Horizontal and vertical lines are drawn as runs; they set exactly the
// pixels the general line walk gives, solid and dotted, either way, with
// their ends inside, outside and across the clip.
TEST(RasterLines, StraightLinesAsRunsMatchTheWalk) {
    const Rect clip{5, 7, 41, 33};
    // The ends sit just before, on and after the horizontal clip edges 5 and 41, as well as far
    // outside. Equal ends are included and must draw nothing.
    const int32_t ends[] = {-1000000, -3, 0, 4, 5, 6, 17, 40, 41, 42, 47, 1000000};
    for (const int32_t style : {kPsSolid, kPsDot}) {
        for (const bool horizontal : {true, false}) {
            for (const int32_t across : {-1, 6, 7, 20, 32, 33}) {
                for (const int32_t a : ends) {
                    for (const int32_t b : ends) {
                        RasterSurface s = BlankSurface(48, 40);
                        s.SelectObject(Pen{style, 1, kInk});
                        s.SelectClipRgn(Region{clip});
                        const Point from = horizontal ? Point{a, across} : Point{across, a};
                        const Point to = horizontal ? Point{b, across} : Point{across, b};
                        s.MoveTo(from.x, from.y);
                        s.LineTo(to.x, to.y);
                        PixelSet walked;
                        // The index counts from the line's start, hidden steps included, so the
                        // clip does not shift the dots. From x = -3 to the right, column 5 is step
                        // 8 and inked (8 % 6 = 2), while column 6 is step 9 and in the gap.
                        raster::WalkLine(from, to, clip, [&](int32_t x, int32_t y, int64_t i) {
                            if (style == kPsSolid || i % 6 < 3) {
                                walked.insert({x, y});
                            }
                        });
                        ASSERT_EQ(PixelsOf(s, kInk), walked)
                            << (horizontal ? "horizontal " : "vertical ") << across << ": " << a
                            << " to " << b << (style == kPsDot ? " dotted" : "");
                    }
                }
            }
        }
    }
}

// A clip leaves the walk's steps as they are: the steps inside it are those
// of the walk through the whole plane, with their indices, for lines in
// every direction, ends far outside and clips of a row or a column.
TEST(RasterLines, AClippedWalkIsTheWholeWalkInsideTheClip) {
    std::mt19937 random(7);
    const auto next = [&random](int32_t lo, int32_t hi) {
        return std::uniform_int_distribution<int32_t>(lo, hi)(random);
    };
    const Rect plane{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
    for (int32_t n = 0; n < 20000; ++n) {
        // One round in three reaches far out, so many of those lines cross the clip between
        // distant ends or miss it; the others stay close to it.
        const int32_t reach = n % 3 == 0 ? 3000 : 60;
        const Point from{next(-reach, reach), next(-reach, reach)};
        const Point to{next(-reach, reach), next(-reach, reach)};
        const int32_t left = next(-40, 40);
        const int32_t top = next(-40, 40);
        // Sizes start at 1, so the clip can be a single row or column but is never empty.
        const Rect clip{left, top, left + next(1, 50), top + next(1, 50)};
        // The lists keep the order and index of each step as well as its place. A clipped walk
        // that counted from its first visible step would reach the right pixels and still fail
        // here, as it would move the dots of a dotted line.
        std::vector<std::tuple<int32_t, int32_t, int64_t>> whole;
        std::vector<std::tuple<int32_t, int32_t, int64_t>> clipped;
        raster::WalkLine(from, to, plane, [&](int32_t x, int32_t y, int64_t i) {
            if (clip.Contains(Point{x, y})) {
                whole.emplace_back(x, y, i);
            }
        });
        raster::WalkLine(from, to, clip,
                         [&](int32_t x, int32_t y, int64_t i) { clipped.emplace_back(x, y, i); });
        ASSERT_EQ(clipped, whole) << "(" << from.x << "," << from.y << ") to (" << to.x << ","
                                  << to.y << ") in " << clip.left << "," << clip.top << ","
                                  << clip.right << "," << clip.bottom;
    }
}
