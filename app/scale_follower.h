// The chrome's scale: the user's fixed scale, or that of the screen the
// window is on. When it changes the frame keeps its place and size on the
// screen, since it is what the user measures; the band around it grows or
// shrinks.
#pragma once

#include "frame/chrome.h"

// What following the scale needs of the window.
class ScaledWindow {
  public:
    virtual ~ScaledWindow() = default;
    // Takes the chrome's sizes: fonts, cursors, the band's width.
    virtual void TakeChrome(const ChromeSizes& chrome) = 0;
    // The band grew by `grow` pixels a side (less than zero: shrank): the
    // window grows around its frame, a move under way keeps the pointer's
    // place on the frame.
    virtual void GrowBand(int32_t grow) = 0;
    // A corner drag is under way (it takes the scale when it ends).
    virtual bool Resizing() const = 0;
};

class ScaleFollower {
  public:
    explicit ScaleFollower(ScaledWindow& window) : window_(window) {}

    const ChromeSizes& Chrome() const { return chrome_; }
    // Takes the chrome of `scale` as it is, the window's size unchanged.
    void Take(double scale);
    // Takes the chrome of `scale`, keeping the frame's place and size.
    void Follow(double scale);

  private:
    ScaledWindow& window_;
    ChromeSizes chrome_;
    bool following_ = false;
};
