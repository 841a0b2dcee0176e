// The rectangles that follow from the window rectangle: the frame inside the
// ruler band (15 pixels at scale 1), its outline, the zero-point mark and
// eight handles.
#pragma once

#include <cstdint>

#include "common/geometry.h"
#include "frame/chrome.h"

inline constexpr int32_t kBand = 15;       // ruler band width at scale 1
inline constexpr int32_t kMinFrame = 100;  // smallest frame side by mouse and keys
// The smallest window side the mouse and keys give: the smallest frame
// inside a band of `band`.
constexpr int32_t SmallestWindowSide(int32_t band) {
    return kMinFrame + 2 * band;
}
// The smallest window side a stored record keeps (its frame at scale 1).
inline constexpr int32_t kMinWindowSide = SmallestWindowSide(kBand);
// Largest window side any window system here can show; a larger size, which
// only a damaged ratio can ask for, is refused like one below the minimum.
inline constexpr int64_t kMaxWindowSide = 32767;

enum FrameHandle : int32_t {
    HandleTopLeft = 0,
    HandleTopRight = 1,
    HandleBottomLeft = 2,
    HandleBottomRight = 3,
    HandleUnset = 4,  // before the first hover tick
    HandleNone = 5,
    HandleTop = 6,
    HandleRight = 7,
    HandleBottom = 8,
    HandleLeft = 9,
};

struct FrameLayout {
    Rect frameRect;
    Rect outlineRect;
    Rect zeroMarkRect;
    Rect handleTopLeft;
    Rect handleTopRight;
    Rect handleBottomLeft;
    Rect handleBottomRight;
    Rect handleTop;
    Rect handleBottom;
    Rect handleLeft;
    Rect handleRight;
    // The sizes the rectangles were laid out with.
    ChromeSizes chrome = {};
};

// What a layout follows from; a window keeps its layout with these and
// computes it again only when one of them changes.
struct LayoutInputs {
    int32_t width = 0;
    int32_t height = 0;
    int32_t zeroPoint = 0;
    bool borderOutside = false;
    ChromeSizes chrome = {};
    friend bool operator==(const LayoutInputs&, const LayoutInputs&) = default;
};

// The layout of a W x H window (client coordinates) with the chrome's sizes.
FrameLayout ComputeFrameLayout(int32_t width, int32_t height, int32_t zeroPoint, bool borderOutside,
                               const ChromeSizes& chrome);
