// Resizing by a step keeping the frame's proportion, re-fitting it to the
// held ratio, and placing a resized window at its anchor corner.
#pragma once

#include <cstdint>
#include <optional>

#include "common/geometry.h"
#include "settings/grid_settings.h"

// Where a window of newRect's size goes so that the anchor corner of
// oldRect stays in place.
Point AnchoredOrigin(int32_t anchor, const Rect& newRect, const Rect& oldRect);

// The largest window: each side the virtual desktop's extent, at least the
// primary screen's, and never more than any window system here can show.
Point MaxWindowSize(const Rect& virtualDesktop, const Rect& primaryScreen);

// A window size that can be shown, within maxSize.
bool ShowableSize(int64_t w, int64_t h, Point maxSize);

// The window rectangle after a resize by `step` (0: re-fit to the held
// ratio) of a window at `start` whose frame is `frame` (client coordinates,
// so that its left side is the ruler band's width), anchored at
// `anchor`; nothing when the frame is too small or the result cannot be
// shown.
std::optional<Rect> StepResizeRect(int32_t step, const Rect& frame, const GridSettings& settings,
                                   int32_t anchor, const Rect& start, Point maxSize);

// True when a frame of fw x fh already has the proportion `ratio` as the
// program makes one: each side within a pixel of what the other side and the
// ratio give (a drag, a step and a re-fit each truncate one side).
bool FrameHasRatio(int64_t fw, int64_t fh, double ratio);

// The largest window on `screen` whose frame, inside a band of `band`, has
// the proportion `ratio` (width / height): placed with the zero-point
// corner where `window` has it, as far as the screen allows. Nothing when
// that frame would be below the smallest.
std::optional<Rect> LargestFitOnScreen(double ratio, int32_t band, const Rect& window,
                                       const Rect& screen, int32_t zeroPoint);
