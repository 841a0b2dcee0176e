#include "platform/x11/window_manager.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstring>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace {

// A window's property `name` as 32-bit items of `type`; none when it is not
// set or not of that type.
std::vector<unsigned long> WindowProperty(Display* dpy, Window window, const char* name,
                                          Atom type) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> items;
    if (XGetWindowProperty(dpy, window, XInternAtom(dpy, name, False), 0, 4096, False, type,
                           &actualType, &format, &count, &after, &data) == Success &&
        data != nullptr && actualType == type && format == 32) {
        // Xlib hands 32-bit items as longs.
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        items.assign(values, values + count);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return items;
}

std::vector<unsigned long> RootProperty(Display* dpy, const char* name, Atom type) {
    return WindowProperty(dpy, DefaultRootWindow(dpy), name, type);
}

}  // namespace

void AskWindowManager(void* display, unsigned long window, const char* message,
                      std::initializer_list<long> values) {
    auto* dpy = static_cast<Display*>(display);
    XEvent event;
    std::memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(dpy, message, False);
    event.xclient.format = 32;
    size_t i = 0;
    for (const long value : values) {
        if (i < 5) {
            event.xclient.data.l[i++] = value;
        }
    }
    XSendEvent(dpy, DefaultRootWindow(dpy), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

bool WindowManagerKeepsAbove(void* display) {
    auto* dpy = static_cast<Display*>(display);
    if (dpy == nullptr) {
        return true;
    }
    // An XWayland started for this program may have no window manager for a
    // moment; it comes with the server, so it is waited for, briefly.
    for (int i = 0; i < 40 && RootProperty(dpy, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty();
         ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const std::vector<unsigned long> supported = RootProperty(dpy, "_NET_SUPPORTED", XA_ATOM);
    const Atom above = XInternAtom(dpy, "_NET_WM_STATE_ABOVE", False);
    return std::find(supported.begin(), supported.end(), above) != supported.end();
}

namespace {

// The process that made a window, as it says (_NET_WM_PID); 0 where unsaid.
unsigned long ProcessOf(Display* dpy, unsigned long window) {
    const std::vector<unsigned long> pid = WindowProperty(dpy, window, "_NET_WM_PID", XA_CARDINAL);
    return pid.empty() ? 0 : pid.front();
}

// Listed windows of other programs above `window` in the window manager's
// stacking order (bottom to top; the overlay's own dialogs stay above it);
// -1 when the list is empty or does not hold it.
int WindowsAbove(Display* dpy, unsigned long window) {
    const std::vector<unsigned long> stacking =
        RootProperty(dpy, "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
    const auto at = std::find(stacking.begin(), stacking.end(), window);
    if (at == stacking.end()) {
        return -1;
    }
    const unsigned long own = ProcessOf(dpy, window);
    return static_cast<int>(std::count_if(at + 1, stacking.end(), [&](unsigned long other) {
        return own == 0 || ProcessOf(dpy, other) != own;
    }));
}

}  // namespace

int RaiseWithoutFocus(void* display, unsigned long window) {
    auto* dpy = static_cast<Display*>(display);
    if (dpy == nullptr) {
        return -1;
    }
    XRaiseWindow(dpy, window);
    const int before = WindowsAbove(dpy, window);
    if (before < 0) {
        XFlush(dpy);
        return -1;
    }
    // From a pager (source 2): the user's own request; no sibling; above.
    AskWindowManager(dpy, window, "_NET_RESTACK_WINDOW", {2, None, Above});
    XFlush(dpy);
    int above = before;
    for (int i = 0; i < 25 && above != 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        above = WindowsAbove(dpy, window);
    }
    return above < 0 ? before : above;
}

void SetStayAbove(void* display, unsigned long window, bool above) {
    auto* dpy = static_cast<Display*>(display);
    if (dpy == nullptr) {
        return;
    }
    // _NET_WM_STATE_ADD or _REMOVE of ABOVE, from a normal application.
    AskWindowManager(
        dpy, window, "_NET_WM_STATE",
        {above ? 1 : 0, static_cast<long>(XInternAtom(dpy, "_NET_WM_STATE_ABOVE", False)), 0, 1});
    if (above) {
        XRaiseWindow(dpy, window);
    }
    XFlush(dpy);
}
