// The present step of the Linux overlay beside the repaint of the same
// window: 1920 x 1080, the 10 px grid in dotted lines (style 0) or dots
// (style 1), every guide. Each case is a step as the front end takes it:
// the shapes through WindowShapes, the pixels sent for the rows that
// changed, then a round trip, so the time includes the server's work.
// Needs an X server ($DISPLAY, for example under xvfb-run); the composited
// cases (argument 1) need a compositing manager on it (xcompmgr) to mean
// what they say, and skip where the server has no 32-bit visual. The floor
// case is the server's own part of a composited resize step.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <vector>

#include "frame/frame_status.h"
#include "platform/raster/raster_surface.h"
#include "platform/x11/scratch_window.h"
#include "platform/x11/shape_mask.h"
#include "platform/x11/shared_picture.h"
#include "platform/x11/window_shapes.h"
#include "render/picture.h"
#include "settings/record_look.h"
#include "settings/settings_store.h"

namespace {

const uint32_t kKeyPixel = RasterSurface::ToPixel(kTransparentKey);
constexpr int32_t kWidth = 1920;
constexpr int32_t kHeight = 1080;

// The overlay with the 10 px grid and all eighteen guides, painted as the
// window paints it.
struct Scene {
    int32_t w;
    int32_t h;
    GridSettings settings;
    GuideKindList kinds;
    FrameLayout layout;
    Font rulerFont = RulerFont();
    Font rulerFontVertical = RulerFontVertical();
    RasterSurface surface;

    Scene(int32_t width, int32_t height, int32_t gridStyle)
        : w(width), h(height), surface(width, height) {
        ApplyDefaults(settings, Rect{0, 0, w, h});
        settings.gridChoice = 10;
        settings.gridStyle = static_cast<uint8_t>(gridStyle);
        DeriveRatios(settings);
        for (int32_t k = 0; k < kGuideKindCount; ++k) {
            kinds.push_back(k);
        }
        layout =
            ComputeFrameLayout(w, h, settings.zeroPoint, settings.borderOutside, ChromeSizes{});
    }
    void Paint(int32_t hoverHandle) {
        const ColorScheme colors = ShownColours(settings.colorScheme, std::nullopt);
        const PaintStyle style{colors.darkColor, colors.lightColor, colors.lineColor, rulerFont,
                               rulerFontVertical};
        PaintPicture(surface, PictureState{settings, kinds, layout, w, h, hoverHandle,
                                           kTransparentKey, style, std::nullopt});
    }
    std::vector<uint32_t> Picture(int32_t hoverHandle) {
        Paint(hoverHandle);
        return std::vector<uint32_t>(surface.Pixels(), surface.Pixels() + size_t(w) * h);
    }
};

// A window showing the scene, shaped and sent as the overlay's window is:
// with a compositor its key pixels transparent, and (`staged`) the picture
// on a resize drag's stage.
struct Shown {
    bool composited;
    Point at;
    ScratchWindow window;
    WindowShapes shapes;
    Shown(bool withCompositor, const std::vector<uint32_t>& picture, int32_t w, int32_t h,
          bool staged = false)
        : composited(withCompositor),
          at(staged ? Point{kStageMargin, kStageMargin} : Point{}),
          window(w + 2 * at.x, h + 2 * at.y, withCompositor),
          shapes(window.Display(), kBand) {
        if (!window.Ok()) {
            return;
        }
        shapes.Reset(window.Id(), withCompositor);
        shapes.SetPictureOffset(at.x, at.y);
        shapes.Update(picture.data(), w, h, kKeyPixel, 0, h);
        window.Picture().Reserve(w + 2 * at.x, h + 2 * at.y);
        Put(picture, w, h, Rect{0, 0, w + 2 * at.x, h + 2 * at.y});
        window.Map();
    }
    // Sends `part` (window pixels) of a w x h picture.
    void Put(const std::vector<uint32_t>& picture, int32_t w, int32_t h, const Rect& part) {
        if (composited) {
            window.Picture().PutKeyed(picture.data(), w, h, at, kKeyPixel, part);
        } else {
            window.PutRows(picture.data(), w, part.top, part.Height());
        }
    }
};

void BM_Repaint(benchmark::State& state) {
    Scene scene(kWidth, kHeight, static_cast<int32_t>(state.range(0)));
    for (auto _ : state) {
        scene.Paint(HandleNone);
        benchmark::DoNotOptimize(scene.surface.Pixels());
    }
}

// Arguments: grid style, composited. A hover change: the mark at the top
// handle comes and goes; its rows are painted, shaped and sent.
void BM_PresentHover(benchmark::State& state) {
    Scene scene(kWidth, kHeight, static_cast<int32_t>(state.range(0)));
    const std::vector<uint32_t> pictures[2] = {scene.Picture(HandleNone), scene.Picture(HandleTop)};
    Shown shown(state.range(1) != 0, pictures[0], kWidth, kHeight);
    if (!shown.window.Ok()) {
        state.SkipWithError("no X display or no 32-bit visual");
        return;
    }
    const Rect mark = HoverMarkRect(scene.layout, kWidth, kHeight, HandleTop);
    int next = 1;
    for (auto _ : state) {
        shown.shapes.Update(pictures[next].data(), kWidth, kHeight, kKeyPixel, mark.top,
                            mark.bottom);
        shown.Put(pictures[next], kWidth, kHeight, Rect{0, mark.top, kWidth, mark.bottom});
        shown.window.Sync();
        next = 1 - next;
    }
}

// Arguments: grid style, composited, dragging. A move step: nothing is
// painted or shaped, the server moves the window with the shape it has (the
// exact one at rest, the band's pixels during a drag without a compositor).
void BM_PresentMove(benchmark::State& state) {
    Scene scene(kWidth, kHeight, static_cast<int32_t>(state.range(0)));
    const std::vector<uint32_t> picture = scene.Picture(HandleNone);
    Shown shown(state.range(1) != 0, picture, kWidth, kHeight);
    if (!shown.window.Ok()) {
        state.SkipWithError("no X display or no 32-bit visual");
        return;
    }
    shown.shapes.SetDragging(state.range(2) != 0);
    shown.window.Sync();
    int32_t x = 0;
    for (auto _ : state) {
        x = 1 - x;
        shown.window.Move(x, 0);
        shown.window.Sync();
    }
}

// Arguments: grid style, composited, dragging. A resize step by one pixel
// each way: the whole picture is shaped and sent at its new size. Without a
// compositor the window takes the new size; with one the window is the
// drag's stage and keeps its size, and the frame's old and new place are
// sent.
void BM_PresentResize(benchmark::State& state) {
    const auto style = static_cast<int32_t>(state.range(0));
    Scene big(kWidth, kHeight, style);
    Scene small(kWidth - 1, kHeight - 1, style);
    const std::vector<uint32_t> pictures[2] = {big.Picture(HandleNone), small.Picture(HandleNone)};
    const int32_t widths[2] = {kWidth, kWidth - 1};
    const int32_t heights[2] = {kHeight, kHeight - 1};
    const bool composited = state.range(1) != 0;
    Shown shown(composited, pictures[0], kWidth, kHeight, composited);
    if (!shown.window.Ok()) {
        state.SkipWithError("no X display or no 32-bit visual");
        return;
    }
    shown.shapes.SetDragging(state.range(2) != 0);
    const Rect both = Rect{0, 0, kWidth, kHeight}.Translated(shown.at);
    int next = 1;
    for (auto _ : state) {
        if (!composited) {
            shown.window.Resize(widths[next], heights[next]);
        }
        shown.shapes.Update(pictures[next].data(), widths[next], heights[next], kKeyPixel, 0,
                            heights[next]);
        shown.Put(pictures[next], widths[next], heights[next], both);
        shown.window.Sync();
        next = 1 - next;
    }
}

// The least a composited resize step can cost on this server: the frame's
// pixels, ready in shared memory, put again into the stage as they are
// (nothing painted, converted or shaped), and the round trip. The server
// copies them into the window and the compositor brings them to the screen.
void BM_ServerPutFloor(benchmark::State& state) {
    Scene scene(kWidth, kHeight, 1);
    const std::vector<uint32_t> picture = scene.Picture(HandleNone);
    Shown shown(true, picture, kWidth, kHeight, true);
    if (!shown.window.Ok()) {
        state.SkipWithError("no X display or no 32-bit visual");
        return;
    }
    const Rect frame = Rect{0, 0, kWidth, kHeight}.Translated(shown.at);
    shown.window.Sync();
    for (auto _ : state) {
        shown.window.Picture().Put(frame.left, frame.top, frame.Width(), frame.Height());
        shown.window.Sync();
    }
}

// Arguments: grid style, way. The one exact shape set after a drag, from
// the band's pixels shown during it: 0 as WindowShapes sets it, 1 as a
// bitmap in one ShapeSet, 2 as row runs in banded order, 3 as a bitmap
// while the window is unmapped.
void BM_FullShapeAfterDrag(benchmark::State& state) {
    Scene scene(kWidth, kHeight, static_cast<int32_t>(state.range(0)));
    const std::vector<uint32_t> picture = scene.Picture(HandleNone);
    Shown shown(false, picture, kWidth, kHeight);
    if (!shown.window.Ok()) {
        state.SkipWithError("no X display");
        return;
    }
    const auto mask = BuildShapeMask(picture.data(), kWidth, kHeight, kKeyPixel);
    const auto input =
        InputMask(mask, kWidth, kHeight, kBand, kBand, kWidth - kBand, kHeight - kBand);
    void* dpy = shown.window.Display();
    const unsigned long id = shown.window.Id();
    for (auto _ : state) {
        state.PauseTiming();
        shown.shapes.SetDragging(true);
        shown.window.Sync();
        state.ResumeTiming();
        switch (state.range(1)) {
            case 0:
                shown.shapes.SetDragging(false);
                break;
            case 1:
                ApplyShapeMask(dpy, id, mask, input, kWidth, kHeight);
                break;
            case 2:
                ApplyShapeRuns(dpy, id, mask, kWidth, kHeight);
                break;
            default:
                shown.window.Unmap();
                ApplyShapeMask(dpy, id, mask, input, kWidth, kHeight);
                shown.window.Map();
                break;
        }
        shown.window.Sync();
        state.PauseTiming();
        shown.shapes.SetDragging(false);  // in step with what the window shows
        shown.window.Sync();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_Repaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PresentHover)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PresentMove)
    ->Args({0, 0, 1})
    ->Args({1, 0, 1})
    ->Args({0, 1, 0})
    ->Args({1, 1, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PresentResize)
    ->Args({0, 0, 1})
    ->Args({1, 0, 1})
    ->Args({0, 1, 0})
    ->Args({1, 1, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ServerPutFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullShapeAfterDrag)
    ->ArgsProduct({{0, 1}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
