// Conversions every layer shares.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Truncation toward zero; values beyond 32 bits saturate and NaN gives 0,
// so no stored ratio can make a conversion undefined.
inline int32_t Trunc(double v) {
    if (std::isnan(v)) {
        return 0;
    }
    if (v >= 2147483647.0) {
        return std::numeric_limits<int32_t>::max();
    }
    if (v <= -2147483648.0) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(v);
}
