// A plain window on the default X display, for measuring the present step
// outside the front end. Like the overlay's window it has no background of
// its own; it is mapped by Map(). With `argb` it has a 32-bit visual with
// alpha, as the overlay's window has where a compositing manager runs.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/x11/shared_picture.h"

class ScratchWindow {
  public:
    ScratchWindow(int32_t width, int32_t height, bool argb = false);
    ~ScratchWindow();
    ScratchWindow(const ScratchWindow&) = delete;
    ScratchWindow& operator=(const ScratchWindow&) = delete;

    bool Ok() const { return display_ != nullptr && window_ != 0; }
    void* Display() const { return display_; }
    unsigned long Id() const { return window_; }
    void Map();
    void Unmap();
    void Move(int32_t x, int32_t y);
    void Resize(int32_t width, int32_t height);
    // Sends rows [top, top + rows) of a width-wide 0xAARRGGBB picture,
    // copied into memory shared with the server where it offers that, as
    // the overlay sends its picture.
    void PutRows(const uint32_t* pixels, int32_t width, int32_t top, int32_t rows);
    // The window's pixels in memory shared with the server (valid while Ok()).
    SharedPicture& Picture() { return *picture_; }
    // Waits until the server has handled every request.
    void Sync();

  private:
    std::unique_ptr<SharedPicture> picture_;
    void* display_ = nullptr;
    unsigned long window_ = 0;
};
