// Filling a run of pixels, sixteen bytes a store where the processor has
// SSE2 (every x86-64 does).
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace raster {

inline void FillRow(uint32_t* row, size_t count, uint32_t pixel) {
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i four = _mm_set1_epi32(static_cast<int>(pixel));
    for (; i + 8 <= count; i += 8) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), four);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i + 4), four);
    }
#endif
    for (; i < count; ++i) {
        row[i] = pixel;
    }
}

}  // namespace raster
