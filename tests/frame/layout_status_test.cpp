/*
 * Checks the frame's geometry first as plain numbers, then as painted by a running overlay.
 * ComputeFrameLayout is called directly with sizes, while the other tests start a dialog through
 * Started and paint it. A RecordingSurface shows which calls are made and in which order, and a
 * HeadlessSurface shows the pixels that result. TextsOf and Figures cut a recorded list down to
 * the calls a test compares.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/headless/headless_surface.h"
#include "platform/headless/recording_surface.h"
#include "support/overlay_fixture.h"

// The zero point is coded 0 top left, 1 top right, 2 bottom left, 3 bottom right. It moves only
// the small mark; the handles depend on the window's size and the scale alone.
TEST(FrameLayoutTest, Cases) {
    const struct {
        const char* name;
        // These are window sizes, not frame sizes. A handle in the middle of a side starts at half
        // the space left over, rounded down: (130 - 11) / 2 = 59 and (600 - 11) / 2 = 294.
        int32_t w, h, zeroPoint;
        // When set, the outline lies one pixel outside the frame, also at scale 1.5 (22 against
        // 23). The zero mark is still measured from the frame: at scale 1 its far edge is 2 pixels
        // in, 585 - 2 = 583.
        bool outside;
        double scale;
        FrameLayout expected;
    } cases[] = {
        {"smallest window",
         130,
         130,
         0,
         false,
         1.0,
         {{15, 15, 115, 115},
          {15, 15, 115, 115},
          {17, 17, 20, 20},
          {0, 0, 11, 11},
          {119, 0, 130, 11},
          {0, 119, 11, 130},
          {119, 119, 130, 130},
          {59, 0, 70, 11},
          {59, 119, 70, 130},
          {0, 59, 11, 70},
          {119, 59, 130, 70}}},
        {"W = 600, border outside, zero point bottom right",
         600,
         400,
         3,
         true,
         1.0,
         {{15, 15, 585, 385},
          {14, 14, 586, 386},
          {580, 380, 583, 383},
          {0, 0, 11, 11},
          {589, 0, 600, 11},
          {0, 389, 11, 400},
          {589, 389, 600, 400},
          {294, 0, 305, 11},
          {294, 389, 305, 400},
          {0, 194, 11, 205},
          {589, 194, 600, 205}}},
        // Every size rounds to the nearest pixel, halves up: band 22.5 -> 23,
        // handle 16.5 -> 17, zero mark 4.5 -> 5 at 25.5 -> 26 from the corner.
        {"scale 1.5, zero point top right",
         600,
         400,
         1,
         true,
         1.5,
         {{23, 23, 577, 377},
          {22, 22, 578, 378},
          {569, 26, 574, 31},
          {0, 0, 17, 17},
          {583, 0, 600, 17},
          {0, 383, 17, 400},
          {583, 383, 600, 400},
          {291, 0, 308, 17},
          {291, 383, 308, 400},
          {0, 191, 17, 208},
          {583, 191, 600, 208}}},
        {"scale 2, zero point bottom left",
         600,
         400,
         2,
         false,
         2.0,
         {{30, 30, 570, 370},
          {30, 30, 570, 370},
          {34, 360, 40, 366},
          {0, 0, 22, 22},
          {578, 0, 600, 22},
          {0, 378, 22, 400},
          {578, 378, 600, 400},
          {289, 0, 311, 22},
          {289, 378, 311, 400},
          {0, 189, 22, 211},
          {578, 189, 600, 211}}},
    };
    for (const auto& c : cases) {
        const FrameLayout l =
            ComputeFrameLayout(c.w, c.h, c.zeroPoint, c.outside, ChromeAt(c.scale));
        EXPECT_EQ(l.frameRect, c.expected.frameRect) << c.name;
        EXPECT_EQ(l.outlineRect, c.expected.outlineRect) << c.name;
        EXPECT_EQ(l.zeroMarkRect, c.expected.zeroMarkRect) << c.name;
        EXPECT_EQ(l.handleTopLeft, c.expected.handleTopLeft) << c.name;
        EXPECT_EQ(l.handleTopRight, c.expected.handleTopRight) << c.name;
        EXPECT_EQ(l.handleBottomLeft, c.expected.handleBottomLeft) << c.name;
        EXPECT_EQ(l.handleBottomRight, c.expected.handleBottomRight) << c.name;
        EXPECT_EQ(l.handleTop, c.expected.handleTop) << c.name;
        EXPECT_EQ(l.handleBottom, c.expected.handleBottom) << c.name;
        EXPECT_EQ(l.handleLeft, c.expected.handleLeft) << c.name;
        EXPECT_EQ(l.handleRight, c.expected.handleRight) << c.name;
    }
    // Default chrome sizes give the same mark as scale 1: 3 pixels wide, ending 17 from the
    // window's edge, so 400 - 17 = 383 and 300 - 17 = 283.
    EXPECT_EQ(ComputeFrameLayout(400, 300, 3, false, ChromeSizes{}).zeroMarkRect,
              (Rect{380, 280, 383, 283}));
    EXPECT_EQ(ComputeFrameLayout(400, 300, 1, false, ChromeSizes{}).zeroMarkRect,
              (Rect{380, 17, 383, 20}));
    EXPECT_EQ(ComputeFrameLayout(400, 300, 2, false, ChromeSizes{}).zeroMarkRect,
              (Rect{17, 280, 20, 283}));
}

namespace {

// The overlay started on a window of the frame size given.
struct Started {
    Overlay o;
    CPlenwickDlg* dlg = nullptr;
    Started(int32_t fw, int32_t fh, const GridSettings& s, const GuideKindList& kinds = {}) {
        // The 30 added is the 15 pixel band on both sides, so a 370 x 270 frame makes a 400 x 300
        // window. The record has to be stored before Start().
        o.Store(o.MainPath(), s, kinds, Rect{100, 100, 100 + fw + 30, 100 + fh + 30});
        dlg = &o.Start();
    }
};

std::vector<std::string> TextsOf(const std::vector<std::string>& calls) {
    std::vector<std::string> texts;
    for (const auto& c : calls) {
        if (c.rfind("TextOut", 0) == 0) {
            texts.push_back(c);
        }
    }
    return texts;
}

}  // namespace

TEST(FrameStatus, StatusAndGridReadout) {
    const struct {
        const char* name;
        // The status text is two proportions and the frame size, joined by two spaces. With
        // aspectIndex 25 the second is empty, so its two separators meet as four spaces. The grid
        // text shows steps in pixels, cut to whole numbers: 25 % of 570 is 142.5, shown as 142.
        // With gridChoice 0 that text is not drawn.
        int32_t ratioIndex, aspectIndex, gridChoice;
        std::vector<std::string> texts;
    } cases[] = {
        {"free size shows the free proportion",
         1,
         0,
         4,
         {"TextOut(585,445,\"1.618  1.332  570 x 428\")", "TextOut(15,445,\"Grid: 142 x 107 \")"}},
        {"ratio lines choice shows the ratio value",
         1,
         18,
         12,
         {"TextOut(585,445,\"1.618  1.618  570 x 428\")", "TextOut(15,445,\"Grid: 20 x 20 \")"}},
        {"custom choice, grid hidden", 6, 19, 0, {"TextOut(585,445,\"3/2  1.332  570 x 428\")"}},
        {"indexes without text", 0, 25, 0, {"TextOut(585,445,\"1.332    570 x 428\")"}},
    };
    for (const auto& c : cases) {
        GridSettings s = DefaultRecord();
        s.ratioIndex = c.ratioIndex;
        s.aspectIndex = c.aspectIndex;
        s.gridChoice = c.gridChoice;
        // This equals the frame's own proportion, 1.332, so the custom choice shows the same
        // figure as the free one.
        s.customAspect = 570.0 / 428.0;
        Started started(570, 428, s);
        // Derive the grid fields as a paint does, then record the frame painter.
        RecordingSurface rec;
        started.dlg->OnEraseBkgnd(rec);
        // The full paint has already drawn the status line once; without clearing, TextsOf would
        // return its texts twice.
        rec.Clear();
        started.dlg->PaintFrameAndStatus(rec);
        EXPECT_EQ(TextsOf(rec.Calls()), c.texts) << c.name;
    }
}

namespace {

// The calls that put pixels on the surface, without the drawing-state calls.
std::vector<std::string> Figures(const std::vector<std::string>& calls) {
    std::vector<std::string> figures;
    for (const std::string& call : calls) {
        if (call.rfind("Create", 0) != 0 && call.rfind("Select", 0) != 0 &&
            call.rfind("Set", 0) != 0) {
            figures.push_back(call);
        }
    }
    return figures;
}

}  // namespace

TEST(FrameStatus, OutlineMarkAndHoverMark) {
    GridSettings s = DefaultRecord();
    // With the outline on the frame itself, its rectangle is (15,15,385,285) instead of one pixel
    // further out.
    s.borderOutside = false;
    Started started(370, 270, s);
    CPlenwickDlg& dlg = *started.dlg;
    const Colorref fill = Rgb(255, 240, 240);
    const Colorref edge = Rgb(80, 0, 0);
    // The rows share one dialog, so their order counts: the unset handle can only be seen before
    // the first hover tick and must stay first.
    const struct {
        int32_t handle;
        // Where the pointer rests for a hover tick (none: before the first).
        std::optional<Point> pointer;
        std::vector<std::string> mark;
        // A pixel inside the mark (its fill) and one on its edge, if any.
        std::vector<Point> inside, border;
    } cases[] = {
        {HandleUnset, std::nullopt, {}, {}, {}},
        {HandleNone, Point{200, 150}, {}, {}, {}},
        {HandleTopLeft,
         Point{5, 5},
         {"BeginPath()", "MoveTo(3,3)", "LineTo(3,13)", "LineTo(13,3)", "EndPath()",
          "StrokeAndFillPath()"},
         {{5, 5}},
         {{3, 3}, {3, 12}, {12, 3}}},
        {HandleBottomRight,
         Point{395, 295},
         {"BeginPath()", "MoveTo(397,297)", "LineTo(397,287)", "LineTo(387,297)", "EndPath()",
          "StrokeAndFillPath()"},
         {{395, 295}},
         {{397, 297}, {397, 288}}},
        {HandleTop, Point{199, 5}, {"Rectangle(194,0,205,11)"}, {{199, 5}}, {{194, 0}, {204, 10}}},
        {HandleLeft, Point{5, 149}, {"Rectangle(0,144,11,155)"}, {{5, 149}}, {{0, 144}, {10, 154}}},
    };
    for (const auto& c : cases) {
        // A hover tick comes after 100 ms; without a pointer the clock is left alone, so the
        // handle stays unset.
        if (c.pointer) {
            started.o.host.MovePointer(started.o.ToScreen(*c.pointer));
            started.o.host.AdvanceClock(100);
        }
        ASSERT_EQ(dlg.hoverHandle, c.handle);
        RecordingSurface rec;
        dlg.PaintFrameAndStatus(rec);
        std::vector<std::string> expected = {"FrameRect(15,15,385,285,rgb(240,0,0))",
                                             "FrameRect(17,17,20,20,rgb(240,0,0))"};
        expected.insert(expected.end(), c.mark.begin(), c.mark.end());
        const auto figures = Figures(rec.Calls());
        // The checks below read expected.size() figures and the one after them, so there must be
        // at least one more.
        ASSERT_GT(figures.size(), expected.size());
        EXPECT_EQ(std::vector<std::string>(figures.begin(), figures.begin() + expected.size()),
                  expected)
            << c.handle;
        EXPECT_EQ(figures[expected.size()].rfind("TextOut(", 0), 0u) << "then the status line";

        // The mark in the scheme's colours: light inside, dark on its edge.
        HeadlessSurface raster(400, 300);
        dlg.PaintFrameAndStatus(raster);
        for (const Point p : c.inside) {
            EXPECT_EQ(raster.GetPixel(p.x, p.y), fill) << c.handle << " " << p;
        }
        for (const Point p : c.border) {
            EXPECT_EQ(raster.GetPixel(p.x, p.y), edge) << c.handle << " " << p;
        }
        // These two points lie in the top left and top marks, so they would show a mark that was
        // painted with no handle under the pointer.
        if (c.mark.empty()) {
            EXPECT_NE(raster.GetPixel(5, 5), fill);
            EXPECT_NE(raster.GetPixel(199, 5), fill);
        }
    }
}

TEST(PaintPipeline, FixedOrder) {
    GridSettings s = DefaultRecord();
    // Choice 16 steps by 100 pixels here, so the first column stands at 15 + 100 = 115 and a row
    // at the same distance from the top.
    s.gridChoice = 16;
    Started started(370, 270, s, {12, 99, 0});
    RecordingSurface rec;
    EXPECT_TRUE(started.dlg->OnEraseBkgnd(rec));
    const auto figures = Figures(rec.Calls());
    ASSERT_GE(figures.size(), 4u);
    EXPECT_EQ(figures[0], "FillRect(0,0,400,300,rgb(1,254,1))") << "the key fills first";
    EXPECT_EQ(figures[1], "MoveTo(115,15)") << "then the grid's first line";
    // Gives a call's first position, or figures.size() when it was not made. Checking the outline
    // against the size therefore also covers the calls required to come before it.
    const auto at = [&](const std::string& call) {
        return std::find(figures.begin(), figures.end(), call) - figures.begin();
    };
    // Searches from the back for the last such call. The distance from rend() is one more than the
    // forward index, hence the - 1.
    const auto lastGridLine =
        figures.rend() - std::find(figures.rbegin(), figures.rend(), "LineTo(385,115)") - 1;
    // The frame's middle is 15 + 370 / 2 = 200, and its upper third 15 + 270 / 3 = 105. Neither
    // falls on the 100 pixel grid, so these calls tell the guides from the grid.
    const auto crossCentre = at("MoveTo(200,15)");  // Cross Center, listed first
    const auto thirds = at("MoveTo(15,105)");       // 3 x 3 Simple, listed last
    const auto outline = at("FrameRect(14,14,386,286,rgb(240,0,0))");
    ASSERT_LT(outline, static_cast<std::ptrdiff_t>(figures.size()));
    ASSERT_LT(thirds, outline);
    EXPECT_LT(lastGridLine, crossCentre) << "the guides come after the grid";
    EXPECT_LT(crossCentre, thirds) << "the guides in list order";
    EXPECT_LT(thirds, outline) << "the frame is painted last";
    EXPECT_EQ(figures.back().rfind("TextOut(", 0), 0u);
}

TEST(PaintPipeline, BareWindowIsKeyBesideTheFrame) {
    GridSettings s = DefaultRecord();
    // With no grid and no guides, what remains inside the frame is the zero mark.
    s.gridChoice = 0;
    Started started(370, 270, s);
    HeadlessSurface& surface = started.o.host.Surface();
    ASSERT_EQ(surface.Width(), 400);
    // Inside the frame every pixel is the key but the zero-point mark's border.
    const Rect mark{17, 17, 20, 20};  // the zero-point mark, top left
    EXPECT_EQ(surface.GetPixel(17, 17), Rgb(240, 0, 0));
    // The mark is 3 x 3 and only its border is drawn, so its single middle pixel keeps the key
    // colour. The loop skips the whole mark, so this line is what checks it.
    EXPECT_EQ(surface.GetPixel(18, 18), Rgb(1, 254, 1));
    for (int32_t y = 15; y < 285; ++y) {
        for (int32_t x = 15; x < 385; ++x) {
            if (mark.Contains(Point{x, y})) {
                continue;
            }
            // An assertion rather than an expectation stops at the first wrong pixel; the loop
            // covers 99,900 of them.
            ASSERT_EQ(surface.GetPixel(x, y), Rgb(1, 254, 1)) << x << "," << y;
        }
    }
    EXPECT_EQ(surface.GetPixel(14, 100), Rgb(240, 0, 0)) << "outline just outside the frame";
    EXPECT_EQ(surface.GetPixel(200, 14), Rgb(240, 0, 0));
    // Column 5 lies in the band, but the left handle spans rows 144 to 154 only, so row 100 is
    // bare.
    EXPECT_EQ(surface.GetPixel(5, 100), Rgb(1, 254, 1));
}
