// The overlay's chrome at a display scale: the ruler band, the handles, the
// hover and zero-point marks, the ruler font and the cursors. What a designer measures does not
// scale: lines are one screen pixel, and the frame, grid steps and readouts are counted in screen
// pixels. At scale 1 every size is the one the overlay has always had.
#pragma once

#include <cstdint>

#include "common/scale.h"

struct ChromeSizes {
    double scale = 1.0;
    int32_t band = 15;           // ruler band width
    int32_t handle = 11;         // handle squares
    int32_t fontHeight = 10;     // ruler and readout text, in pixels
    int32_t hoverInset = 3;      // a corner's hover triangle: from the corner
    int32_t hoverLeg = 10;       // and the length of its two legs
    int32_t zeroMarkInset = 17;  // the zero-point mark: from the corner
    int32_t zeroMark = 3;        // and its side
    int32_t statusGap = 2;       // the status line below the frame
    int32_t nearDistance = 30;   // a handle is hovered within this distance
    int32_t gridLabelStep = 20;  // the smallest grid step that is numbered
    int32_t cursorSide = 32;     // the cursors' pictures
    friend bool operator==(const ChromeSizes&, const ChromeSizes&) = default;
};

ChromeSizes ChromeAt(double scale);
