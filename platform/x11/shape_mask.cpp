#include "platform/x11/shape_mask.h"

#include "platform/x11/window_manager.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

#include <algorithm>
#include <cstring>
#include <string>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

void SetBit(uint8_t* out, int32_t x) {
    out[x >> 3] |= static_cast<uint8_t>(1u << (x & 7));
}

bool Painted(uint32_t pixel, uint32_t keyPixel) {
    return ((pixel ^ keyPixel) & 0x00FFFFFFu) != 0;  // the key ignores the alpha byte
}

void BuildMaskRow(const uint32_t* row, uint8_t* out, int32_t width, uint32_t keyPixel) {
    int32_t x = 0;
#if defined(__SSE2__)
    // Four pixels a compare, eight a byte.
    const __m128i colour = _mm_set1_epi32(0x00FFFFFF);
    const __m128i key = _mm_set1_epi32(static_cast<int>(keyPixel & 0x00FFFFFFu));
    for (; x + 8 <= width; x += 8) {
        const __m128i a =
            _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x)), colour);
        const __m128i b =
            _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x + 4)), colour);
        const int keyA = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(a, key)));
        const int keyB = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(b, key)));
        out[x >> 3] = static_cast<uint8_t>(~(keyA | (keyB << 4)));
    }
#endif
    // Eight pixels per byte.
    for (; x + 8 <= width; x += 8) {
        uint8_t bits = 0;
        for (int b = 0; b < 8; ++b) {
            bits |= static_cast<uint8_t>(Painted(row[x + b], keyPixel)) << b;
        }
        out[x >> 3] = bits;
    }
    for (; x < width; ++x) {
        if (Painted(row[x], keyPixel)) {
            SetBit(out, x);
        }
    }
}

}  // namespace

std::vector<uint8_t> BuildShapeMask(const uint32_t* pixels, int32_t width, int32_t height,
                                    uint32_t keyPixel) {
    const size_t stride = (static_cast<size_t>(width) + 7) / 8;
    std::vector<uint8_t> mask(stride * static_cast<size_t>(height), 0);
    for (int32_t y = 0; y < height; ++y) {
        BuildMaskRow(pixels + static_cast<size_t>(y) * width,
                     mask.data() + static_cast<size_t>(y) * stride, width, keyPixel);
    }
    return mask;
}

std::vector<uint8_t> BandInputMask(const uint32_t* pixels, int32_t width, int32_t height,
                                   uint32_t keyPixel, int32_t innerLeft, int32_t innerTop,
                                   int32_t innerRight, int32_t innerBottom) {
    const size_t stride = (static_cast<size_t>(width) + 7) / 8;
    std::vector<uint8_t> mask(stride * static_cast<size_t>(height), 0);
    const int32_t left = std::max(innerLeft, 0);
    const int32_t right = std::min(innerRight, width);
    for (int32_t y = 0; y < height; ++y) {
        const uint32_t* row = pixels + static_cast<size_t>(y) * width;
        uint8_t* out = mask.data() + static_cast<size_t>(y) * stride;
        if (y < innerTop || y >= innerBottom || left >= right) {
            BuildMaskRow(row, out, width, keyPixel);
            continue;
        }
        for (int32_t x = 0; x < left; ++x) {
            if (Painted(row[x], keyPixel)) {
                SetBit(out, x);
            }
        }
        for (int32_t x = right; x < width; ++x) {
            if (Painted(row[x], keyPixel)) {
                SetBit(out, x);
            }
        }
    }
    return mask;
}

std::vector<uint8_t> InputMask(std::vector<uint8_t> mask, int32_t width, int32_t height,
                               int32_t innerLeft, int32_t innerTop, int32_t innerRight,
                               int32_t innerBottom) {
    const size_t stride = (static_cast<size_t>(width) + 7) / 8;
    const int32_t left = std::max(innerLeft, 0);
    const int32_t right = std::min(innerRight, width);
    if (left >= right) {
        return mask;
    }
    // Whole bytes in the middle, single bits at the two ends.
    const int32_t firstByte = (left + 7) / 8;
    const int32_t lastByte = right / 8;  // exclusive
    for (int32_t y = std::max(innerTop, 0); y < std::min(innerBottom, height); ++y) {
        uint8_t* row = mask.data() + static_cast<size_t>(y) * stride;
        if (firstByte >= lastByte) {
            for (int32_t x = left; x < right; ++x) {
                row[x >> 3] &= static_cast<uint8_t>(~(1u << (x & 7)));
            }
            continue;
        }
        for (int32_t x = left; x < firstByte * 8; ++x) {
            row[x >> 3] &= static_cast<uint8_t>(~(1u << (x & 7)));
        }
        std::memset(row + firstByte, 0, static_cast<size_t>(lastByte - firstByte));
        for (int32_t x = lastByte * 8; x < right; ++x) {
            row[x >> 3] &= static_cast<uint8_t>(~(1u << (x & 7)));
        }
    }
    return mask;
}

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
    const size_t stride = (static_cast<size_t>(width) + 7) / 8;
    std::vector<XRectangle> runs;
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* row = mask.data() + static_cast<size_t>(y) * stride;
        int32_t x = 0;
        while (x < width) {
            // Eight empty bytes at a time, then one, then single bits.
            if ((x & 63) == 0 && static_cast<size_t>(x / 8) + 8 <= stride) {
                uint64_t word = 0;
                std::memcpy(&word, row + x / 8, sizeof word);
                if (word == 0) {
                    x += 64;
                    continue;
                }
            }
            if ((x & 7) == 0 && row[x >> 3] == 0) {
                x += 8;
                continue;
            }
            if ((row[x >> 3] >> (x & 7) & 1) == 0) {
                ++x;
                continue;
            }
            const int32_t start = x;
            while (x < width && (row[x >> 3] >> (x & 7) & 1) != 0) {
                ++x;
            }
            runs.push_back(XRectangle{static_cast<short>(start), static_cast<short>(y),
                                      static_cast<unsigned short>(x - start), 1});
        }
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

void SetStayAbove(void* display, unsigned long window, bool above) {
    auto* dpy = static_cast<Display*>(display);
    if (dpy == nullptr) {
        return;
    }
    // _NET_WM_STATE_ADD or _REMOVE of ABOVE, from a normal application.
    AskWindowManager(
        dpy, window, "_NET_WM_STATE",
        {above ? 1 : 0, static_cast<long>(XInternAtom(dpy, "_NET_WM_STATE_ABOVE", False)), 0, 1});
    if (above) {
        XRaiseWindow(dpy, window);
    }
    XFlush(dpy);
}
