/*
 * Holds the wheel from a gesture's first notch until End, with active_ pairing each hold with one
 * release.
 */
#include "app/wheel_gesture.h"

#include "app/window_timers.h"

namespace {

// A wheel gesture ends when the wheel pauses this long.
constexpr uint32_t kWheelPauseMs = 500;

}  // namespace

void WheelGesture::Notch(Point screen) {
    if (!active_) {
        active_ = true;
        host_.HoldWheel(true);
    }
    at_ = screen;
    host_.SetTimer(kWheelTimer, kWheelPauseMs);
}

void WheelGesture::PointerAt(Point screen) {
    // at_ is the latest notch's point, not the first's; a repeated report of it keeps the gesture
    // going.
    if (active_ && screen != at_) {
        End();
    }
}

void WheelGesture::End() {
    if (!active_) {
        return;
    }
    active_ = false;
    host_.KillTimer(kWheelTimer);
    host_.HoldWheel(false);
}
