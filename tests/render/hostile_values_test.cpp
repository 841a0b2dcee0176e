/*
 * Feeds the painting code values that no menu offers and checks that each paint ends after a
 * bounded number of figures. The first test calls PaintPicture directly with extreme ratios, the
 * other two store a record, start the overlay and paint what it loaded. Most checks only count
 * drawing calls, while the last one also compares the finished pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/headless/recording_surface.h"
#include "render/picture.h"
#include "support/overlay_fixture.h"

namespace {

// Counts calls without keeping them.
class CountingSurface : public RecordingSurface {
  public:
    // Nothing sets this back to zero, so each paint that is measured needs a surface of its own.
    // The overrides below do not call the base class, so these figures are missing from Calls().
    size_t count = 0;
    void LineTo(int32_t, int32_t) override { ++count; }
    void MoveTo(int32_t, int32_t) override { ++count; }
    void SetPixel(int32_t, int32_t, Colorref) override { ++count; }
    void Ellipse(int32_t, int32_t, int32_t, int32_t) override { ++count; }
    void Rectangle(int32_t, int32_t, int32_t, int32_t) override { ++count; }
    void TextOut(int32_t, int32_t, std::string_view) override { ++count; }
};

}  // namespace

// Every guide kind, every grid style and odd zero points under ratio values
// no menu offers: each paint ends with a bounded number of figures, and the
// raster draws them.
TEST(HostileValues, EveryPaintIsBounded) {
    // 1 and -1 never change a size, 0 cannot be divided by, and -1 also makes 1 + ratio zero. NaN
    // fails every ordered comparison, so a loop that waits for a size to fall below a limit would
    // not end on it.
    const double ratios[] = {1.0,
                             0.0,
                             -0.5,
                             -2.0,
                             -1.0,
                             1e300,
                             -1e300,
                             std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::denorm_min()};
    GuideKindList everyKind;
    // The range starts below zero, so values that name no guide are painted along with the real
    // ones.
    for (int32_t k = -2; k < 20; ++k) {
        everyKind.push_back(k);
    }
    const Font rulerFont = RulerFont();
    const Font rulerFontVertical = RulerFontVertical();
    const PaintStyle style{Rgb(50, 50, 50), Rgb(240, 240, 240), Rgb(80, 80, 80), rulerFont,
                           rulerFontVertical};
    const int32_t w = 1910;
    const int32_t h = 1070;
    HeadlessSurface raster(w, h);
    for (const int32_t zeroPoint : {0, 3, -1, 7, 2147483647}) {
        for (const bool multiply : {true, false}) {
            GridSettings s = DefaultRecord();
            s.zeroPoint = zeroPoint;
            s.ratioMultiply = multiply;
            s.gridChoice = 1000;
            s.gridStyle = 1;
            const FrameLayout layout =
                ComputeFrameLayout(w, h, zeroPoint, s.borderOutside, ChromeSizes{});
            for (const double x : ratios) {
                s.ratioValue = x;
                const PictureState state{s,           everyKind,       layout, w,           h,
                                         HandleUnset, kTransparentKey, style,  std::nullopt};
                CountingSurface counter;
                PaintPicture(counter, state);
                // The window has 1910 x 1070 = 2043700 pixels, so a paint that set each of them
                // singly would go far over this limit.
                EXPECT_LT(counter.count, 100000u) << x << " " << zeroPoint;
                PaintPicture(raster, state);  // the raster takes the same figures
            }
        }
    }
}

TEST(HostileValues, TinyAndEmptyFramesPaint) {
    // A 15-pixel border on both sides takes 30 pixels, so as stored the first two sizes have no
    // room for a frame and the last has room for a single pixel.
    for (const Rect window : {Rect{0, 0, 1, 1}, Rect{0, 0, 20, 20}, Rect{0, 0, 31, 31}}) {
        Overlay o;
        GridSettings s = DefaultRecord();
        for (int32_t choice : {1, 6, 10, 16}) {
            s.gridChoice = choice;
            // The record has to be written before Start, which loads it; the same overlay is
            // started again for each choice.
            o.Store(o.MainPath(), s, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17},
                    window);
            CPlenwickDlg& dlg = o.Start();
            CountingSurface counter;
            dlg.OnEraseBkgnd(counter);
            EXPECT_LT(counter.count, 100000u);
        }
    }
}

TEST(HostileValues, LongStoredGuideListPaintsEachKindOnce) {
    Overlay o;
    GuideKindList kinds;
    // Every kind many times, and unknown values: about 53 KB of text, near
    // the longest a file may hold.
    for (int32_t i = 0; i < 16000; ++i) {
        // This gives the values -11 to 28 in turn, each of them 400 times.
        kinds.push_back(i % 40 - 11);
    }
    o.Store(o.MainPath(), DefaultRecord(), kinds, Rect{100, 100, 530, 430});
    CPlenwickDlg& dlg = o.Start();
    EXPECT_EQ(dlg.guideKinds.size(), 16000u) << "the list is kept whole";

    RecordingSurface rec;
    dlg.OnEraseBkgnd(rec);
    size_t guidePens = 0;
    for (const auto& call : rec.Calls()) {
        // Each guide that gets painted creates one pen in the default red, so counting these pens
        // counts the guides.
        guidePens += call == "CreatePen(0,1,rgb(240,0,0))" ? 1 : 0;
    }
    // Repeats are dropped at painting time, not on loading. All the unknown values together count
    // as one, hence the 1 added.
    EXPECT_EQ(guidePens, static_cast<size_t>(kAllGuideKindCount) + 1)
        << "every known kind and one unknown value";

    // The picture is the one of each kind painted once.
    Overlay once;
    GuideKindList distinct;
    // The first 40 steps meet every value in the order in which the long list first shows it, so
    // overlapping guides cover each other in the same way in both pictures.
    for (int32_t i = 0; i < 40; ++i) {
        const int32_t kind = i % 40 - 11;
        if (std::find(distinct.begin(), distinct.end(), kind) == distinct.end()) {
            distinct.push_back(kind);
        }
    }
    once.Store(once.MainPath(), DefaultRecord(), distinct, Rect{100, 100, 530, 430});
    once.Start();
    HeadlessSurface& a = o.host.Surface();
    HeadlessSurface& b = once.host.Surface();
    ASSERT_EQ(a.Width(), b.Width());
    EXPECT_TRUE(std::equal(a.Pixels(), a.Pixels() + a.Width() * a.Height(), b.Pixels()));
}
