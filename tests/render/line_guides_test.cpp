/*
 * Pins the lines, labels and rays of the guides that repeat a ratio across the frame. GuideRun
 * paints one guide, and Drawing keeps only the moves, lines, figures and texts, in the order they
 * were made, so most comparisons also fix the order of the calls. Further tests count the lines
 * for ratios at or just below 1, where the distances hardly shrink or do not shrink at all.
 */
#include <gtest/gtest.h>

#include "guide_support.h"

namespace {

// The ends 15 and 315 are those of a frame 300 wide, so this fits only windows 330 wide. Each line
// is followed at once by its label, one pixel left of the frame.
std::vector<std::string> Rows(std::initializer_list<std::pair<int, const char*>> rows) {
    std::vector<std::string> out;
    for (const auto& [row, label] : rows) {
        out.push_back("MoveTo(15," + std::to_string(row) + ")");
        out.push_back("LineTo(315," + std::to_string(row) + ")");
        out.push_back("TextOut(14," + std::to_string(row) + ",\"" + label + "\")");
    }
    return out;
}

}  // namespace

TEST(LineSeriesGuides, HorizontalLines) {
    // The first row is 15 + 300 / 1.618034 = 200.4, cut to 200, and each further distance is
    // divided by the ratio again. From the bottom the rows close up toward the lower edge, but the
    // labels are still the row less 15.
    GuideRun top(330, 330, 1.618034, TopLeft);
    EXPECT_EQ(Drawing(top.Calls(HorizontalLines)),
              Rows({{200, "185"}, {129, "114"}, {85, "70"}, {58, "43"}, {42, "27"}, {31, "16"}}));
    GuideRun bottom(330, 330, 1.618034, BottomLeft);
    EXPECT_EQ(
        Drawing(bottom.Calls(HorizontalLines)),
        Rows({{129, "114"}, {200, "185"}, {244, "229"}, {271, "256"}, {287, "272"}, {298, "283"}}));
    // Vertical lines mirror them across the diagonal.
    const auto vertical = Drawing(top.Calls(VerticalLines));
    // Six lines with three calls each: move, line and label.
    ASSERT_EQ(vertical.size(), 18u);
    EXPECT_EQ(vertical[0], "MoveTo(200,15)");
    EXPECT_EQ(vertical[1], "LineTo(200,315)");
    EXPECT_EQ(vertical[2], "TextOut(200,14,\"185\")");
}

TEST(LineSeriesGuides, CentredSeries) {
    const struct {
        int32_t zeroPoint;
        const char *firstLabel1, *firstLabel2, *lastLabel1, *lastLabel2;
    } cases[] = {{TopLeft, "92", "207", "8", "291"}, {BottomLeft, "207", "92", "291", "8"}};
    // The pairs close in on the frame's edges. Half the frame, 150, divided by the ratio gives
    // 92.7, so the first pair lies that far from the top and bottom, at rows 107 and 222. The zero
    // point leaves the rows alone and only swaps the two labels of a pair.
    for (const auto& c : cases) {
        GuideRun run(330, 330, 1.618034, c.zeroPoint);
        const auto calls = Drawing(run.Calls(CenterHLines));
        const std::vector<std::string> head = {
            "MoveTo(15,165)",
            "LineTo(315,165)",
            "TextOut(14,165,\"150\")",
            "MoveTo(15,107)",
            "LineTo(315,107)",
            "MoveTo(15,222)",
            "LineTo(315,222)",
            std::string("TextOut(14,107,\"") + c.firstLabel1 + "\")",
            std::string("TextOut(14,222,\"") + c.firstLabel2 + "\")"};
        // Three calls for the labelled centre line, then six pairs of six calls: both lines first,
        // then both labels.
        ASSERT_EQ(calls.size(), 3u + 6u * 6u);
        EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 9), head);
        const std::vector<std::string> tail = {
            "MoveTo(15,23)",
            "LineTo(315,23)",
            "MoveTo(15,306)",
            "LineTo(315,306)",
            std::string("TextOut(14,23,\"") + c.lastLabel1 + "\")",
            std::string("TextOut(14,306,\"") + c.lastLabel2 + "\")"};
        EXPECT_EQ(std::vector<std::string>(calls.end() - 6, calls.end()), tail);
    }
}

TEST(LineSeriesGuides, CentredSeriesIsBoundedForRatioOne) {
    GuideRun run(330, 330, 1.0);
    // One centre line and 31 pairs: with ratio 1 the distance stays at 150, so the cap on the
    // count ends the series.
    EXPECT_EQ(Only(run.Calls(CenterHLines), {"LineTo"}).size(), 1u + 2u * 31u);
    EXPECT_EQ(Only(run.Calls(CenterVLines), {"LineTo"}).size(), 1u + 2u * 31u);
    EXPECT_EQ(Only(run.Calls(HorizontalLines), {"LineTo"}).size(), 31u);
}

// Below 1 the centred series runs to its threshold (fh / 2 * 0.95^k > 11
// for k up to 74: 75 pairs), and a factor a hair below 1 stops after as
// many pairs as the frame has rows.
TEST(LineSeriesGuides, CentredSeriesRunsToItsThresholdBelowOne) {
    GuideRun run(330, 1030, 0.95);  // frame 300 x 1000
    EXPECT_EQ(Only(run.Calls(CenterHLines), {"LineTo"}).size(), 1u + 2u * 75u);
    GuideRun nearOne(330, 1030, 0.9999999);
    // After 1000 steps the distance is still about 499.95, far above 11, so here the number of
    // rows ends the series. For the vertical lines it is the 300 columns.
    EXPECT_EQ(Only(nearOne.Calls(CenterHLines), {"LineTo"}).size(), 1u + 2u * 1000u);
    EXPECT_EQ(Only(nearOne.Calls(CenterVLines), {"LineTo"}).size(), 1u + 2u * 300u);
}

TEST(AngleGuides, RayEnds) {
    // All rays leave the zero-point corner. The first group ends on the opposite horizontal edge
    // and begins with the diagonal; the second ends on the opposite vertical edge and begins one
    // division later, so the diagonal is not drawn twice. With 430 pixels the first group divides
    // 400 instead of 300 and has one ray more.
    const struct {
        const char* name;
        int32_t w, zeroPoint;
        const char* corner;
        size_t first, second;
        std::vector<std::string> firstEnds, secondEnds;
    } cases[] = {
        {"top left",
         330,
         TopLeft,
         "MoveTo(15,15)",
         7,
         7,
         {"LineTo(315,315)", "LineTo(200,315)", "LineTo(129,315)", "LineTo(85,315)",
          "LineTo(58,315)", "LineTo(42,315)", "LineTo(31,315)"},
         {"LineTo(315,200)", "LineTo(315,129)", "LineTo(315,85)", "LineTo(315,58)",
          "LineTo(315,42)", "LineTo(315,31)", "LineTo(315,25)"}},
        {"bottom right",
         330,
         BottomRight,
         "MoveTo(315,315)",
         7,
         7,
         {"LineTo(15,15)", "LineTo(129,15)", "LineTo(200,15)"},
         {"LineTo(15,129)", "LineTo(15,200)", "LineTo(15,244)"}},
        {"top right, 430 wide",
         430,
         TopRight,
         "MoveTo(415,15)",
         8,
         7,
         {"LineTo(15,315)", "LineTo(167,315)", "LineTo(262,315)"},
         {"LineTo(15,200)", "LineTo(15,129)", "LineTo(15,85)"}},
    };
    for (const auto& c : cases) {
        GuideRun run(c.w, 330, 1.618034, c.zeroPoint);
        const auto calls = Drawing(run.Calls(Angles));
        const auto ends = Only(calls, {"LineTo"});
        ASSERT_EQ(ends.size(), c.first + c.second) << c.name;
        // Rays carry no labels, so moves and lines alternate and the moves are at the even places.
        for (size_t i = 0; i < calls.size(); i += 2) {
            EXPECT_EQ(calls[i], c.corner) << c.name;
        }
        for (size_t i = 0; i < c.firstEnds.size(); ++i) {
            EXPECT_EQ(ends[i], c.firstEnds[i]) << c.name;
        }
        for (size_t i = 0; i < c.secondEnds.size(); ++i) {
            EXPECT_EQ(ends[c.first + i], c.secondEnds[i]) << c.name;
        }
    }
    GuideRun last(430, 330, 1.618034, TopRight);
    // The seventh ray of the second group ends 300 / 1.618034^7 = 10.3 below the top, at row 25.
    EXPECT_EQ(Only(last.Calls(Angles), {"LineTo"}).back(), "LineTo(15,25)");
}
