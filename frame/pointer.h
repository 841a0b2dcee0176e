// Mouse handling: corner handles resize around the opposite corner, edge
// handles move the window and open the menu on a quick click.
#pragma once

#include <cstdint>
#include <optional>

#include "frame/frame_layout.h"
#include "settings/value_tables.h"

// The corner that stays in place while the corner handle under the client
// point is dragged; nothing when no corner handle is there.
std::optional<Corner> ResizeAnchorAt(const FrameLayout& layout, Point client);

// On one of the four edge handles.
bool OnEdgeHandle(const FrameLayout& layout, Point client);

// One step of a corner drag.
struct ResizeDrag {
    int32_t anchor;      // the corner that stays in place
    Point cursor;        // the pointer now, screen
    Point dragOrigin;    // the pointer at the last step, screen
    Rect window;         // the window now
    Rect frameRect;      // its frame, client coordinates
    Rect dragStartRect;  // the window when the drag began
    bool aspectLocked;   // the frame keeps aspectRatio
    double aspectRatio;
    Point maxSize;  // the largest window
};

// The window rectangle after the step: the frame follows the pointer but
// keeps at least the minimum size (and the held ratio).
Rect ResizeDragRect(const ResizeDrag& drag);
