/*
 * Writes the all-desktops value into the window's own property, then sends the same value as a
 * request; a null display or a zero window is ignored.
 */
#include "platform/x11/workspaces.h"

#include "platform/x11/window_manager.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

void ShowOnAllWorkspaces(void* display, unsigned long window) {
    auto* dpy = static_cast<Display*>(display);
    if (dpy == nullptr || window == 0) {
        return;
    }
    const Atom desktop = XInternAtom(dpy, "_NET_WM_DESKTOP", False);
    // Xlib reads 32-bit items as C longs, hence the type.
    const unsigned long all = 0xFFFFFFFFul;
    XChangeProperty(dpy, window, desktop, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&all), 1);
    // All desktops, from a normal application.
    AskWindowManager(dpy, window, "_NET_WM_DESKTOP", {static_cast<long>(all), 1});
    XFlush(dpy);
}
