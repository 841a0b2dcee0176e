// Picture Beneath on a 3840 x 2160 screen: a plain copy of the screen's
// pixels as the baseline, the finder on them (a photograph of 2400 x 1500
// on a grey canvas, the overlay's own lines read past), and, where the X
// display is that large, the capture of the root window with the finder.
#include <X11/Xlib.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "frame/picture_finder.h"
#include "platform/x11/screen_beneath.h"

namespace {

constexpr int32_t kWidth = 3840;
constexpr int32_t kHeight = 2160;
const Rect kPicture{701, 333, 701 + 2400, 333 + 1500};

std::vector<uint32_t> Screen() {
    std::vector<uint32_t> pixels(static_cast<size_t>(kWidth) * kHeight, 0x808080);
    for (int32_t y = kPicture.top; y < kPicture.bottom; ++y) {
        for (int32_t x = kPicture.left; x < kPicture.right; ++x) {
            uint32_t h =
                static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
            h = (h ^ (h >> 13)) * 1274126177u;
            pixels[static_cast<size_t>(y) * kWidth + x] = (h ^ (h >> 16)) & 0xFFFFFF;
        }
    }
    return pixels;
}

// The overlay over the picture's middle: a 1200 x 800 window whose band
// outline and thirds are painted.
struct Overlay {
    Rect window{1300, 700, 2500, 1500};
    std::vector<uint32_t> pixels;
    uint32_t key = 0x01FE01;
    Overlay() : pixels(static_cast<size_t>(window.Width()) * window.Height(), key) {
        for (int32_t y = 0; y < window.Height(); ++y) {
            for (int32_t x = 0; x < window.Width(); ++x) {
                if (x == 14 || y == 14 || x == window.Width() / 3 || y == window.Height() / 3) {
                    pixels[static_cast<size_t>(y) * window.Width() + x] = 0xF00000;
                }
            }
        }
    }
    LeftOut Own() const {
        return LeftOut{PixelView{pixels.data(), window.Width(), window.Height(), window.Width()},
                       Point{window.left, window.top}, key};
    }
};

void BM_CopyScreen(benchmark::State& state) {
    const std::vector<uint32_t> screen = Screen();
    std::vector<uint32_t> copy(screen.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), screen.data(), screen.size() * 4);
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(screen.size()) * 4);
}
BENCHMARK(BM_CopyScreen)->Unit(benchmark::kMillisecond);

void BM_FindPicture(benchmark::State& state) {
    const std::vector<uint32_t> screen = Screen();
    const Overlay overlay;
    const PixelView view{screen.data(), kWidth, kHeight, kWidth};
    for (auto _ : state) {
        const auto found = FindPicture(view, Point{1900, 1100}, overlay.Own());
        if (!found || *found != kPicture) {
            state.SkipWithError("the picture was not found");
            break;
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_FindPicture)->Unit(benchmark::kMillisecond);

// The root window of $DISPLAY read and searched, where it is 3840 x 2160
// or larger (run on a display that shows the picture for a found one).
void BM_CaptureAndFind(benchmark::State& state) {
    Display* dpy = XOpenDisplay(nullptr);
    if (dpy == nullptr || DisplayWidth(dpy, DefaultScreen(dpy)) < kWidth ||
        DisplayHeight(dpy, DefaultScreen(dpy)) < kHeight) {
        state.SkipWithError("needs an X display of at least 3840 x 2160");
        if (dpy != nullptr) {
            XCloseDisplay(dpy);
        }
        return;
    }
    const Rect area{0, 0, kWidth, kHeight};
    std::vector<uint32_t> pixels;
    for (auto _ : state) {
        if (!ReadRootPixels(dpy, area, pixels)) {
            state.SkipWithError("the root window could not be read");
            break;
        }
        benchmark::DoNotOptimize(
            FindPicture(PixelView{pixels.data(), kWidth, kHeight, kWidth}, Point{1900, 1100}));
    }
    XCloseDisplay(dpy);
}
BENCHMARK(BM_CaptureAndFind)->Unit(benchmark::kMillisecond);

}  // namespace
