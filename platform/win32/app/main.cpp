// plenwick.exe: the overlay on Windows (Win32 and GDI).
#include "platform/win32/windows_api.h"
// after windows.h
#include <commctrl.h>

#include "app/plenwick_app.h"
#include "host/app_data_folder.h"
#include "platform/win32/app/single_instance_win32.h"
#include "platform/win32/app/win32_desktop.h"
#include "platform/win32/app/win32_dialogs.h"
#include "platform/win32/app/win32_host.h"
#include "platform/win32/app/win32_screen_reader.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE /*previous*/, LPSTR /*commandLine*/,
                   int /*show*/) {
    SingleInstance onlyCopy;
    if (!onlyCopy.Claim()) {
        // Another overlay runs: it comes to the front, and this copy ends.
        // It may still be starting, before its window exists.
        for (int attempt = 0; attempt < 50 && !SingleInstance::RaiseRunning(); ++attempt) {
            Sleep(100);
        }
        return 0;
    }
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    Win32Host host(instance);
    Win32Dialogs dialogs(instance, host.Window());
    Win32Desktop desktop(instance, host.Window(), host, host.WindowSlot());
    Win32ScreenReader screen(host.Window());
    host.SetMessageHandler(&desktop);
    CPlenwickApp app;
    app.InitInstance(OverlayHosts{host, dialogs, desktop, screen, UserAppDataFolder()});
    return 0;
}
