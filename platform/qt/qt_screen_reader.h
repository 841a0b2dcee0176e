// What lies beneath the overlay on Linux: the X server's windows and pixels.
#pragma once

#include <functional>

#include "host/screen_reader.h"

class QtScreenReader : public ScreenReader {
  public:
    // `overlay`: the overlay's native window now (it is made anew when a
    // compositing manager comes or goes).
    explicit QtScreenReader(std::function<unsigned long()> overlay)
        : overlay_(std::move(overlay)) {}
    std::optional<Rect> WindowBeneath(Point point) override;
    bool ReadScreen(const Rect& area, std::vector<uint32_t>& pixels) override;

  private:
    std::function<unsigned long()> overlay_;
};
