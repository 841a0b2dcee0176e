// The colour key made real on X11: the masks of the painted pixels
// (pixel_mask.h) applied as the window's bounding and input shapes, so key
// pixels are neither shown nor hit by the pointer.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/present/pixel_mask.h"

// Whether a compositing manager runs on the display's default screen (the
// _NET_WM_CM_Sn selection has an owner).
bool CompositorRunning(void* display);

// Applies only the input shape, as the runs of its rows: with a compositor,
// see-through pixels are transparent in a 32-bit window and no bounding
// shape is needed. The mask's top left corner is at (left, top) in the
// window; the window outside the mask passes the pointer through.
void ApplyInputShape(void* display, unsigned long window, const std::vector<uint8_t>& inputMask,
                     int32_t width, int32_t height, int32_t left = 0, int32_t top = 0);

// Applies only the bounding shape.
void ApplyBoundingShape(void* display, unsigned long window, const std::vector<uint8_t>& mask,
                        int32_t width, int32_t height);

// Sets the window's bounding (or input) shape from the mask as rectangles
// (the runs of each row, in the banded order the server keeps regions in)
// instead of a bitmap the server must scan: the cheaper form for a sparse
// mask such as the band's painted pixels.
void ApplyShapeRuns(void* display, unsigned long window, const std::vector<uint8_t>& mask,
                    int32_t width, int32_t height, bool input = false, int32_t left = 0,
                    int32_t top = 0);

// Waits until the X server has carried out every request so far.
void SyncDisplay(void* display);

// Applies the masks to the window's bounding and input shapes. `display` is
// an Xlib Display*, `window` an X window id.
void ApplyShapeMask(void* display, unsigned long window, const std::vector<uint8_t>& mask,
                    const std::vector<uint8_t>& inputMask, int32_t width, int32_t height);
