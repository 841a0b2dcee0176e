// A window's 32-bit picture held in memory shared with the X server (MIT-SHM)
// and put into the window from there: the client writes the pixels once and
// the server copies them once. Where the server shares no memory (a display
// on another machine) the same picture goes through the connection.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/geometry.h"

// A composited resize drag's stage (a window larger than the frame, so that
// the window's size need not change at each step) reaches this far past the
// frame on every side.
inline constexpr int32_t kStageMargin = 256;

class SharedPicture {
  public:
    // `display` is an Xlib Display*, `window` an X window id; the picture
    // takes the window's visual and depth.
    SharedPicture(void* display, unsigned long window);
    ~SharedPicture();
    SharedPicture(const SharedPicture&) = delete;
    SharedPicture& operator=(const SharedPicture&) = delete;

    // Room for a picture of at least this size; what was written may be
    // lost. False when the window or the memory cannot be had.
    bool Reserve(int32_t width, int32_t height);
    // The pixels to write, 0xAARRGGBB, Stride() apart: first waits until
    // the server has read everything put before.
    uint32_t* Pixels();
    int32_t Stride() const { return stride_; }
    // Puts the part (x, y, width, height) into the window at the same place.
    void Put(int32_t x, int32_t y, int32_t width, int32_t height);
    // Shows `part` (window pixels) of a 32-bit window with a compositor:
    // the picture, `width` x `height` 0x..RRGGBB pixels with its top left
    // corner at `at` in the window, with its key pixels transparent and all
    // others opaque in their exact colour; the window around it transparent.
    // The part must lie inside what was reserved.
    void PutKeyed(const uint32_t* pixels, int32_t width, int32_t height, Point at,
                  uint32_t keyPixel, const Rect& part);

  private:
    struct Shared;
    void Release();
    bool AttachShared(int32_t width, int32_t height);

    void* display_;
    unsigned long window_;
    void* visual_ = nullptr;
    int depth_ = 0;
    void* gc_ = nullptr;
    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t stride_ = 0;
    bool putPending_ = false;
    std::unique_ptr<Shared> shared_;
    std::vector<uint32_t> local_;  // without shared memory
};
