// Everything the overlay window is given from outside: the four host
// interfaces and the per-user folder its files live in.
#pragma once

#include <optional>
#include <string>

#include "host/desktop_services.h"
#include "host/screen_reader.h"
#include "host/user_dialogs.h"
#include "host/window_host.h"

struct OverlayHosts {
    WindowHost& window;
    UserDialogs& dialogs;
    DesktopServices& desktop;
    ScreenReader& screen;
    // The per-user application-data folder (UserAppDataFolder), or none
    // where it cannot be determined.
    std::optional<std::string> appDataFolder;
};
