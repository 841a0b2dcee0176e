/*
 * Asks the server for the root window's property at each call, so changes made after the display
 * was opened are seen.
 */
#include "platform/x11/x11_resources.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

std::string ResourceManagerText(void* display) {
    auto* dpy = static_cast<Display*>(display);
    if (dpy == nullptr) {
        return {};
    }
    // With True no atom is created; None means the name was never interned, so no such property
    // exists.
    const Atom property = XInternAtom(dpy, "RESOURCE_MANAGER", True);
    if (property == None) {
        return {};
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // Up to 1 MB of resources (the length is in 32-bit units).
    if (XGetWindowProperty(dpy, DefaultRootWindow(dpy), property, 0, 1 << 18, False, XA_STRING,
                           &type, &format, &count, &after, &data) != Success ||
        data == nullptr) {
        return {};
    }
    // Only with 8-bit items is count a byte length.
    std::string text(reinterpret_cast<const char*>(data), format == 8 ? count : 0);
    XFree(data);
    return text;
}
