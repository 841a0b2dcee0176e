#include "platform/x11/workspaces.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstring>

void ShowOnAllWorkspaces(void* display, unsigned long window) {
    auto* dpy = static_cast<Display*>(display);
    if (dpy == nullptr || window == 0) {
        return;
    }
    const Atom desktop = XInternAtom(dpy, "_NET_WM_DESKTOP", False);
    const unsigned long all = 0xFFFFFFFFul;
    XChangeProperty(dpy, window, desktop, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&all), 1);
    XEvent event;
    std::memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = desktop;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(all);
    event.xclient.data.l[1] = 1;  // from a normal application
    XSendEvent(dpy, DefaultRootWindow(dpy), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(dpy);
}
