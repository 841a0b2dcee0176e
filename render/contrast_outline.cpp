/*
 * Measures how strongly two colours contrast, and rims whatever is drawn in a 32-bit pixel buffer.
 * The colour half weighs linearised channels into a luminance and uses it to pick black or white
 * for a line colour. The pixel half edits the buffer in place from top to bottom, deciding from
 * flags read before a row is written, so a fresh outline pixel is not mistaken for a drawn one.
 */
#include "render/contrast_outline.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

double Linear(uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(Colorref c) {
    return 0.2126 * Linear(RedOf(c)) + 0.7152 * Linear(GreenOf(c)) + 0.0722 * Linear(BlueOf(c));
}

}  // namespace

double ContrastRatio(Colorref a, Colorref b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Colorref ContrastColour(Colorref line) {
    const Colorref black = Rgb(0, 0, 0);
    const Colorref white = Rgb(255, 255, 255);
    // A tie goes to black. The choice tips at a luminance of about 0.18, where both ratios are
    // near 4.6.
    return ContrastRatio(line, black) >= ContrastRatio(line, white) ? black : white;
}

void AddContrastOutline(uint32_t* pixels, int32_t width, int32_t height, uint32_t keyPixel,
                        uint32_t outlinePixel) {
    if (pixels == nullptr || width <= 0 || height <= 0) {
        return;
    }
    const uint32_t key = keyPixel & 0x00FFFFFFu;
    const auto w = static_cast<size_t>(width);
    // Whether each pixel of three rows was drawn, taken before the row
    // changes; a column of padding on either side.
    std::vector<uint8_t> rows[3];
    for (auto& r : rows) {
        r.assign(w + 2, 0);
    }
    const auto take = [&](int32_t y, std::vector<uint8_t>& drawn) {
        // Clearing first makes the rows above and below the picture count as empty and keeps both
        // padding columns at 0.
        std::fill(drawn.begin(), drawn.end(), 0);
        if (y < 0 || y >= height) {
            return;
        }
        const uint32_t* row = pixels + static_cast<size_t>(y) * w;
        for (size_t x = 0; x < w; ++x) {
            drawn[x + 1] = (row[x] & 0x00FFFFFFu) != key ? 1 : 0;
        }
    };
    take(-1, rows[0]);
    take(0, rows[1]);
    for (int32_t y = 0; y < height; ++y) {
        take(y + 1, rows[2]);
        uint32_t* row = pixels + static_cast<size_t>(y) * w;
        for (size_t x = 0; x < w; ++x) {
            if (rows[1][x + 1] != 0) {
                continue;
            }
            const int near = rows[0][x] | rows[0][x + 1] | rows[0][x + 2] | rows[1][x] |
                             rows[1][x + 2] | rows[2][x] | rows[2][x + 1] | rows[2][x + 2];
            if (near != 0) {
                row[x] = outlinePixel;
            }
        }
        // Two swaps move the flags up one row without copying: current becomes previous, next
        // becomes current, and the oldest buffer lands in rows[2] for take() to overwrite.
        std::swap(rows[0], rows[1]);
        std::swap(rows[1], rows[2]);
    }
}
