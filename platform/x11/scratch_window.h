// A plain window on the default X display, for measuring the shape update
// outside the front end. Like the overlay's window it has no background of
// its own; it is mapped by Map().
#pragma once

#include <cstdint>

class ScratchWindow {
  public:
    ScratchWindow(int32_t width, int32_t height);
    ~ScratchWindow();
    ScratchWindow(const ScratchWindow&) = delete;
    ScratchWindow& operator=(const ScratchWindow&) = delete;

    bool Ok() const { return display_ != nullptr; }
    void* Display() const { return display_; }
    unsigned long Id() const { return window_; }
    void Map();
    // Waits until the server has handled every request.
    void Sync();

  private:
    void* display_ = nullptr;
    unsigned long window_ = 0;
};
