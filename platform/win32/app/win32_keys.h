// The virtual keys the overlay reads, as the core's keys.
#pragma once

#include <cstdint>

#include "host/window_host.h"

Key KeyOfVirtualKey(uint32_t virtualKey);
