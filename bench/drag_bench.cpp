// Drag steps per second end to end: the real overlay (1920 x 1080, the
// 10 px grid in dotted lines or dots, every guide) on the X display in
// $DISPLAY, dragged by XTEST pointer motion one pixel a step; each step ends
// when the server shows the window at its new place or size (with a
// compositor, a resize step ends when the window's pixels show the frame's
// corner at its new place: the window may be larger than the frame). Run it once
// without and once with a compositing manager on the display; it needs a
// screen larger than the window (Xvfb -screen 0 2560x1440x24).
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <benchmark/benchmark.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "frame/frame_layout.h"
#include "platform/x11/shape_mask.h"
#include "settings/settings_store.h"
#include "settings/value_tables.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int32_t kWidth = 1920;
constexpr int32_t kHeight = 1080;
constexpr int32_t kLeft = 100;
constexpr int32_t kTop = 100;

struct Geometry {
    int x = 0, y = 0, w = 0, h = 0;
};

// The overlay, started with its own settings folder and ended at the end.
class Overlay {
  public:
    explicit Overlay(int32_t gridStyle) {
        char folder[] = "/tmp/plenwick-drag-XXXXXX";
        if (mkdtemp(folder) == nullptr) {
            return;
        }
        home_ = folder;
        const std::string settings = home_ + "/.config/Plenwick";
        std::filesystem::create_directories(settings);
        GridSettings s;
        ApplyDefaults(s, Rect{0, 0, 2560, 1440});
        s.gridChoice = 10;
        s.gridStyle = static_cast<uint8_t>(gridStyle);
        s.onTop = true;
        GuideKindList kinds;
        for (int32_t k = 0; k < kGuideKindCount; ++k) {
            kinds.push_back(k);
        }
        if (!SaveSettings(settings + "/gridData.pwk", s, kinds,
                          Rect{kLeft, kTop, kLeft + kWidth, kTop + kHeight})) {
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            setenv("HOME", home_.c_str(), 1);
            setenv("XDG_CONFIG_HOME", (home_ + "/.config").c_str(), 1);
            execl(PLENWICK_BINARY, PLENWICK_BINARY, static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~Overlay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        if (!home_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(home_, ignored);
        }
    }
    bool Started() const { return pid_ > 0; }

  private:
    std::string home_;
    pid_t pid_ = -1;
};

Window FindOverlay(Display* dpy) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &children, &count) == 0) {
        return 0;
    }
    for (unsigned i = 0; i < count && found == 0; ++i) {
        XWindowAttributes a;
        char* name = nullptr;
        if (XGetWindowAttributes(dpy, children[i], &a) != 0 && a.map_state == IsViewable &&
            XFetchName(dpy, children[i], &name) != 0 && name != nullptr) {
            if (std::string(name) == "Plenwick" && a.width == kWidth) {
                found = children[i];
            }
        }
        if (name != nullptr) {
            XFree(name);
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

Geometry GeometryOf(Display* dpy, Window window) {
    XWindowAttributes a;
    Geometry g;
    Window child = 0;
    if (XGetWindowAttributes(dpy, window, &a) != 0) {
        XTranslateCoordinates(dpy, window, DefaultRootWindow(dpy), 0, 0, &g.x, &g.y, &child);
        g.w = a.width;
        g.h = a.height;
    }
    return g;
}

// Whether the 32-bit window shows the frame of `want` at its bottom right:
// the frame line's corner pixel opaque, the pixels right of and below it
// transparent.
bool ShowsFrameCorner(Display* dpy, Window window, const Geometry& want) {
    const Geometry g = GeometryOf(dpy, window);
    const int x = want.x + want.w - kBand - g.x;
    const int y = want.y + want.h - kBand - g.y;
    if (x < 0 || y < 0 || x + 2 > g.w || y + 2 > g.h) {
        return false;
    }
    XImage* image = XGetImage(dpy, window, x, y, 2, 2, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return false;
    }
    const bool corner = (XGetPixel(image, 0, 0) >> 24) != 0 &&
                        (XGetPixel(image, 1, 0) >> 24) == 0 && (XGetPixel(image, 0, 1) >> 24) == 0;
    XDestroyImage(image);
    return corner;
}

template <typename Done>
bool WaitFor(Done&& done, double seconds) {
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (Clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

// Arguments: grid style, gesture (0 move by the top handle, 1 resize by the
// bottom right corner).
void BM_DragSteps(benchmark::State& state) {
    Display* dpy = XOpenDisplay(nullptr);
    if (dpy == nullptr) {
        state.SkipWithError("no X display");
        return;
    }
    const bool resize = state.range(1) != 0;
    const bool composited = CompositorRunning(dpy);
    {
        Overlay overlay(static_cast<int32_t>(state.range(0)));
        Window window = 0;
        if (!overlay.Started() || !WaitFor([&] { return (window = FindOverlay(dpy)) != 0; }, 20)) {
            state.SkipWithError("the overlay did not show");
        } else {
            std::this_thread::sleep_for(std::chrono::seconds(1));  // its first picture
            const Geometry start = GeometryOf(dpy, window);
            // The top handle's centre, or the bottom right corner handle.
            int px = start.x + (resize ? start.w - 5 : start.w / 2);
            int py = start.y + (resize ? start.h - 5 : 5);
            XTestFakeMotionEvent(dpy, -1, px, py, CurrentTime);
            XSync(dpy, False);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
            XSync(dpy, False);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            int step = 0;
            bool shown = true;
            for (auto _ : state) {
                // Back and forth by one pixel, so the window stays in place.
                const int d = (step++ % 2 == 0) ? 1 : -1;
                px += d;
                py += resize ? d : 0;
                XTestFakeMotionEvent(dpy, -1, px, py, CurrentTime);
                XSync(dpy, False);
                const Geometry want{start.x + (resize ? 0 : (step % 2)), start.y,
                                    start.w + (resize ? (step % 2) : 0),
                                    start.h + (resize ? (step % 2) : 0)};
                shown = WaitFor(
                    [&] {
                        if (resize && composited) {
                            return ShowsFrameCorner(dpy, window, want);
                        }
                        const Geometry g = GeometryOf(dpy, window);
                        return g.x == want.x && g.y == want.y && g.w == want.w && g.h == want.h;
                    },
                    30);
                if (!shown) {
                    break;
                }
            }
            XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
            XSync(dpy, False);
            if (!shown) {
                state.SkipWithError("a step did not show within 30 s");
            }
            state.SetItemsProcessed(state.iterations());
        }
    }
    XCloseDisplay(dpy);
}

}  // namespace

BENCHMARK(BM_DragSteps)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(200);
