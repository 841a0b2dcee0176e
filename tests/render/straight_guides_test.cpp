/*
 * Pins the guides made of a few straight lines: thirds, ratio thirds, the two ratio lines, the
 * crosses and the diagonals. Nearly all tests compare the complete list of drawing calls, so the
 * order of lines and labels counts as much as their places. The last test goes through a stored
 * record and a started overlay instead, and reads the resulting pixels back from the raster.
 */
#include <gtest/gtest.h>

#include "guide_support.h"

// Lines keep their places whatever the zero point is, and only the labels change, since they give
// the distance from it: row 115 reads 100 from the top and 200 from the bottom. With a frame 301
// high the thirds are 100.3 and 200.7, both cut down, so the rows stay and only the vertical lines
// grow by one pixel.
TEST(StraightGuides, Thirds) {
    const struct {
        const char* name;
        int32_t w, h, zeroPoint;
        std::vector<std::string> expected;
    } cases[] = {
        {"330 x 330 from top left",
         330,
         330,
         TopLeft,
         {"MoveTo(15,115)", "LineTo(315,115)", "TextOut(14,115,\"100\")", "MoveTo(115,15)",
          "LineTo(115,315)", "TextOut(115,14,\"100\")", "MoveTo(15,215)", "LineTo(315,215)",
          "TextOut(14,215,\"200\")", "MoveTo(215,15)", "LineTo(215,315)",
          "TextOut(215,14,\"200\")"}},
        {"330 x 330 from bottom right",
         330,
         330,
         BottomRight,
         {"MoveTo(15,115)", "LineTo(315,115)", "TextOut(14,115,\"200\")", "MoveTo(115,15)",
          "LineTo(115,315)", "TextOut(115,14,\"200\")", "MoveTo(15,215)", "LineTo(315,215)",
          "TextOut(14,215,\"100\")", "MoveTo(215,15)", "LineTo(215,315)",
          "TextOut(215,14,\"100\")"}},
        {"fh = 301 keeps the rows",
         330,
         331,
         TopLeft,
         {"MoveTo(15,115)", "LineTo(315,115)", "TextOut(14,115,\"100\")", "MoveTo(115,15)",
          "LineTo(115,316)", "TextOut(115,14,\"100\")", "MoveTo(15,215)", "LineTo(315,215)",
          "TextOut(14,215,\"200\")", "MoveTo(215,15)", "LineTo(215,316)",
          "TextOut(215,14,\"200\")"}},
    };
    for (const auto& c : cases) {
        GuideRun run(c.w, c.h, 1.618034, c.zeroPoint);
        const auto calls = run.Calls(ThreeByThreeSimple);
        EXPECT_EQ(Drawing(calls), c.expected) << c.name;
        // Drawing leaves out pens and clips, so the pen and the missing clip are checked on the
        // full list.
        EXPECT_EQ(calls[0], "CreatePen(0,1,rgb(240,0,0))");
        EXPECT_EQ(Only(calls, {"SelectClipRgn"}).size(), 0u) << "not clipped";
    }
}

TEST(StraightGuides, RatioThirdsFollowTheFoldedRatioOnly) {
    // In these cases the outer bands are x times as wide as the middle one. For 1.618034 the 300
    // pixels split into 114.6, 70.8 and 114.6, for 0.618034 into 82.9, 134.2 and 82.9, and for 1
    // into equal thirds. The multiply flag changes nothing, which the paired rows show.
    const struct {
        double x;
        int32_t zeroPoint;
        bool multiply;
        const char *p1, *p2, *l1, *l2;
    } cases[] = {
        {1.618034, TopLeft, true, "129", "200", "114", "185"},
        {1.618034, TopLeft, false, "129", "200", "114", "185"},
        {1.618034, BottomRight, true, "129", "200", "185", "114"},
        {0.618034, TopLeft, true, "97", "232", "82", "217"},
        {0.618034, TopLeft, false, "97", "232", "82", "217"},
        {1.0, TopLeft, true, "115", "215", "100", "200"},
    };
    for (const auto& c : cases) {
        GuideRun run(330, 330, c.x, c.zeroPoint, c.multiply);
        const std::string p1 = c.p1, p2 = c.p2, l1 = c.l1, l2 = c.l2;
        // The window is square, so the same two positions serve as rows and as columns. Unlike the
        // plain thirds, both lines of a direction come before their labels.
        const std::vector<std::string> expected = {
            "MoveTo(15," + p1 + ")",
            "LineTo(315," + p1 + ")",
            "MoveTo(15," + p2 + ")",
            "LineTo(315," + p2 + ")",
            "TextOut(14," + p1 + ",\"" + l1 + "\")",
            "TextOut(14," + p2 + ",\"" + l2 + "\")",
            "MoveTo(" + p1 + ",15)",
            "LineTo(" + p1 + ",315)",
            "MoveTo(" + p2 + ",15)",
            "LineTo(" + p2 + ",315)",
            "TextOut(" + p1 + ",14,\"" + l1 + "\")",
            "TextOut(" + p2 + ",14,\"" + l2 + "\")",
        };
        EXPECT_EQ(Drawing(run.Calls(ThreeByThree)), expected) << c.x << " " << c.zeroPoint;
    }
}

TEST(StraightGuides, TwoLines) {
    const struct {
        const char* name;
        double x;
        int32_t zeroPoint;
        bool multiply;
        std::vector<std::string> expected;
    } cases[] = {
        {"X*Ratio from top left",
         1.618034,
         TopLeft,
         true,
         {"MoveTo(15,129)", "LineTo(315,129)", "TextOut(14,129,\"114\")", "MoveTo(129,15)",
          "LineTo(129,315)", "TextOut(129,14,\"114\")"}},
        {"X/(1+Ratio) from top left",
         1.618034,
         TopLeft,
         false,
         {"MoveTo(15,200)", "LineTo(315,200)", "TextOut(14,200,\"185\")", "MoveTo(200,15)",
          "LineTo(200,315)", "TextOut(200,14,\"185\")"}},
        {"X/(1+Ratio) from bottom right",
         1.618034,
         BottomRight,
         false,
         {"MoveTo(15,129)", "LineTo(315,129)", "TextOut(14,129,\"185\")", "MoveTo(129,15)",
          "LineTo(129,315)", "TextOut(129,14,\"185\")"}},
        {"ratio 1 lies just outside the frame",
         1.0,
         TopLeft,
         true,
         {"MoveTo(15,315)", "LineTo(315,315)", "TextOut(14,315,\"300\")", "MoveTo(315,15)",
          "LineTo(315,315)", "TextOut(315,14,\"300\")"}},
    };
    for (const auto& c : cases) {
        GuideRun run(330, 330, c.x, c.zeroPoint, c.multiply);
        EXPECT_EQ(Drawing(run.Calls(TwoLines)), c.expected) << c.name;
    }
}

TEST(StraightGuides, CrossesAndDiagonals) {
    GuideRun run(330, 330, 1.618034);
    const std::vector<std::string> cross = {"MoveTo(165,15)",          "LineTo(165,315)",
                                            "TextOut(165,14,\"150\")", "MoveTo(15,165)",
                                            "LineTo(315,165)",         "TextOut(14,165,\"150\")"};
    EXPECT_EQ(Drawing(run.Calls(CrossCenter)), cross);
    // The centre cross before a spiral labels its horizontal line at x = 15.
    const auto spiral = Drawing(run.Calls(Spiral90));
    // The six calls of the cross must be there before the range below is copied.
    ASSERT_GE(spiral.size(), 6u);
    std::vector<std::string> spiralCross(spiral.begin(), spiral.begin() + 6);
    std::vector<std::string> expected = cross;
    expected[5] = "TextOut(15,165,\"150\")";
    EXPECT_EQ(spiralCross, expected);

    EXPECT_EQ(Drawing(run.Calls(CrossDiagonal)),
              (std::vector<std::string>{"MoveTo(15,15)", "LineTo(315,315)", "MoveTo(15,315)",
                                        "LineTo(315,15)"}));
    // Valid kinds run from 0 to kAllGuideKindCount - 1, so these are the values just outside on
    // both sides and one far off. Only the drawing has to be empty: a pen may still be created for
    // an unknown kind.
    for (const int32_t kind : {-1, kAllGuideKindCount, 1000}) {
        EXPECT_TRUE(Drawing(run.Calls(kind)).empty()) << kind;
    }
}

TEST(StraightGuides, ThirdsOnTheRaster) {
    Overlay o;
    GridSettings s = DefaultRecord();
    // As in GuideRun, choice 0 is used so that the guide's lines can be looked at on their own,
    // with background between them.
    s.gridChoice = 0;
    o.Store(o.MainPath(), s, {ThreeByThreeSimple}, Rect{100, 100, 430, 430});
    o.Start();
    HeadlessSurface& surface = o.host.Surface();
    const Colorref line = Rgb(240, 0, 0);
    // The frame's pixels run from 15 to 314. Both directions are read in one loop because the
    // window is square.
    for (int32_t i = 15; i < 315; ++i) {
        EXPECT_EQ(surface.GetPixel(i, 115), line) << i;
        EXPECT_EQ(surface.GetPixel(i, 215), line) << i;
        EXPECT_EQ(surface.GetPixel(115, i), line) << i;
        EXPECT_EQ(surface.GetPixel(215, i), line) << i;
    }
    EXPECT_EQ(surface.GetPixel(315, 115), line) << "the outline, one pixel outside the frame";
    // This is the frame's last column, one row above the line at 115, so it shows that the line is
    // a single pixel thick. The next point lies in the middle of the first cell's open area.
    EXPECT_EQ(surface.GetPixel(314, 114), Rgb(1, 254, 1));
    EXPECT_EQ(surface.GetPixel(100, 100), Rgb(1, 254, 1));
}
