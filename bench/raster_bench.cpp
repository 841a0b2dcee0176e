// The software raster on a full window: a plain fill of the buffer as the
// baseline, a scene of fill, 200 long lines, 30 ellipses and 100 labels, and
// the overlay's own repaint (all guides, the 10 px grid in dotted lines or
// dots) into a surface that is reused as the Linux host reuses its own.
#include <benchmark/benchmark.h>

#include "common/number_text.h"
#include "platform/raster/raster_surface.h"
#include "render/picture.h"
#include "settings/settings_store.h"
#include "settings/value_tables.h"

namespace {

void DrawScene(RasterSurface& s) {
    const int32_t w = s.Width();
    const int32_t h = s.Height();
    s.FillRect(s.Bounds(), Brush{Rgb(1, 254, 1)});
    s.SelectObject(Pen{kPsSolid, 1, Rgb(240, 0, 0)});
    for (int32_t i = 0; i < 200; ++i) {
        // Horizontal, vertical and slanted lines across the whole window.
        switch (i % 3) {
            case 0:
                s.MoveTo(15, 15 + i * (h - 30) / 200);
                s.LineTo(w - 15, 15 + i * (h - 30) / 200);
                break;
            case 1:
                s.MoveTo(15 + i * (w - 30) / 200, 15);
                s.LineTo(15 + i * (w - 30) / 200, h - 15);
                break;
            default:
                s.MoveTo(15, 15 + i * (h - 30) / 200);
                s.LineTo(w - 15, h - 15 - i * (h - 30) / 200);
                break;
        }
    }
    s.SelectObject(Brush{Rgb(255, 240, 240)});
    for (int32_t i = 0; i < 30; ++i) {
        const int32_t inset = 15 + i * (h / 2 - 20) / 30;
        s.BeginPath();
        s.Ellipse(inset, inset, w - inset, h - inset);
        s.EndPath();
        s.StrokePath();
    }
    s.SetBkMode(kTransparent);
    s.SetTextColor(Rgb(240, 0, 0));
    s.SetTextAlign(kTaBottom | kTaCenter);
    s.SelectObject(Font{-10, 0, "Tahoma"});
    for (int32_t i = 0; i < 50; ++i) {
        s.TextOut(15 + i * (w - 30) / 50, 14, NumberText(i * 10));
    }
    s.SelectObject(Font{-10, 900, "Tahoma"});
    for (int32_t i = 0; i < 50; ++i) {
        s.TextOut(14, 15 + i * (h - 30) / 50, NumberText(i * 10));
    }
}

void BM_PlainFill(benchmark::State& state) {
    RasterSurface surface(static_cast<int32_t>(state.range(0)),
                          static_cast<int32_t>(state.range(1)));
    for (auto _ : state) {
        surface.FillRect(surface.Bounds(), Brush{Rgb(1, 254, 1)});
        benchmark::DoNotOptimize(surface.Pixels());
    }
}

void BM_FullScene(benchmark::State& state) {
    RasterSurface surface(static_cast<int32_t>(state.range(0)),
                          static_cast<int32_t>(state.range(1)));
    for (auto _ : state) {
        DrawScene(surface);
        benchmark::DoNotOptimize(surface.Pixels());
    }
}

// Arguments: width, height, grid style (0 dotted lines, 1 dots).
void BM_OverlayRepaint(benchmark::State& state) {
    const auto w = static_cast<int32_t>(state.range(0));
    const auto h = static_cast<int32_t>(state.range(1));
    GridSettings s;
    ApplyDefaults(s, Rect{0, 0, w, h});
    s.gridChoice = 10;
    s.gridStyle = static_cast<uint8_t>(state.range(2));
    GuideKindList kinds;
    for (int32_t k = 0; k < kGuideKindCount; ++k) {
        kinds.push_back(k);
    }
    RasterSurface surface(w, h);
    for (auto _ : state) {
        PaintStoredRecord(surface, s, kinds, ExtensionSettings{}, w, h);
        benchmark::DoNotOptimize(surface.Pixels());
    }
}

}  // namespace

BENCHMARK(BM_OverlayRepaint)
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->Args({3840, 2160, 0})
    ->Args({3840, 2160, 1})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainFill)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullScene)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);
