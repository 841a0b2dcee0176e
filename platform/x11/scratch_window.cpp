#include "platform/x11/scratch_window.h"

#include <X11/Xlib.h>

ScratchWindow::ScratchWindow(int32_t width, int32_t height) {
    ::Display* dpy = XOpenDisplay(nullptr);
    if (dpy == nullptr) {
        return;
    }
    display_ = dpy;
    window_ = XCreateSimpleWindow(dpy, DefaultRootWindow(dpy), 0, 0, static_cast<unsigned>(width),
                                  static_cast<unsigned>(height), 0, 0, 0);
    XSetWindowBackgroundPixmap(dpy, window_, None);
    XSync(dpy, False);
}

void ScratchWindow::Map() {
    if (display_ != nullptr) {
        XMapWindow(static_cast<::Display*>(display_), window_);
        Sync();
    }
}

ScratchWindow::~ScratchWindow() {
    if (display_ != nullptr) {
        auto* dpy = static_cast<::Display*>(display_);
        XDestroyWindow(dpy, window_);
        XCloseDisplay(dpy);
    }
}

void ScratchWindow::Sync() {
    if (display_ != nullptr) {
        XSync(static_cast<::Display*>(display_), False);
    }
}
