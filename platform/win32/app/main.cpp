// plenwick.exe: the overlay on Windows (Win32 and GDI).
#include "platform/win32/windows_api.h"
// after windows.h
#include <commctrl.h>

#include "app/plenwick_app.h"
#include "platform/win32/app/win32_host.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE /*previous*/, LPSTR /*commandLine*/,
                   int /*show*/) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    Win32Host host(instance);
    CPlenwickApp app;
    app.InitInstance(host);
    return 0;
}
