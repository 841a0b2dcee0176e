#include <gtest/gtest.h>

#include <algorithm>

#include "platform/headless/recording_surface.h"
#include "support/overlay_fixture.h"

TEST(FrameLayoutTest, Cases) {
    const struct {
        const char* name;
        int32_t w, h, zeroPoint;
        bool outside;
        FrameLayout expected;
    } cases[] = {
        {"smallest window",
         130,
         130,
         0,
         false,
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
    };
    for (const auto& c : cases) {
        const FrameLayout l = ComputeFrameLayout(c.w, c.h, c.zeroPoint, c.outside);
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
    EXPECT_EQ(ComputeFrameLayout(400, 300, 3, false).zeroMarkRect, (Rect{380, 280, 383, 283}));
    EXPECT_EQ(ComputeFrameLayout(400, 300, 1, false).zeroMarkRect, (Rect{380, 17, 383, 20}));
    EXPECT_EQ(ComputeFrameLayout(400, 300, 2, false).zeroMarkRect, (Rect{17, 280, 20, 283}));
}

namespace {

// The overlay started on a window of the frame size given.
struct Started {
    Overlay o;
    CPlenwickDlg* dlg = nullptr;
    Started(int32_t fw, int32_t fh, const GridSettings& s, const GuideKindList& kinds = {}) {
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
        s.customAspect = 570.0 / 428.0;
        Started started(570, 428, s);
        // Derive the grid fields as a paint does, then record the frame painter.
        RecordingSurface rec;
        started.dlg->OnEraseBkgnd(rec);
        rec.Clear();
        started.dlg->PaintFrameAndStatus(rec);
        EXPECT_EQ(TextsOf(rec.Calls()), c.texts) << c.name;
    }
}

TEST(FrameStatus, OutlineMarkAndHoverMark) {
    GridSettings s = DefaultRecord();
    s.borderOutside = false;
    Started started(370, 270, s);
    CPlenwickDlg& dlg = *started.dlg;
    const struct {
        int32_t handle;
        std::vector<std::string> mark;
    } cases[] = {
        {HandleNone, {}},
        {HandleUnset, {}},
        {HandleTopLeft,
         {"BeginPath()", "MoveTo(3,3)", "LineTo(3,13)", "LineTo(13,3)", "EndPath()",
          "StrokeAndFillPath()"}},
        {HandleBottomRight,
         {"BeginPath()", "MoveTo(397,297)", "LineTo(397,287)", "LineTo(387,297)", "EndPath()",
          "StrokeAndFillPath()"}},
        {HandleTop, {"Rectangle(194,0,205,11)"}},
        {HandleLeft, {"Rectangle(0,144,11,155)"}},
    };
    for (const auto& c : cases) {
        dlg.hoverHandle = c.handle;
        RecordingSurface rec;
        dlg.PaintFrameAndStatus(rec);
        const std::vector<std::string> head = {
            "SetBkMode(1)",
            "SetTextColor(rgb(240,0,0))",
            "CreateSolidBrush(rgb(240,0,0))",
            "FrameRect(15,15,385,285,rgb(240,0,0))",
            "FrameRect(17,17,20,20,rgb(240,0,0))",
            "CreateSolidBrush(rgb(255,240,240))",
            "CreatePen(0,1,rgb(80,0,0))",
            "SelectBrush(rgb(255,240,240))",
            "SelectPen(0,1,rgb(80,0,0))",
            "SelectFont(Tahoma,-10,0)",
        };
        std::vector<std::string> expected = head;
        expected.insert(expected.end(), c.mark.begin(), c.mark.end());
        expected.push_back("SetTextAlign(2)");
        ASSERT_GE(rec.Calls().size(), expected.size());
        EXPECT_EQ(
            std::vector<std::string>(rec.Calls().begin(), rec.Calls().begin() + expected.size()),
            expected)
            << c.handle;
    }
}

TEST(PaintPipeline, FixedOrder) {
    GridSettings s = DefaultRecord();
    s.gridChoice = 16;
    Started started(370, 270, s, {12, 99, 0});
    RecordingSurface rec;
    EXPECT_TRUE(started.dlg->OnEraseBkgnd(rec));
    const auto& calls = rec.Calls();
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls[0], "CreateSolidBrush(rgb(1,254,1))");
    EXPECT_EQ(calls[1], "FillRect(0,0,400,300,rgb(1,254,1))");
    EXPECT_EQ(calls[2], "SelectFont(Tahoma,-10,0)");
    EXPECT_EQ(calls[3], "CreatePen(2,1,rgb(240,0,0))") << "the grid comes first";
    const auto outline =
        std::find(calls.begin(), calls.end(), "FrameRect(14,14,386,286,rgb(240,0,0))");
    ASSERT_NE(outline, calls.end());
    const auto lastGridLine = std::find(calls.rbegin(), calls.rend(), "LineTo(385,115)");
    ASSERT_NE(lastGridLine, calls.rend());
    EXPECT_LT(lastGridLine.base(), outline) << "the frame is painted last";
    EXPECT_EQ(calls.back().rfind("TextOut(", 0), 0u);
}

TEST(PaintPipeline, BareWindowIsKeyBesideTheFrame) {
    GridSettings s = DefaultRecord();
    s.gridChoice = 0;
    Started started(370, 270, s);
    const RasterSurface& surface = started.o.host.Surface();
    ASSERT_EQ(surface.Width(), 400);
    // Inside the frame every pixel is the key but the zero-point mark's border.
    const Rect mark = started.dlg->zeroMarkRect;
    EXPECT_EQ(surface.GetPixel(17, 17), Rgb(240, 0, 0));
    EXPECT_EQ(surface.GetPixel(18, 18), Rgb(1, 254, 1));
    for (int32_t y = 15; y < 285; ++y) {
        for (int32_t x = 15; x < 385; ++x) {
            if (mark.Contains(Point{x, y})) {
                continue;
            }
            ASSERT_EQ(surface.GetPixel(x, y), Rgb(1, 254, 1)) << x << "," << y;
        }
    }
    EXPECT_EQ(surface.GetPixel(14, 100), Rgb(240, 0, 0)) << "outline just outside the frame";
    EXPECT_EQ(surface.GetPixel(200, 14), Rgb(240, 0, 0));
    EXPECT_EQ(surface.GetPixel(5, 100), Rgb(1, 254, 1));
}
