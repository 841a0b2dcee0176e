// The rectangles that follow from the window rectangle: the frame inside a
// 15-pixel ruler band, its outline, the zero-point mark and eight handles.
#pragma once

#include <cstdint>

#include "common/geometry.h"

inline constexpr int32_t kBand = 15;        // ruler band width
inline constexpr int32_t kHandleSize = 11;  // handles are 11 x 11
inline constexpr int32_t kMinFrame = 100;   // smallest frame side by mouse and keys
// The smallest window side the program itself ever gives its window.
inline constexpr int32_t kMinWindowSide = kMinFrame + 2 * kBand;
// Largest window side any window system here can show; a larger size, which
// only a damaged ratio can ask for, is refused like one below the minimum.
inline constexpr int64_t kMaxWindowSide = 32767;

// The window's timers.
inline constexpr uint32_t kClickTimer = 1;  // a quick click on an edge handle
inline constexpr uint32_t kHoverTimer = 2;  // the handle near the pointer
inline constexpr uint32_t kSaveTimer = 3;   // a while after the last change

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
};

// The layout of a W x H window (client coordinates).
FrameLayout ComputeFrameLayout(int32_t width, int32_t height, int32_t zeroPoint,
                               bool borderOutside);
