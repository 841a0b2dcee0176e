// Display scales: 1 at 96 dpi, up to 4.
#pragma once

#include <cmath>
#include <cstdint>

inline constexpr double kMinScale = 1.0;
inline constexpr double kMaxScale = 4.0;

// A scale from 1 to 4; anything else is brought to the nearer end, and
// not-a-number to 1.
inline double ClampScale(double scale) {
    if (std::isnan(scale)) {
        return kMinScale;
    }
    return scale < kMinScale ? kMinScale : scale > kMaxScale ? kMaxScale : scale;
}

// base x scale, rounded to the nearest pixel, halves up (1.5 x 15 = 23).
inline int32_t ScaledSide(int32_t base, double scale) {
    return static_cast<int32_t>(std::floor(base * ClampScale(scale) + 0.5));
}
