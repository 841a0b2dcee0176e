// The keyboard's symbols (xkbcommon's keysyms, as a Wayland compositor's
// keymap gives them) the overlay reads, as the core's keys.
#pragma once

#include <cstdint>

#include "host/window_host.h"

// `shift`: Shift is held (Shift+F10 is the menu key).
Key KeyOfKeysym(uint32_t keysym, bool shift = false);
