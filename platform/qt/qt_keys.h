// The Qt keys the overlay reads, as the core's keys.
#pragma once

#include "host/window_host.h"

// qtKey is a Qt::Key value; `shift`: Shift is held (Shift+F10 is the menu
// key).
Key KeyOfQt(int qtKey, bool shift = false);
