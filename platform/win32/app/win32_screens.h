// The monitors of a Windows desktop with the chrome's scale on each: the
// monitor's own DPI / 96 (the process is per-monitor DPI aware).
#pragma once

#include "host/window_host.h"
#include "platform/win32/windows_api.h"

Screens ScreensWithScales();

// Keeps the dialog manager from resizing the overlay's dialog window when
// it moves to a monitor of another DPI: the overlay sizes itself.
void KeepDialogSizeAcrossDpi(HWND dialog);
