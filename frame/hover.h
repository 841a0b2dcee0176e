// The handle near the pointer, which the hover tick marks, and the cursor
// shapes over the handles.
#pragma once

#include <cstdint>
#include <vector>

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

// The parts of a `width` x `height` window's band near each handle's centre
// (within the hover distance across and along the band): where a window
// system that shows the program the pointer only over its own pixels must
// take it, so that the mark can appear where nothing is painted yet.
std::vector<Rect> HandleZones(const FrameLayout& layout, int32_t width, int32_t height);
