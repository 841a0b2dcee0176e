// The keys the overlay reads: arrows move the window by 10 pixels (1 with
// Ctrl held), plus and minus resize it by a step of 1.
#pragma once

#include <cstdint>

#include "host/window_host.h"

struct KeyEffect {
    int32_t dx = 0;
    int32_t dy = 0;
    int32_t resizeStep = 0;  // 0: no resize
};

KeyEffect EffectOfKey(Key key, bool controlDown);
