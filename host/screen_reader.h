// ScreenReader: what the overlay reads of the screen beneath it, to fit its
// frame to a window or to the picture shown there.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "common/geometry.h"

class ScreenReader {
  public:
    virtual ~ScreenReader() = default;
    // The content area (screen pixels, without a window manager's frame) of
    // the top-level window that shows at `point` beneath the overlay in the
    // stacking order, the overlay's own windows passed over; none where no
    // window but the desktop's own is there.
    virtual std::optional<Rect> WindowBeneath(Point point) = 0;
    // The screen's pixels in `area` as shown now (0x00RRGGBB, top row first,
    // `area`'s width a row); the overlay's own pixels may be among them.
    // False when the screen cannot be read.
    virtual bool ReadScreen(const Rect& area, std::vector<uint32_t>& pixels) = 0;
};
