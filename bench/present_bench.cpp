// The present step of the Linux overlay (the 1-bit mask from the buffer and
// the X11 shape update) beside the full repaint of the same window, for a
// 1920 x 1080 overlay with the 10 px dot grid and every guide. The shape
// update needs an X server ($DISPLAY, for example under xvfb-run); without
// one only the mask is measured.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/raster/raster_surface.h"
#include "platform/x11/scratch_window.h"
#include "platform/x11/shape_mask.h"
#include "render/picture.h"
#include "settings/settings_store.h"
#include "settings/value_tables.h"

namespace {

const uint32_t kKeyPixel = RasterSurface::ToPixel(kTransparentKey);

// The overlay at 1920 x 1080 with the dot grid and all eighteen guides,
// painted as the window paints it, with or without a hover mark.
struct Scene {
    static constexpr int32_t kWidth = 1920;
    static constexpr int32_t kHeight = 1080;
    GridSettings settings;
    GuideKindList kinds;
    FrameLayout layout = ComputeFrameLayout(kWidth, kHeight, 0, false);
    Font rulerFont = RulerFont();
    Font rulerFontVertical = RulerFontVertical();
    RasterSurface surface{kWidth, kHeight};

    Scene() {
        ApplyDefaults(settings, Rect{0, 0, kWidth, kHeight});
        settings.gridChoice = 10;
        settings.gridStyle = 1;
        settings.ratioValue = RatioForIndex(settings.ratioIndex, settings);
        for (int32_t k = 0; k < kGuideKindCount; ++k) {
            kinds.push_back(k);
        }
        layout = ComputeFrameLayout(kWidth, kHeight, settings.zeroPoint, settings.borderOutside);
        Paint(HandleNone);
    }
    void Paint(int32_t hoverHandle) {
        const ColorScheme& colors = *FindColorScheme(settings.colorScheme);
        const PaintStyle style{colors.darkColor, colors.lightColor, colors.lineColor, rulerFont,
                               rulerFontVertical};
        PaintPicture(surface, PictureState{settings, kinds, layout, kWidth, kHeight, hoverHandle,
                                           kTransparentKey, style});
    }
};

Scene& SharedScene() {
    static Scene scene;
    return scene;
}

void BM_FullRepaint(benchmark::State& state) {
    Scene& scene = SharedScene();
    for (auto _ : state) {
        scene.Paint(HandleNone);
        benchmark::DoNotOptimize(scene.surface.Pixels());
    }
}

void BM_PresentMask(benchmark::State& state) {
    const RasterSurface& s = SharedScene().surface;
    for (auto _ : state) {
        auto mask = BuildShapeMask(s.Pixels(), s.Width(), s.Height(), kKeyPixel);
        benchmark::DoNotOptimize(mask.data());
    }
}

// A hover repaint: the mark at the top handle comes and goes, the rest of
// the picture stays; the window is mapped and shaped as on screen.
void BM_PresentMaskAndShape(benchmark::State& state) {
    Scene& scene = SharedScene();
    const int32_t w = scene.surface.Width();
    const int32_t h = scene.surface.Height();
    std::vector<uint32_t> pictures[2];
    for (int i = 0; i < 2; ++i) {
        scene.Paint(i == 0 ? HandleNone : HandleTop);
        const uint32_t* p = scene.surface.Pixels();
        pictures[i].assign(p, p + static_cast<size_t>(w) * h);
    }
    ScratchWindow window(w, h);
    if (!window.Ok()) {
        state.SkipWithError("no X display");
        return;
    }
    const auto first = BuildShapeMask(pictures[0].data(), w, h, kKeyPixel);
    ApplyShapeMask(window.Display(), window.Id(), first,
                   InputMask(first, w, h, kBand, kBand, w - kBand, h - kBand), w, h);
    window.Map();
    int next = 1;
    for (auto _ : state) {
        const auto mask = BuildShapeMask(pictures[next].data(), w, h, kKeyPixel);
        ApplyShapeMask(window.Display(), window.Id(), mask,
                       InputMask(mask, w, h, kBand, kBand, w - kBand, h - kBand), w, h);
        window.Sync();  // the server has applied the shape
        next = 1 - next;
    }
}

}  // namespace

BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PresentMask)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PresentMaskAndShape)->Unit(benchmark::kMillisecond);
