// WindowHost: every window-system operation the core asks for. Front ends
// implement it; the headless host implements it for tests and tools.
#pragma once

#include <optional>
#include <string>

#include "common/geometry.h"

class WindowHost {
  public:
    virtual ~WindowHost() = default;

    // The primary screen's rectangle in screen pixels.
    virtual Rect DesktopRect() = 0;
    // The per-user roaming application-data folder, if it can be determined.
    virtual std::optional<std::string> AppDataFolder() = 0;
};
