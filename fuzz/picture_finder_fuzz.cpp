// The picture finder on any capture: a header of six bytes (the capture's
// width and height, up to 255 x 255; the seed point; where the overlay's
// own pixels lie) and pixels expanded from the rest, with runs so that flat
// surrounds and edges come up. It ends in bounded time and gives none or a
// rectangle inside the capture that holds the smallest picture.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "frame/picture_finder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 6) {
        return 0;
    }
    const int32_t width = 1 + data[0];
    const int32_t height = 1 + data[1];
    const Point seed{data[2] % width, data[3] % height};
    const Point at{static_cast<int32_t>(data[4]) - 64, static_cast<int32_t>(data[5]) - 64};
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, 0x808080);
    // Each 4 bytes: a run length and a colour.
    size_t k = 0;
    for (size_t i = 6; i + 3 < size && k < pixels.size(); i += 4) {
        const uint32_t colour =
            static_cast<uint32_t>(data[i + 1]) << 16 | data[i + 2] << 8 | data[i + 3];
        for (int n = 0; n <= data[i] && k < pixels.size(); ++n) {
            pixels[k++] = colour;
        }
    }
    // The overlay: a 100 x 80 picture of key pixels and a few lines.
    std::vector<uint32_t> own(100 * 80, 0x01FE01);
    for (int32_t x = 0; x < 100; ++x) {
        own[static_cast<size_t>(40 * 100 + x)] = 0xF00000;
    }
    const LeftOut leftOut{PixelView{own.data(), 100, 80, 100}, at, 0x01FE01};
    const PixelView capture{pixels.data(), width, height, width};
    for (const LeftOut* out : {static_cast<const LeftOut*>(nullptr), &leftOut}) {
        const auto found =
            out != nullptr ? FindPicture(capture, seed, *out) : FindPicture(capture, seed);
        if (found &&
            (found->left < 0 || found->top < 0 || found->right > width || found->bottom > height ||
             found->Width() < kSmallestPicture || found->Height() < kSmallestPicture)) {
            std::abort();
        }
    }
    return 0;
}
