/*
 * Swaps in the chrome of another scale; Follow also has the window absorb the change in band
 * width.
 */
#include "app/scale_follower.h"

void ScaleFollower::Take(double scale) {
    chrome_ = ChromeAt(scale);
    window_.TakeChrome(chrome_);
}

void ScaleFollower::Follow(double scale) {
    // The window's own growth places it again, which asks again.
    if (following_ || window_.Resizing()) {
        return;
    }
    const ChromeSizes next = ChromeAt(scale);
    if (next == chrome_) {
        return;
    }
    // A band going from 20 to 30 gives 10, back again -10.
    const int32_t grow = next.band - chrome_.band;
    chrome_ = next;
    window_.TakeChrome(chrome_);
    following_ = true;
    window_.GrowBand(grow);
    following_ = false;
}
