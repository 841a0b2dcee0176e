#include "platform/x11/shape_mask.h"

#include "platform/present/pixel_mask.h"

#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// One shape of the window (bounding or input) from a 1-bit mask.
void SetShape(Display* dpy, unsigned long window, const std::vector<uint8_t>& bits, int kind,
              int32_t width, int32_t height) {
    const Pixmap bitmap =
        XCreateBitmapFromData(dpy, window, reinterpret_cast<const char*>(bits.data()),
                              static_cast<unsigned>(width), static_cast<unsigned>(height));
    XShapeCombineMask(dpy, window, kind, 0, 0, bitmap, ShapeSet);
    XFreePixmap(dpy, bitmap);
}

// One shape of the window, flushed to the server.
void ApplyOneShape(void* display, unsigned long window, const std::vector<uint8_t>& bits, int kind,
                   int32_t width, int32_t height) {
    auto* dpy = static_cast<Display*>(display);
    if (dpy == nullptr || width <= 0 || height <= 0) {
        return;
    }
    SetShape(dpy, window, bits, kind, width, height);
    XFlush(dpy);
}

}  // namespace

void ApplyShapeMask(void* display, unsigned long window, const std::vector<uint8_t>& mask,
                    const std::vector<uint8_t>& inputMask, int32_t width, int32_t height) {
    auto* dpy = static_cast<Display*>(display);
    if (dpy == nullptr || width <= 0 || height <= 0) {
        return;
    }
    SetShape(dpy, window, mask, ShapeBounding, width, height);
    SetShape(dpy, window, inputMask, ShapeInput, width, height);
    XFlush(dpy);
}

void ApplyBoundingShape(void* display, unsigned long window, const std::vector<uint8_t>& mask,
                        int32_t width, int32_t height) {
    ApplyOneShape(display, window, mask, ShapeBounding, width, height);
}

void ApplyShapeRuns(void* display, unsigned long window, const std::vector<uint8_t>& mask,
                    int32_t width, int32_t height, bool input, int32_t left, int32_t top) {
    auto* dpy = static_cast<Display*>(display);
    if (dpy == nullptr || width <= 0 || height <= 0) {
        return;
    }
    std::vector<XRectangle> runs;
    for (const MaskRun& run : MaskRuns(mask, width, height)) {
        runs.push_back(XRectangle{static_cast<short>(run.x), static_cast<short>(run.y),
                                  static_cast<unsigned short>(run.length), 1});
    }
    // A request holds at most 256 KiB without the big-requests extension:
    // the first part sets the shape, the rest are joined to it.
    const int kind = input ? ShapeInput : ShapeBounding;
    constexpr size_t kPart = 30000;
    for (size_t at = 0; at < runs.size() || at == 0; at += kPart) {
        const size_t count = std::min(kPart, runs.size() - at);
        XShapeCombineRectangles(dpy, window, kind, left, top, runs.data() + at,
                                static_cast<int>(count), at == 0 ? ShapeSet : ShapeUnion, YXBanded);
        if (runs.empty()) {
            break;
        }
    }
    XFlush(dpy);
}

void SyncDisplay(void* display) {
    if (display != nullptr) {
        XSync(static_cast<Display*>(display), False);
    }
}

bool CompositorRunning(void* display) {
    auto* dpy = static_cast<Display*>(display);
    if (dpy == nullptr) {
        return false;
    }
    const std::string name = "_NET_WM_CM_S" + std::to_string(DefaultScreen(dpy));
    return XGetSelectionOwner(dpy, XInternAtom(dpy, name.c_str(), False)) != None;
}

void ApplyInputShape(void* display, unsigned long window, const std::vector<uint8_t>& inputMask,
                     int32_t width, int32_t height, int32_t left, int32_t top) {
    // The band's painted pixels: a few thousand runs, which the server takes
    // as a region at once instead of scanning a bitmap of the whole window.
    ApplyShapeRuns(display, window, inputMask, width, height, true, left, top);
}
