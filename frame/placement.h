// Where the window goes: at start, from the place the settings file keeps,
// and after a fit, around the rectangle fitted to.
#pragma once

#include <cstdint>

#include "common/geometry.h"
#include "host/window_host.h"

// True when some screen has pixels. A monitor asleep or undocked can leave
// a desktop with none (a primary screen of 0 x 0).
bool AnyScreenHasArea(const Screens& screens);

// Where a stored window (left, top, width, height, as the file has them)
// opens: where it was when it lies wholly on one screen, any screen; else
// centred on the primary one, at `fallbackSize` when its own size is not
// positive or does not fit there. While no screen has any area (see
// AnyScreenHasArea) the stored place is kept as it is, where it is a window
// at all.
Rect OpeningPlace(int32_t left, int32_t top, int32_t width, int32_t height, const Screens& screens,
                  Point fallbackSize);

// A window placed around a fitted rectangle.
struct FitPlacement {
    Rect window;
    bool widened = false;  // the target is below the smallest frame on a side
    bool clipped = false;  // the band around it would run off the screen
};

// The window whose frame, inside a band of `band`, is `target`. A side below
// the smallest frame grows to it, centred on the target; a window that would
// run off `screen` keeps to it, cut where it stays at least the smallest
// window there and moved onto it where it cannot be cut.
FitPlacement PlaceFit(const Rect& target, int32_t band, const Rect& screen);
