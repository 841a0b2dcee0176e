// A hover change repaints only the marks that go and come: painting the old
// and the new mark's part of the window over the old picture must give the
// picture a full repaint gives, for every pair of handles.
#include <gtest/gtest.h>

#include <vector>

#include "frame/frame_status.h"
#include "platform/raster/raster_surface.h"
#include "render/picture.h"
#include "settings/settings_store.h"
#include "settings/value_tables.h"

namespace {

// One picture's size, settings and layout. Painting is const, so two pictures from the same Scene
// can differ only through the hovered handle and the surface's paint limit.
struct Scene {
    int32_t w;
    int32_t h;
    GridSettings settings;
    GuideKindList kinds;
    FrameLayout layout;
    Font rulerFont = RulerFont();
    Font rulerFontVertical = RulerFontVertical();

    // The order matters: the defaults come first because they would overwrite the choices below,
    // the ratio's value is looked up from the index they set, and the layout is computed last from
    // the finished zero point and border setting.
    Scene(int32_t width, int32_t height, int32_t zeroPoint) : w(width), h(height) {
        ApplyDefaults(settings, Rect{0, 0, w, h});
        settings.gridChoice = 10;
        settings.gridStyle = 1;
        settings.zeroPoint = zeroPoint;
        settings.ratioValue = RatioForIndex(settings.ratioIndex, settings);
        for (int32_t k = 0; k < kGuideKindCount; ++k) {
            kinds.push_back(k);
        }
        layout =
            ComputeFrameLayout(w, h, settings.zeroPoint, settings.borderOutside, ChromeSizes{});
    }
    void Paint(RasterSurface& surface, int32_t hover) const {
        const ColorScheme& colors = *FindColorScheme(settings.colorScheme);
        const PaintStyle style{colors.darkColor, colors.lightColor, colors.lineColor, rulerFont,
                               rulerFontVertical};
        PaintPicture(surface, PictureState{settings, kinds, layout, w, h, hover, kTransparentKey,
                                           style, std::nullopt});
    }
    // The reference picture, painted on a new surface with no limit set. The pixels are copied out
    // because the surface ends with this call.
    std::vector<uint32_t> Full(int32_t hover) const {
        RasterSurface surface(w, h);
        Paint(surface, hover);
        return std::vector<uint32_t>(surface.Pixels(), surface.Pixels() + size_t(w) * h);
    }
};

}  // namespace

TEST(HoverRepaint, MarksAloneGiveTheFullPicture) {
    const int32_t handles[] = {HandleNone,     HandleTop,        HandleRight,
                               HandleBottom,   HandleLeft,       HandleTopLeft,
                               HandleTopRight, HandleBottomLeft, HandleBottomRight};
    const struct {
        int32_t w, h, zero;
    } frames[] = {{400, 300, TopLeft}, {131, 130, BottomRight}, {257, 411, TopRight}};
    for (const auto& f : frames) {
        const Scene scene(f.w, f.h, f.zero);
        // Nine handles give 72 ordered pairs for each frame, 216 in all. Both directions count,
        // since a mark that goes and one that comes are different repaints.
        for (const int32_t from : handles) {
            for (const int32_t to : handles) {
                if (from == to) {
                    continue;
                }
                RasterSurface surface(f.w, f.h);
                scene.Paint(surface, from);
                // Both passes paint the new state. Within the old mark's rectangle that restores
                // what lay under the mark, and within the new one it draws the mark. Painting the
                // first pass with the old handle would leave its mark standing. An empty rectangle
                // has nothing to repaint and is skipped.
                for (const int32_t handle : {from, to}) {
                    const Rect mark = HoverMarkRect(scene.layout, f.w, f.h, handle);
                    if (!mark.IsEmpty()) {
                        surface.SetPaintLimit(mark);
                        scene.Paint(surface, to);
                    }
                }
                surface.SetPaintLimit(surface.Bounds());
                const std::vector<uint32_t> partial(surface.Pixels(),
                                                    surface.Pixels() + size_t(f.w) * f.h);
                EXPECT_TRUE(partial == scene.Full(to))
                    << f.w << "x" << f.h << " from handle " << from << " to " << to;
            }
        }
    }
}

TEST(HoverRepaint, PaintLimitKeepsEveryPixelOutside) {
    const Scene scene(300, 200, TopLeft);
    RasterSurface surface(300, 200);
    // A flat colour laid down before the limit is set, so that a pixel painted outside the limit
    // shows up as a change.
    surface.FillRect(surface.Bounds(), Brush{Rgb(9, 9, 9)});
    const Rect limit{40, 50, 90, 70};
    surface.SetPaintLimit(limit);
    scene.Paint(surface, HandleTop);
    const std::vector<uint32_t> full = scene.Full(HandleTop);
    for (int32_t y = 0; y < 200; ++y) {
        for (int32_t x = 0; x < 300; ++x) {
            const uint32_t p = surface.Pixels()[size_t(y) * 300 + x];
            if (limit.Contains(Point{x, y})) {
                ASSERT_EQ(p, full[size_t(y) * 300 + x]) << x << "," << y;
            } else {
                // Pixels() holds raster pixels, not Colorrefs, so the flat colour has to be
                // converted before it is compared.
                ASSERT_EQ(p, RasterSurface::ToPixel(Rgb(9, 9, 9))) << x << "," << y;
            }
        }
    }
}
