/*
 * Tests the default X display by opening a connection and closing it again at once.
 */
#include "platform/x11/display_check.h"

#include <X11/Xlib.h>

bool DisplayAnswers() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return false;
    }
    XCloseDisplay(display);
    return true;
}
