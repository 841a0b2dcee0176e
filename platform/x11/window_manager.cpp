#include "platform/x11/window_manager.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <thread>

namespace {

bool HasWindowManager(Display* dpy) {
    const Atom check = XInternAtom(dpy, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const bool found = XGetWindowProperty(dpy, DefaultRootWindow(dpy), check, 0, 1, False,
                                          XA_WINDOW, &type, &format, &count, &after,
                                          &data) == Success &&
                       data != nullptr && count == 1;
    if (data != nullptr) {
        XFree(data);
    }
    return found;
}

bool OffersStateAbove(Display* dpy) {
    const Atom supported = XInternAtom(dpy, "_NET_SUPPORTED", False);
    const Atom above = XInternAtom(dpy, "_NET_WM_STATE_ABOVE", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(dpy, DefaultRootWindow(dpy), supported, 0, 4096, False, XA_ATOM,
                           &type, &format, &count, &after, &data) != Success ||
        data == nullptr) {
        return false;
    }
    bool found = false;
    if (type == XA_ATOM && format == 32) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && !found; ++i) {
            found = atoms[i] == above;
        }
    }
    XFree(data);
    return found;
}

}  // namespace

bool WindowManagerKeepsAbove(void* display) {
    auto* dpy = static_cast<Display*>(display);
    if (dpy == nullptr) {
        return true;
    }
    // An XWayland started for this program may have no window manager for a
    // moment; it comes with the server, so it is waited for, briefly.
    for (int i = 0; i < 40 && !HasWindowManager(dpy); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return OffersStateAbove(dpy);
}
