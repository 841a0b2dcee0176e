/*
 * Writes a whole number as decimal text; the longest, -2147483648, needs 12 of the buffer's 16
 * bytes.
 */
#include "common/number_text.h"

#include <cstdio>

std::string NumberText(int32_t n) {
    char buffer[16];
    const int length = std::snprintf(buffer, sizeof buffer, "%i", static_cast<int>(n));
    return std::string(buffer, static_cast<size_t>(length));
}
