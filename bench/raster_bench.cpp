// The software raster on a full window: a plain fill of the buffer as the
// baseline, and a scene of fill, 200 long lines, 30 ellipses and 100 labels.
#include <benchmark/benchmark.h>

#include "common/number_text.h"
#include "platform/raster/raster_surface.h"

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

}  // namespace

BENCHMARK(BM_PlainFill)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullScene)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);
