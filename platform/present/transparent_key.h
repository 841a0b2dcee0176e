// The picture as a 32-bit window with a compositor shows it: pixels of the
// key colour fully transparent (0), every other pixel opaque in its exact
// colour. Four pixels a step where the processor has SSE2.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace present {

// `key`: the key colour as 0x..RRGGBB; the top byte of every pixel is
// ignored.
inline void KeyToTransparent(const uint32_t* from, uint32_t* to, size_t count, uint32_t key) {
    key &= 0x00FFFFFFu;
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i colour = _mm_set1_epi32(0x00FFFFFF);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i keys = _mm_set1_epi32(static_cast<int>(key));
    for (; i + 4 <= count; i += 4) {
        const __m128i p =
            _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)), colour);
        const __m128i isKey = _mm_cmpeq_epi32(p, keys);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i),
                         _mm_andnot_si128(isKey, _mm_or_si128(p, opaque)));
    }
#endif
    for (; i < count; ++i) {
        const uint32_t p = from[i] & 0x00FFFFFFu;
        to[i] = p == key ? 0u : (p | 0xFF000000u);
    }
}

}  // namespace present
