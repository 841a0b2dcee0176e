// The persisted overlay settings record and the guide-kind list type.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct GridSettings {
    bool onTop = false;
    bool gridShown = false;
    bool aspectLocked = false;
    bool gridInPixels = false;
    uint8_t gridStyle = 0;  // 0 lines, 1 dots
    bool borderOutside = false;
    bool ratioMultiply = false;
    double aspectRatio = 0.0;
    double customAspect = 0.0;
    double ratioValue = 0.0;
    int32_t windowLeft = 0;
    int32_t windowTop = 0;
    int32_t windowWidth = 0;
    int32_t windowHeight = 0;
    int32_t gridStepX = 0;
    int32_t gridStepY = 0;
    int32_t wheelStep = 0;
    int32_t gridChoice = 0;
    int32_t transparency = 0;
    int32_t zeroPoint = 0;
    int32_t colorScheme = 0;
    int32_t ratioIndex = 0;
    int32_t aspectIndex = 0;
    std::string guideKindsText;

    friend bool operator==(const GridSettings&, const GridSettings&) = default;
};

// The guide kinds shown, in the order they were switched on.
using GuideKindList = std::vector<int32_t>;
