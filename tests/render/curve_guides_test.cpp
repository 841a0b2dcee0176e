/*
 * Pins the exact calls made for the spirals and for the nested circles, ellipses and rectangles.
 * Each case paints one guide through GuideRun, filters the recorded calls by name and compares
 * counts and chosen coordinates, so a change in rounding, stopping point or clipping shows up. The
 * windows have a 15-pixel border, so 330 x 330 gives a frame of 300 x 300 centred on 165.
 */
#include <gtest/gtest.h>

#include "guide_support.h"

namespace {

// The spiral's LineTo calls, after the centre cross's two lines.
std::vector<std::string> SpiralVertices(const std::vector<std::string>& calls) {
    // The cross is painted before the spiral, so its two lines are the first LineTo calls. There
    // must be at least two of them, or the start iterator would run past the end.
    auto lines = Only(calls, {"LineTo"});
    return std::vector<std::string>(lines.begin() + 2, lines.end());
}

}  // namespace

TEST(SpiralGuides, Vertices) {
    // The ratio shrinks the radius once per 90, 180 or 360 degrees. In the first case index 30 is
    // a quarter turn on, with the radius down from 150 to 150 / 1.618034 = 92.7, so the top of the
    // arc is at 165 - 92.7, cut to 72. The last vertex is eight quarter turns on: the radius is
    // 3.2 and x is 161.
    const struct {
        const char* name;
        int32_t kind, zeroPoint;
        size_t count;
        const char *start, *first, *second, *thirtieth, *last;
    } cases[] = {
        {"90 from top left", Spiral90, TopLeft, 241, "MoveTo(15,165)", "LineTo(15,164)",
         "LineTo(17,157)", "LineTo(165,72)", "LineTo(161,165)"},
        {"90 from bottom right", Spiral90, BottomRight, 241, "MoveTo(315,165)", "LineTo(315,165)",
         "LineTo(312,172)", "LineTo(164,257)", "LineTo(168,164)"},
        {"180 from top left", Spiral180, TopLeft, 181, "MoveTo(15,165)", "LineTo(15,164)",
         "LineTo(18,149)", "LineTo(257,165)", "LineTo(156,165)"},
        {"360 from top left", Spiral360, TopLeft, 301, "MoveTo(15,165)", "LineTo(15,164)",
         "LineTo(17,149)", "LineTo(282,165)", "LineTo(151,165)"},
    };
    for (const auto& c : cases) {
        GuideRun run(330, 330, 1.618034, c.zeroPoint);
        const auto calls = run.Calls(c.kind);
        const auto vertices = SpiralVertices(calls);
        ASSERT_EQ(vertices.size(), c.count) << c.name;
        EXPECT_EQ(vertices[0], c.first) << c.name;
        EXPECT_EQ(vertices[1], c.second) << c.name;
        // Index 30 counts from 0, and the MoveTo that starts the spiral is not among the vertices.
        EXPECT_EQ(vertices[30], c.thirtieth) << c.name;
        EXPECT_EQ(vertices.back(), c.last) << c.name;
        // Clipped to the outline, the start point right after the clip.
        const auto clip = std::find(calls.begin(), calls.end(), "SelectClipRgn(14,14,316,316)");
        ASSERT_NE(clip, calls.end()) << c.name;
        EXPECT_EQ(*(clip + 1), c.start) << c.name;
        // The last call widens the clip to the whole window again, so that whatever is painted
        // next is not cut to the outline.
        EXPECT_EQ(calls.back(), "SelectClipRgn(0,0,330,330)") << c.name;
    }
}

TEST(NestedFigureGuides, Boxes) {
    // Sizes are the frame's divided by the ratio again and again: 300 / 1.618034 gives a circle
    // 185 wide, from 72 to 257. About the zero point the frame size is the radius instead, so the
    // first circle reaches from 15 - 300 = -285 to 315. The rectangles start one step further in
    // than the ellipses, hence six and not seven.
    const struct {
        const char* name;
        int32_t w, kind, zeroPoint;
        size_t count;
        std::vector<std::string> firstBoxes;
        std::string lastBox;
    } cases[] = {
        {"circles about the centre",
         330,
         CircleCenter,
         TopLeft,
         6,
         {"Ellipse(15,15,315,315)", "Ellipse(72,72,257,257)", "Ellipse(108,108,222,222)"},
         "Ellipse(151,151,178,178)"},
        {"circles about the top-left zero point",
         330,
         CircleZeroPoint,
         TopLeft,
         7,
         {"Ellipse(-285,-285,315,315)", "Ellipse(-170,-170,200,200)", "Ellipse(-99,-99,130,130)"},
         "Ellipse(-1,-1,32,32)"},
        {"circles about the bottom-right zero point",
         330,
         CircleZeroPoint,
         BottomRight,
         7,
         {"Ellipse(15,15,615,615)"},
         "Ellipse(298,298,331,331)"},
        {"ellipses about the centre, square",
         330,
         EllipseCenter,
         TopLeft,
         7,
         {"Ellipse(15,15,315,315)"},
         "Ellipse(157,157,173,173)"},
        {"ellipses about the centre",
         430,
         EllipseCenter,
         TopLeft,
         7,
         {"Ellipse(15,15,415,315)", "Ellipse(91,72,338,257)", "Ellipse(139,108,291,222)"},
         "Ellipse(204,157,225,173)"},
        {"ellipses about the top-left corner",
         430,
         EllipseZeroPoint,
         TopLeft,
         10,
         {"Ellipse(-385,-285,415,315)", "Ellipse(-232,-170,262,200)", "Ellipse(-137,-99,168,130)"},
         "Ellipse(10,12,20,19)"},
        {"zero point does not move them",
         430,
         EllipseZeroPoint,
         BottomRight,
         10,
         {"Ellipse(-385,-285,415,315)"},
         "Ellipse(10,12,20,19)"},
        {"rectangles",
         430,
         RectangleCenter,
         TopLeft,
         6,
         {"Rectangle(91,72,338,257)", "Rectangle(139,108,291,222)", "Rectangle(168,130,261,200)"},
         "Rectangle(204,157,225,173)"},
    };
    for (const auto& c : cases) {
        GuideRun run(c.w, 330, 1.618034, c.zeroPoint);
        const auto calls = run.Calls(c.kind);
        const auto boxes = Only(calls, {"Ellipse", "Rectangle"});
        ASSERT_EQ(boxes.size(), c.count) << c.name;
        for (size_t i = 0; i < c.firstBoxes.size(); ++i) {
            EXPECT_EQ(boxes[i], c.firstBoxes[i]) << c.name;
        }
        EXPECT_EQ(boxes.back(), c.lastBox) << c.name;
        // The rectangles lie wholly inside the frame and need no clip. The other kinds set one and
        // take it back, which makes two calls.
        const bool clipped = c.kind != RectangleCenter;
        EXPECT_EQ(Only(calls, {"SelectClipRgn"}).size(), clipped ? 2u : 0u) << c.name;
        const size_t paths = Only(calls, {"StrokePath"}).size();
        // Circles stroke a path for each figure, while the ellipses or rectangles of one guide
        // share a single path.
        EXPECT_EQ(paths, (c.kind == CircleCenter || c.kind == CircleZeroPoint) ? c.count : 1u)
            << c.name;
    }
}

TEST(NestedFigureGuides, RatioOneDrawsThirtyOneFigures) {
    // Dividing by 1 never makes a figure smaller, so only a cap on the count can end the series,
    // and the last circle equals the first.
    GuideRun run(330, 330, 1.0);
    const auto circles = Only(run.Calls(CircleCenter), {"Ellipse"});
    ASSERT_EQ(circles.size(), 31u);
    EXPECT_EQ(circles.front(), "Ellipse(15,15,315,315)");
    EXPECT_EQ(circles.back(), "Ellipse(15,15,315,315)");
    for (const int32_t kind : {CircleZeroPoint, EllipseCenter, EllipseZeroPoint, RectangleCenter}) {
        EXPECT_EQ(Only(run.Calls(kind), {"Ellipse", "Rectangle"}).size(), 31u) << kind;
    }
}

TEST(NestedFigureGuides, SmallFramesDrawNothing) {
    // The frame is 15 x 7 here and 30 x 14 below, small enough that not even the first figure is
    // drawn.
    GuideRun run(45, 37, 1.618034);  // fw + fh = 22
    EXPECT_TRUE(Only(run.Calls(EllipseCenter), {"Ellipse"}).empty());
    EXPECT_TRUE(Only(run.Calls(EllipseZeroPoint), {"Ellipse"}).empty());
    GuideRun wider(60, 44, 1.618034);  // fw + fh = 44
    EXPECT_TRUE(Only(wider.Calls(RectangleCenter), {"Rectangle"}).empty());
}
