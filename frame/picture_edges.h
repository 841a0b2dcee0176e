// What both ways of the picture finder read edges by: the step that is an
// edge, the difference of two colours, and of the places lines across an
// edge meet it, the outermost that more than a speck passes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

// A step between neighbouring pixels larger than this is an edge.
inline constexpr int32_t kPictureEdgeStep = 10;

// The largest difference of two colours (0x00RRGGBB) over the channels,
// the four bytes compared at once (the compiler's vector extension).
inline int32_t ColourDifference(uint32_t a, uint32_t b) {
    using Quad = uint8_t __attribute__((vector_size(4)));
    Quad x;
    Quad y;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    const Quad d = x > y ? x - y : y - x;
    return std::max({d[0], d[1], d[2]});
}

// The outermost of `places` (the smallest where `smallest`, else the
// largest) once the outermost fiftieth is passed over (a speck of dust on
// the surround); `fallback` where there are none. Sorts `places`.
inline int32_t OutermostPlace(std::vector<int32_t>& places, int32_t fallback, bool smallest) {
    if (places.empty()) {
        return fallback;
    }
    std::sort(places.begin(), places.end());
    const size_t skip = places.size() / 50;
    return smallest ? places[skip] : places[places.size() - 1 - skip];
}
