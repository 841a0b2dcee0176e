/*
 * Starts an overlay from stored grid settings, has it paint its grid into a recorder, and checks
 * the recorded drawing calls as text. The tests go through GridRun, which stores the settings and
 * guide list before starting the dialog; Calls() then paints into a fresh recorder, so two calls
 * never mix their output. Matching() keeps the calls with one prefix in the order they were made,
 * which lets a test index them.
 */
#include <gtest/gtest.h>

#include "platform/headless/recording_surface.h"
#include "support/overlay_fixture.h"

namespace {

// The size given is the window's, and the frame lies 15 pixels inside it on each side: 430 x 330
// gives a 400 x 300 frame from (15,15) to (415,315).
struct GridRun {
    Overlay o;
    CPlenwickDlg* dlg = nullptr;
    GridRun(int32_t w, int32_t h, int32_t gridChoice, int32_t zeroPoint = TopLeft,
            uint8_t style = 0, GuideKindList kinds = {}) {
        GridSettings s = DefaultRecord();
        s.gridChoice = gridChoice;
        s.zeroPoint = zeroPoint;
        s.gridStyle = style;
        o.Store(o.MainPath(), s, kinds, Rect{100, 100, 100 + w, 100 + h});
        dlg = &o.Start();
    }
    std::vector<std::string> Calls() {
        RecordingSurface rec;
        dlg->PaintGrid(rec);
        return rec.Calls();
    }
};

std::vector<std::string> Matching(const std::vector<std::string>& calls, const char* prefix) {
    std::vector<std::string> out;
    for (const auto& c : calls) {
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test.
        if (c.rfind(prefix, 0) == 0) {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace

TEST(GridTest, LinesAndNumbers) {
    // Choice 4 steps by 25 %: 100 across and 75 down, so lines stand at x = 115, 215, 315 and y =
    // 90, 165, 240, with none on the frame's own edges.
    GridRun run(430, 330, 4);
    const auto calls = run.Calls();
    EXPECT_EQ(calls[0], "CreatePen(2,1,rgb(240,0,0))");
    EXPECT_EQ(Matching(calls, "LineTo"),
              (std::vector<std::string>{"LineTo(115,315)", "LineTo(215,315)", "LineTo(315,315)",
                                        "LineTo(415,90)", "LineTo(415,165)", "LineTo(415,240)"}));
    EXPECT_EQ(Matching(calls, "TextOut"),
              (std::vector<std::string>{"TextOut(115,14,\"100\")", "TextOut(215,14,\"200\")",
                                        "TextOut(315,14,\"300\")", "TextOut(15,90,\"75\")",
                                        "TextOut(15,165,\"150\")", "TextOut(15,240,\"225\")"}));
    EXPECT_EQ(run.dlg->settings.gridStepX, 25);
    EXPECT_FALSE(run.dlg->settings.gridInPixels);
    EXPECT_TRUE(run.dlg->settings.gridShown);
}

TEST(GridTest, NumberRules) {
    // The height stays 330, so 5 % is 15 pixels down in both percent rows and the step across
    // decides: 5 % of 399 is 19.95, cut to 19.
    const struct {
        const char* name;
        int32_t w, choice;
        GuideKindList kinds;
        bool topNumbers;
    } cases[] = {
        {"10 px has no numbers", 430, 10, {}, false},      {"20 px has numbers", 430, 12, {}, true},
        {"5 % of 399 is 19", 429, 1, {}, false},           {"5 % of 400 is 20", 430, 1, {}, true},
        {"a guide suppresses them", 430, 12, {99}, false},
    };
    for (const auto& c : cases) {
        GridRun run(c.w, 330, c.choice, TopLeft, 0, c.kinds);
        EXPECT_EQ(!Matching(run.Calls(), "TextOut(").empty(), c.topNumbers) << c.name;
    }
    GridRun dots(430, 330, 12, TopLeft, 1, {2});
    EXPECT_TRUE(Matching(dots.Calls(), "TextOut(").empty()) << "dot style too";
}

TEST(GridTest, BottomRightCountsFromItsCorner) {
    // Counted from the corner (415,315), the first column is 415 - 100 = 315 and the first row 315
    // - 75 = 240. Index 3 is the first row number, after three column numbers.
    GridRun run(430, 330, 4, BottomRight);
    const auto calls = run.Calls();
    EXPECT_EQ(Matching(calls, "MoveTo")[0], "MoveTo(315,15)");
    EXPECT_EQ(Matching(calls, "TextOut")[0], "TextOut(315,14,\"100\")");
    EXPECT_EQ(Matching(calls, "TextOut")[3], "TextOut(15,240,\"75\")");
}

TEST(GridTest, DotStyle) {
    // A 100 x 100 frame with a step of 50 has dots on the zero point's own edges but not on the
    // far ones: 15 and 65 from the top left, 115 and 65 from the bottom right.
    const struct {
        int32_t zeroPoint;
        std::vector<std::string> dots;
    } cases[] = {
        {TopLeft,
         {"SetPixel(15,15,rgb(240,0,0))", "SetPixel(15,65,rgb(240,0,0))",
          "SetPixel(65,15,rgb(240,0,0))", "SetPixel(65,65,rgb(240,0,0))"}},
        {BottomRight,
         {"SetPixel(115,115,rgb(240,0,0))", "SetPixel(115,65,rgb(240,0,0))",
          "SetPixel(65,115,rgb(240,0,0))", "SetPixel(65,65,rgb(240,0,0))"}},
    };
    for (const auto& c : cases) {
        GridRun run(130, 130, 6, c.zeroPoint, 1);
        const auto calls = run.Calls();
        EXPECT_EQ(Matching(calls, "SetPixel"), c.dots);
        // Numbers count from the zero point, on the 50 % lines either way.
        EXPECT_EQ(Matching(calls, "TextOut"),
                  (std::vector<std::string>{"TextOut(14,65,\"50\")", "TextOut(65,14,\"50\")"}));
    }
}

TEST(GridTest, ChoiceFiveIsThirtyThreePercent) {
    // 33 % of 300 is 99, so the first line stands at 15 + 99 = 114, not at the 115 an exact third
    // would give.
    GridRun run(330, 330, 5);
    run.Calls();
    EXPECT_EQ(run.dlg->settings.gridStepX, 33);
    EXPECT_EQ(Matching(run.Calls(), "LineTo")[0], "LineTo(114,315)");
}
