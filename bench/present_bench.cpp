// The present step of the Linux overlay (the 1-bit mask from the buffer and
// the X11 shape update) beside the full repaint of the same window, for a
// 1920 x 1080 overlay with the 10 px dot grid and every guide. The shape
// update needs an X server ($DISPLAY, for example under xvfb-run); without
// one only the mask is measured.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "app/plenwick_dlg.h"
#include "platform/headless/headless_host.h"
#include "platform/x11/scratch_window.h"
#include "platform/x11/shape_mask.h"
#include "settings/settings_store.h"
#include "settings/value_tables.h"

namespace {

const uint32_t kKeyPixel = RasterSurface::ToPixel(kTransparentKey);

// The overlay at 1920 x 1080 with the dot grid and all eighteen guides.
struct Scene {
    HeadlessHost host;
    std::unique_ptr<CPlenwickDlg> dlg;
    std::string folder;

    Scene() {
        char pattern[] = "/tmp/plenwick-bench-XXXXXX";
        folder = mkdtemp(pattern);
        host.SetAppDataFolder(folder);
        host.SetDesktopRect(Rect{0, 0, 1921, 1081});
        GridSettings s;
        ApplyDefaults(s, Rect{0, 0, 1920, 1080});
        s.gridChoice = 10;
        s.gridStyle = 1;
        GuideKindList kinds;
        for (int32_t k = 0; k < kGuideKindCount; ++k) {
            kinds.push_back(k);
        }
        CreateSettingsFolder(folder);
        SaveSettings(*AppDataPath(folder, kMainSettingsFile), s, kinds, Rect{0, 0, 1920, 1080});
        dlg = std::make_unique<CPlenwickDlg>(host);
        host.RunModal(*dlg);
    }
    ~Scene() { std::system(("rm -rf '" + folder + "'").c_str()); }
};

Scene& SharedScene() {
    static Scene scene;
    return scene;
}

void BM_FullRepaint(benchmark::State& state) {
    Scene& scene = SharedScene();
    for (auto _ : state) {
        scene.host.RedrawWindow();
        benchmark::DoNotOptimize(scene.host.Surface().Pixels());
    }
}

void BM_PresentMask(benchmark::State& state) {
    const RasterSurface& s = SharedScene().host.Surface();
    for (auto _ : state) {
        auto mask = BuildShapeMask(s.Pixels(), s.Width(), s.Height(), kKeyPixel);
        benchmark::DoNotOptimize(mask.data());
    }
}

// A hover repaint: the mark at the top handle comes and goes, the rest of
// the picture stays; the window is mapped and shaped as on screen.
void BM_PresentMaskAndShape(benchmark::State& state) {
    Scene& scene = SharedScene();
    const int32_t w = scene.host.Surface().Width();
    const int32_t h = scene.host.Surface().Height();
    std::vector<uint32_t> pictures[2];
    for (int i = 0; i < 2; ++i) {
        scene.dlg->hoverHandle = i == 0 ? HandleNone : HandleTop;
        scene.host.RedrawWindow();
        const uint32_t* p = scene.host.Surface().Pixels();
        pictures[i].assign(p, p + static_cast<size_t>(w) * h);
    }
    ScratchWindow window(w, h);
    if (!window.Ok()) {
        state.SkipWithError("no X display");
        return;
    }
    ApplyShapeMask(window.Display(), window.Id(),
                   BuildShapeMask(pictures[0].data(), w, h, kKeyPixel), w, h);
    window.Map();
    int next = 1;
    for (auto _ : state) {
        const auto mask = BuildShapeMask(pictures[next].data(), w, h, kKeyPixel);
        ApplyShapeMask(window.Display(), window.Id(), mask, w, h);
        window.Sync();  // the server has applied the shape
        next = 1 - next;
    }
}

}  // namespace

BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PresentMask)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PresentMaskAndShape)->Unit(benchmark::kMillisecond);
