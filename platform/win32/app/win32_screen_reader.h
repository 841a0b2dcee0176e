// What lies beneath the overlay on Windows: the top-level window under a
// point beneath it in the z-order, and the screen's pixels.
#pragma once

#include "host/screen_reader.h"
#include "platform/win32/windows_api.h"

class Win32ScreenReader : public ScreenReader {
  public:
    // `overlay`: the overlay's window as its host holds it.
    explicit Win32ScreenReader(const HWND& overlay) : overlay_(overlay) {}
    std::optional<Rect> WindowBeneath(Point point) override;
    bool ReadScreen(const Rect& area, std::vector<uint32_t>& pixels) override;

  private:
    const HWND& overlay_;
};
