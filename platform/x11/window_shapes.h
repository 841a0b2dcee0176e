// The window's bounding and input shapes kept in step with its picture, at
// the least cost to the X server: a shape is sent only when a painted row
// changed it, and
// during a drag without a compositor the bounding shape is only the band's
// painted pixels (a few thousand rectangles), the exact one set once the
// pointer rests or is released.
#pragma once

#include <cstdint>
#include <vector>

class WindowShapes {
  public:
    // `band`: the width of the ruler band; inside it every pixel passes the
    // pointer through.
    WindowShapes(void* display, int32_t band) : display_(display), band_(band) {}
    // A new band width: the next Update makes every shape anew.
    void SetBand(int32_t band);
    // An empty input region (every click passes), or the band's painted
    // pixels again.
    void SetClickThrough(bool all);

    // A new native window (or the same one mapped again): the next Update
    // sets both shapes whole. `composited`: the window is 32-bit and
    // see-through by its transparent pixels, so it has no bounding shape.
    void Reset(unsigned long window, bool composited);
    // The picture changed in rows [top, bottom); a picture of another size
    // is taken whole.
    void Update(const uint32_t* pixels, int32_t width, int32_t height, uint32_t keyPixel,
                int32_t top, int32_t bottom);
    // A drag runs: without a compositor the bounding shape becomes the
    // band's painted pixels until SetDragging(false) puts the exact one back.
    void SetDragging(bool dragging);
    // A composited window larger than its picture (a resize drag's stage):
    // the picture's top left corner is at (left, top) in the window, and
    // the window outside the picture passes the pointer through.
    void SetPictureOffset(int32_t left, int32_t top);
    bool Dragging() const { return dragging_; }

  private:
    void SetWhole();
    // The bounding shape as the band's painted pixels, or as the exact mask.
    void SetBandBounding();
    void SetExactBounding();
    void SetInput();

    void* display_;
    int32_t band_;
    bool clickThrough_ = false;
    unsigned long window_ = 0;
    bool composited_ = false;
    bool set_ = false;
    bool dragging_ = false;
    bool cheapShown_ = false;  // the bounding shape is the band's pixels
    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t left_ = 0;
    int32_t top_ = 0;
    // The picture of the last Update, whose exact mask is built only when
    // it is shown: never with a compositor, at rest during a drag.
    const uint32_t* pixels_ = nullptr;
    uint32_t keyPixel_ = 0;
    bool maskStale_ = false;
    std::vector<uint8_t> mask_;   // every pixel that is not the key
    std::vector<uint8_t> input_;  // the band's painted pixels
};
