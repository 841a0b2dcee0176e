/*
 * Maps the record's stored integers to colours, ratios, grid steps and an opacity byte. The
 * lookups keep no state and have an answer for every int32_t, though for a colour scheme outside
 * the table that answer is nullptr.
 */
#include "settings/value_tables.h"

const ColorScheme* FindColorScheme(int32_t scheme) {
    // The pointer leads into the constant table, so it stays valid and the caller owns nothing.
    return scheme >= 0 && scheme < kColorSchemeCount ? &kColorSchemes[scheme] : nullptr;
}

namespace {

// The square root of 2 as a single-precision value, widened back.
double SinglePrecisionRootTwo() {
    // volatile makes the value pass through a real float, giving about 1.41421354 instead of
    // 1.41421356.
    volatile float r = 1.41421356237309504880f;
    return static_cast<double>(r);
}

}  // namespace

double RatioForIndex(int32_t index, const GridSettings& settings) {
    switch (index) {
        case 1:
            return 1.618034;
        case 2:
            return 0.618034;
        case 3:
            return 1.0;
        case 4:
            return 2.0;
        case 5:
            return 3.0;
        case 6:
            return 1.5;
        case 7:
            return 4.0 / 3.0;
        case 8:
            return 5.0 / 3.0;
        case 9:
            return 1.25;
        case 10:
            return SinglePrecisionRootTwo();
        case 11:
            return 0.5;
        case 12:
            return 1.0 / 3.0;
        case 13:
            return 2.0 / 3.0;
        case 14:
            return 0.75;
        case 15:
            return 0.6;
        case 16:
            return 0.8;
        case 17:
            return 1.0 / SinglePrecisionRootTwo();
        case 18:
            return settings.ratioValue;
        case 19:
            return settings.customAspect;
        default:
            // For aspectIndex 0 this makes DeriveRatios assign aspectRatio to itself, which keeps
            // a free proportion as stored.
            return settings.aspectRatio;
    }
}

GridStep GridStepForChoice(int32_t gridChoice) {
    switch (gridChoice) {
        case 1:
            return {false, 5};
        case 2:
            return {false, 10};
        case 3:
            return {false, 20};
        case 4:
            return {false, 25};
        case 5:
            return {false, 33};
        case 6:
            return {false, 50};
        case 10:
            return {true, 10};
        case 11:
            return {true, 15};
        case 12:
            return {true, 20};
        case 13:
            return {true, 25};
        case 14:
            return {true, 30};
        case 15:
            return {true, 50};
        case 16:
            return {true, 100};
        default:
            // Unlisted choices step by 25, in pixels from 10 up: 7 gives {false, 25} and 17 gives
            // {true, 25}.
            return {gridChoice >= 10, 25};
    }
}

uint8_t WindowAlpha(int32_t level) {
    // Computed in 64 bits so that any stored level gives the formula's low byte.
    const int64_t alpha = 255 - (static_cast<int64_t>(level) * 255 / 10);
    // Level 3 gives 255 - 76 = 179 and level 10 gives 0; level 11 gives 255 - 280 = -25, whose low
    // byte is 231.
    return static_cast<uint8_t>(static_cast<uint64_t>(alpha) & 0xFF);
}
