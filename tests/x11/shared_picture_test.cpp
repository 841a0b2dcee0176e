// The pixels the X server holds after the front end puts its picture: what
// was put lands exactly, in place, and nothing else changes; a composited
// window's picture has its key pixels transparent and, on a stage, the
// window around it transparent. Needs an X server ($DISPLAY).
#include <gtest/gtest.h>

// After the test framework: Xlib's macros would clash with its names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <random>
#include <vector>

#include "platform/x11/scratch_window.h"
#include "platform/x11/shared_picture.h"

namespace {

// The window's pixels as the server holds them, with the bits its depth has.
std::vector<uint32_t> PixelsOnServer(ScratchWindow& window, int32_t w, int32_t h) {
    window.Sync();
    auto* dpy = static_cast<Display*>(window.Display());
    XImage* image = XGetImage(dpy, window.Id(), 0, 0, static_cast<unsigned>(w),
                              static_cast<unsigned>(h), AllPlanes, ZPixmap);
    std::vector<uint32_t> pixels;
    if (image == nullptr) {
        return pixels;
    }
    const uint32_t bits = image->depth >= 32 ? 0xFFFFFFFFu : 0x00FFFFFFu;
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            pixels.push_back(static_cast<uint32_t>(XGetPixel(image, x, y)) & bits);
        }
    }
    XDestroyImage(image);
    return pixels;
}

std::vector<uint32_t> RandomPicture(std::mt19937& random, int32_t w, int32_t h, uint32_t key) {
    std::vector<uint32_t> picture(static_cast<size_t>(w) * h);
    for (auto& p : picture) {
        p = 0xFF000000u | (random() % 3 == 0 ? key : (random() & 0xFFFFFFu));
    }
    return picture;
}

}  // namespace

TEST(SharedPicture, APutPartLandsInPlaceAndNothingElseChanges) {
    std::mt19937 random(5);
    for (const bool argb : {false, true}) {
        const int32_t w = 61;
        const int32_t h = 23;
        ScratchWindow window(w, h, argb);
        ASSERT_TRUE(window.Ok()) << "no X display or no 32-bit visual";
        window.Map();
        const uint32_t bits = argb ? 0xFFFFFFFFu : 0x00FFFFFFu;
        SharedPicture& picture = window.Picture();
        ASSERT_TRUE(picture.Reserve(w, h));
        std::vector<uint32_t> expected(static_cast<size_t>(w) * h);
        for (int round = 0; round < 4; ++round) {
            // The whole window first, then parts of it.
            const int32_t x = round == 0 ? 0 : static_cast<int32_t>(random() % w);
            const int32_t y = round == 0 ? 0 : static_cast<int32_t>(random() % h);
            const int32_t pw = round == 0 ? w : 1 + static_cast<int32_t>(random() % (w - x));
            const int32_t ph = round == 0 ? h : 1 + static_cast<int32_t>(random() % (h - y));
            uint32_t* pixels = picture.Pixels();
            for (int32_t row = 0; row < h; ++row) {
                for (int32_t column = 0; column < w; ++column) {
                    // Every pixel is written; only the part is put.
                    const uint32_t p = random();
                    pixels[static_cast<size_t>(row) * picture.Stride() + column] = p;
                    if (column >= x && column < x + pw && row >= y && row < y + ph) {
                        expected[static_cast<size_t>(row) * w + column] = p & bits;
                    }
                }
            }
            picture.Put(x, y, pw, ph);
            ASSERT_EQ(PixelsOnServer(window, w, h), expected)
                << (argb ? "32" : "24") << "-bit, round " << round;
        }
    }
}

TEST(SharedPicture, AKeyedPictureOnAStageIsTransparentAroundAndAtItsKeyPixels) {
    std::mt19937 random(9);
    constexpr uint32_t kKey = 0xFF01FE01u;
    const int32_t w = 70;
    const int32_t h = 40;
    ScratchWindow window(w, h, true);
    ASSERT_TRUE(window.Ok()) << "no X display or no 32-bit visual";
    window.Map();
    SharedPicture& shared = window.Picture();
    ASSERT_TRUE(shared.Reserve(w, h));
    // The window starts opaque white, so a pixel left unput shows.
    std::vector<uint32_t> white(static_cast<size_t>(w) * h, 0xFFFFFFFFu);
    shared.PutKeyed(white.data(), w, h, Point{0, 0}, kKey, Rect{0, 0, w, h});
    // Pictures of several sizes and places, the last one reaching past the
    // window's right and bottom edges; each put covers the one before.
    struct Case {
        int32_t pw, ph;
        Point at;
    };
    std::vector<uint32_t> expected(white.size(), 0xFFFFFFFFu);
    Rect before{0, 0, w, h};
    for (const Case c : {Case{30, 20, {10, 7}}, Case{31, 21, {9, 7}}, Case{12, 5, {0, 0}},
                         Case{40, 30, {45, 25}}}) {
        const auto picture = RandomPicture(random, c.pw, c.ph, kKey & 0xFFFFFFu);
        const Rect now{c.at.x, c.at.y, c.at.x + c.pw, c.at.y + c.ph};
        // The part: the picture's old and new place together.
        const Rect part{std::min(before.left, now.left), std::min(before.top, now.top),
                        std::max(before.right, now.right), std::max(before.bottom, now.bottom)};
        shared.PutKeyed(picture.data(), c.pw, c.ph, c.at, kKey, part);
        for (int32_t y = part.top; y < std::min(part.bottom, h); ++y) {
            for (int32_t x = part.left; x < std::min(part.right, w); ++x) {
                uint32_t p = 0;
                if (now.Contains(Point{x, y})) {
                    const uint32_t from =
                        picture[static_cast<size_t>(y - c.at.y) * c.pw + (x - c.at.x)];
                    p = (from & 0xFFFFFFu) == (kKey & 0xFFFFFFu) ? 0u : from;
                }
                expected[static_cast<size_t>(y) * w + x] = p;
            }
        }
        ASSERT_EQ(PixelsOnServer(window, w, h), expected)
            << "picture at " << c.at.x << "," << c.at.y;
        before = now;
    }
}
