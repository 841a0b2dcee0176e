// The wheel gesture: notches turned on a mark move the mark away from the
// pointer, so the window keeps the wheel at the pointer (a host capability)
// until the pointer moves or the wheel pauses; no notch of the gesture
// reaches the window beneath.
#pragma once

#include "common/geometry.h"
#include "host/window_host.h"

class WheelGesture {
  public:
    explicit WheelGesture(WindowHost& host) : host_(host) {}

    // A notch at `screen`: the gesture begins, or goes on for another pause.
    void Notch(Point screen);
    // The pointer is at `screen`: a pointer that moved on ends the gesture.
    void PointerAt(Point screen);
    // Ends the gesture where it is (its pause is over, a drag begins, the
    // overlay locks or hides); nothing when there is none.
    void End();

  private:
    WindowHost& host_;
    bool active_ = false;
    Point at_;
};
