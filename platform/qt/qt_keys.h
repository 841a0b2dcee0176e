// The Qt keys the overlay reads, as the core's keys.
#pragma once

#include "host/window_host.h"

// qtKey is a Qt::Key value.
Key KeyOfQt(int qtKey);
