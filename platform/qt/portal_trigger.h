// A key combination as the desktop portal's global shortcuts take a
// preferred trigger: the modifiers CTRL, ALT, SHIFT and LOGO, then the key
// by its keysym's name ("CTRL+ALT+g", "LOGO+F9").
#pragma once

#include <string>

#include "host/hotkey.h"

std::string PortalTrigger(const Hotkey& hotkey);
