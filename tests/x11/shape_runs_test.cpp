// The shapes the X server holds after the front end sets them: the runs of
// each row and the bitmap must give the server the same region, the mask's
// set pixels exactly. Needs an X server with the SHAPE extension ($DISPLAY).
#include <gtest/gtest.h>

// After the test framework: Xlib's macros would clash with its names.
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

#include <random>
#include <vector>

#include "platform/x11/scratch_window.h"
#include "platform/x11/shape_mask.h"
#include "platform/x11/window_shapes.h"

namespace {

// The window's shape of `kind` as the server holds it, one bit a pixel.
std::vector<uint8_t> ShapeOnServer(ScratchWindow& window, int kind, int32_t w, int32_t h) {
    window.Sync();
    auto* dpy = static_cast<Display*>(window.Display());
    int count = 0;
    int ordering = 0;
    XRectangle* rects = XShapeGetRectangles(dpy, window.Id(), kind, &count, &ordering);
    const size_t stride = (static_cast<size_t>(w) + 7) / 8;
    std::vector<uint8_t> bits(stride * static_cast<size_t>(h), 0);
    for (int i = 0; i < count; ++i) {
        for (int32_t y = rects[i].y; y < rects[i].y + rects[i].height; ++y) {
            for (int32_t x = rects[i].x; x < rects[i].x + rects[i].width; ++x) {
                bits[static_cast<size_t>(y) * stride + x / 8] |=
                    static_cast<uint8_t>(1u << (x % 8));
            }
        }
    }
    if (rects != nullptr) {
        XFree(rects);
    }
    return bits;
}

}  // namespace

TEST(ShapeRuns, TheServerHoldsTheMasksPixelsWhicheverFormSetsThem) {
    std::mt19937 random(3);
    // Widths around the 8- and 64-pixel steps the runs are found in.
    for (const int32_t w : {1, 7, 8, 9, 63, 64, 65, 130, 200}) {
        const int32_t h = 37;
        ScratchWindow window(w, h);
        ASSERT_TRUE(window.Ok()) << "no X display";
        const size_t stride = (static_cast<size_t>(w) + 7) / 8;
        for (int round = 0; round < 6; ++round) {
            // Sparse rows, dense rows, empty rows and a full one.
            std::vector<uint8_t> mask(stride * h, 0);
            for (int32_t y = 0; y < h; ++y) {
                const uint32_t density = (y % 5 == 0) ? 0 : (y % 5 == 1 ? 100 : random() % 30);
                for (int32_t x = 0; x < w; ++x) {
                    if (density == 100 || random() % 100 < density) {
                        mask[static_cast<size_t>(y) * stride + x / 8] |=
                            static_cast<uint8_t>(1u << (x % 8));
                    }
                }
            }
            const bool input = round % 2 == 0;
            const int kind = input ? ShapeInput : ShapeBounding;
            ApplyShapeRuns(window.Display(), window.Id(), mask, w, h, input);
            ASSERT_EQ(ShapeOnServer(window, kind, w, h), mask) << "runs, width " << w;
            if (input) {
                ApplyInputShape(window.Display(), window.Id(), mask, w, h);
            } else {
                ApplyBoundingShape(window.Display(), window.Id(), mask, w, h);
            }
            ASSERT_EQ(ShapeOnServer(window, kind, w, h), mask) << "as set, width " << w;
        }
    }
}

TEST(ShapeRuns, AStagedPicturesInputShapeIsItsBandMovedToItsPlace) {
    // A composited window larger than its picture: the input shape is the
    // band's painted pixels where the picture lies, and nothing around it;
    // it follows the picture when the picture moves in the window.
    std::mt19937 random(7);
    const int32_t w = 90;
    const int32_t h = 50;
    const int32_t margin = 70;
    const uint32_t key = 0xFF01FE01u;
    std::vector<uint32_t> picture(static_cast<size_t>(w) * h);
    for (auto& p : picture) {
        p = random() % 2 == 0 ? key : 0xFFF00000u;
    }
    const int32_t band = 15;
    const auto bandPixels =
        BandInputMask(picture.data(), w, h, key, band, band, w - band, h - band);
    ScratchWindow window(w + 2 * margin, h + 2 * margin, true);
    ASSERT_TRUE(window.Ok()) << "no X display or no 32-bit visual";
    WindowShapes shapes(window.Display(), band);
    shapes.Reset(window.Id(), true);
    shapes.Update(picture.data(), w, h, key, 0, h);
    const int32_t ww = w + 2 * margin;
    const int32_t wh = h + 2 * margin;
    const size_t stride = (static_cast<size_t>(w) + 7) / 8;
    const size_t windowStride = (static_cast<size_t>(ww) + 7) / 8;
    for (const auto& [left, top] : {std::pair{0, 0}, std::pair{margin, margin}, std::pair{3, 61},
                                    std::pair{2 * margin, 2 * margin}}) {
        shapes.SetPictureOffset(left, top);
        std::vector<uint8_t> expected(windowStride * static_cast<size_t>(wh), 0);
        for (int32_t y = 0; y < h; ++y) {
            for (int32_t x = 0; x < w; ++x) {
                if ((bandPixels[static_cast<size_t>(y) * stride + x / 8] >> (x % 8) & 1) != 0) {
                    const int32_t wx = x + left;
                    expected[static_cast<size_t>(y + top) * windowStride + wx / 8] |=
                        static_cast<uint8_t>(1u << (wx % 8));
                }
            }
        }
        ASSERT_EQ(ShapeOnServer(window, ShapeInput, ww, wh), expected)
            << "picture at " << left << "," << top;
    }
}
