// The handle near the pointer, which the hover tick marks, and the cursor
// shapes over the handles.
#pragma once

#include <cstdint>

#include "frame/frame_layout.h"

// Within `distance` pixels of (cx, cy) (30 at scale 1).
bool IsNear(int32_t x, int32_t y, int32_t cx, int32_t cy, int32_t distance = 30);

// The first handle, edges before corners, whose centre is near the client
// point; HandleNone when none is.
FrameHandle FindHoverHandle(const FrameLayout& layout, Point client);

enum class CursorShape { Unchanged, Move, SizeNwse, SizeNesw };
// The cursor over a client point: the move cursor over an edge handle, the
// diagonal sizing cursors over the corners, no change elsewhere.
CursorShape CursorForPoint(const FrameLayout& layout, Point client);
