/*
 * Reduces pixels to one bit each, packed into byte rows, and reads such rows back as runs. The
 * input mask can be reached two ways, by clearing the inner rectangle in a finished shape mask or
 * by reading just the pixels outside it, and both must give equal bits. The row length is worked
 * out from the width anew in each step, so a mask has to be passed on with the width it was built
 * for.
 */
#include "platform/present/pixel_mask.h"

#include <algorithm>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Pixel 10 is bit 2 of byte 1. Bits are only added, so the row must start out zero.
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
    // The pixels lose their top byte before the compare, so the key must lose its own too, or
    // equal colours could differ.
    const __m128i key = _mm_set1_epi32(static_cast<int>(keyPixel & 0x00FFFFFFu));
    for (; x + 8 <= width; x += 8) {
        const __m128i a =
            _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x)), colour);
        const __m128i b =
            _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x + 4)), colour);
        const int keyA = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(a, key)));
        const int keyB = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(b, key)));
        // movemask gives one bit a pixel, set for the key. With the key at pixels 0 and 5, keyA is
        // 1 and keyB is 2, together 0x21; inverted, the byte is 0xDE.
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
    // The last width % 8 pixels; the bits past the width stay 0 from the mask's zero fill.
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
        // Rows above and below the inner area belong wholly to the band, as does every row when
        // the clamped inner area has no width.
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
    // Left rounds up and right rounds down, so that only bytes wholly inside count: 3 to 21 gives
    // firstByte 1 and lastByte 2, with pixels 3 to 7 and 16 to 20 left for single bits.
    const int32_t lastByte = right / 8;  // exclusive
    for (int32_t y = std::max(innerTop, 0); y < std::min(innerBottom, height); ++y) {
        uint8_t* row = mask.data() + static_cast<size_t>(y) * stride;
        // No whole byte lies inside: 9 to 14 gives firstByte 2 and lastByte 1, and the memset
        // below would get a negative length.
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

std::vector<MaskRun> MaskRuns(const std::vector<uint8_t>& mask, int32_t width, int32_t height) {
    const size_t stride = (static_cast<size_t>(width) + 7) / 8;
    std::vector<MaskRun> runs;
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* row = mask.data() + static_cast<size_t>(y) * stride;
        int32_t x = 0;
        while (x < width) {
            // Eight empty bytes at a time, then one, then single bits.
            if ((x & 63) == 0 && static_cast<size_t>(x / 8) + 8 <= stride) {
                uint64_t word = 0;
                // Copied, not read through a cast pointer, because a row may start at an address
                // not aligned for 64 bits.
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
            // The width test comes first, so that a run reaching the edge does not go on into the
            // next row. Set pixels 2 to 4 end with x at 5 and give length 3.
            while (x < width && (row[x >> 3] >> (x & 7) & 1) != 0) {
                ++x;
            }
            runs.push_back(MaskRun{start, y, x - start});
        }
    }
    return runs;
}
