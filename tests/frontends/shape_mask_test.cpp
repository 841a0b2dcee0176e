#include <gtest/gtest.h>

#include <vector>

#include "platform/present/pixel_mask.h"

namespace {

constexpr uint32_t kKey = 0xFF01FE01u;  // RGB(1, 254, 1) as a raster pixel

// Whether the mask keeps pixel (x, y): XBM rows, least significant bit first.
bool Kept(const std::vector<uint8_t>& mask, int32_t width, int32_t x, int32_t y) {
    const size_t stride = (static_cast<size_t>(width) + 7) / 8;
    return (mask[static_cast<size_t>(y) * stride + static_cast<size_t>(x) / 8] >> (x % 8) & 1) != 0;
}

}  // namespace

// Every pixel of pictures whose width is and is not a multiple of 8, with a
// pattern that puts key and non-key pixels in the last column and the
// partial last byte.
TEST(ShapeMask, EveryPixelOfEveryWidth) {
    for (const int32_t width : {1, 7, 8, 9, 17}) {
        const int32_t height = 3;
        std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
        std::vector<bool> expected(pixels.size());
        for (int32_t y = 0; y < height; ++y) {
            for (int32_t x = 0; x < width; ++x) {
                const size_t i = static_cast<size_t>(y) * width + x;
                const bool key = (x + 2 * y) % 3 == 0;
                pixels[i] = key ? kKey : 0xFF000000u | static_cast<uint32_t>(x * 13 + y);
                expected[i] = !key;
            }
        }
        const auto mask = BuildShapeMask(pixels.data(), width, height, kKey);
        ASSERT_EQ(mask.size(), static_cast<size_t>((width + 7) / 8 * height)) << width;
        for (int32_t y = 0; y < height; ++y) {
            for (int32_t x = 0; x < width; ++x) {
                EXPECT_EQ(Kept(mask, width, x, y), expected[static_cast<size_t>(y) * width + x])
                    << "width " << width << " pixel (" << x << ", " << y << ")";
            }
        }
    }
}

// The key is a colour: a pixel that differs from it only in the alpha byte is
// see-through too, one that differs in one colour bit is not.
TEST(ShapeMask, KeyComparedWithoutAlpha) {
    for (const int32_t width : {1, 9}) {
        std::vector<uint32_t> pixels(static_cast<size_t>(width), kKey & 0x00FFFFFFu);
        pixels.back() = kKey ^ 0x00000100u;
        const auto mask = BuildShapeMask(pixels.data(), width, 1, kKey);
        for (int32_t x = 0; x + 1 < width; ++x) {
            EXPECT_FALSE(Kept(mask, width, x, 0)) << x;
        }
        EXPECT_TRUE(Kept(mask, width, width - 1, 0));
    }
}

// The input shape: the band keeps its painted pixels, the frame's inner area
// takes none, lines included.
TEST(ShapeMask, InputMaskLeavesTheInnerAreaToTheWindowBeneath) {
    const int32_t width = 40;
    const int32_t height = 30;
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, 0xFF000000u);  // all painted
    const auto shape = BuildShapeMask(pixels.data(), width, height, kKey);
    const auto input = InputMask(shape, width, height, 15, 15, width - 15, height - 15);
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const bool inner = x >= 15 && x < width - 15 && y >= 15 && y < height - 15;
            EXPECT_EQ(Kept(input, width, x, y), !inner) << x << "," << y;
            EXPECT_TRUE(Kept(shape, width, x, y)) << "the picture shows everywhere";
        }
    }
}

// The input mask made from the band alone is the one made from the whole
// mask, for bands of every width (none, partial, wider than the picture).
TEST(ShapeMask, BandInputMaskEqualsTheInputOfTheWholeMask) {
    uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 16;
    };
    for (const int32_t width : {1, 7, 8, 9, 33, 64}) {
        for (const int32_t height : {1, 5, 31}) {
            std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
            for (uint32_t& p : pixels) {
                p = next() % 3 == 0 ? (kKey | 0xFF000000u) : (next() | 0xFF000000u);
            }
            for (const int32_t band : {0, 1, 3, 15, 40}) {
                const auto whole =
                    InputMask(BuildShapeMask(pixels.data(), width, height, kKey), width, height,
                              band, band, width - band, height - band);
                EXPECT_EQ(BandInputMask(pixels.data(), width, height, kKey, band, band,
                                        width - band, height - band),
                          whole)
                    << width << "x" << height << " band " << band;
            }
        }
    }
}
