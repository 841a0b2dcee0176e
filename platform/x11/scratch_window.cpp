#include "platform/x11/scratch_window.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

ScratchWindow::ScratchWindow(int32_t width, int32_t height, bool argb) {
    ::Display* dpy = XOpenDisplay(nullptr);
    if (dpy == nullptr) {
        return;
    }
    display_ = dpy;
    XVisualInfo info{};
    if (argb) {
        if (XMatchVisualInfo(dpy, DefaultScreen(dpy), 32, TrueColor, &info) == 0) {
            return;
        }
    } else {
        info.visual = DefaultVisual(dpy, DefaultScreen(dpy));
        info.depth = DefaultDepth(dpy, DefaultScreen(dpy));
    }
    XSetWindowAttributes attributes{};
    attributes.colormap = XCreateColormap(dpy, DefaultRootWindow(dpy), info.visual, AllocNone);
    attributes.border_pixel = 0;
    attributes.background_pixmap = None;
    window_ = XCreateWindow(dpy, DefaultRootWindow(dpy), 0, 0, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), 0, info.depth, InputOutput, info.visual,
                            CWColormap | CWBorderPixel | CWBackPixmap, &attributes);
    visual_ = info.visual;
    depth_ = info.depth;
    gc_ = XCreateGC(dpy, window_, 0, nullptr);
    XSync(dpy, False);
}

void ScratchWindow::Map() {
    if (Ok()) {
        XMapWindow(static_cast<::Display*>(display_), window_);
        Sync();
    }
}

void ScratchWindow::Unmap() {
    if (Ok()) {
        XUnmapWindow(static_cast<::Display*>(display_), window_);
    }
}

void ScratchWindow::Move(int32_t x, int32_t y) {
    if (Ok()) {
        XMoveWindow(static_cast<::Display*>(display_), window_, x, y);
    }
}

void ScratchWindow::Resize(int32_t width, int32_t height) {
    if (Ok()) {
        XResizeWindow(static_cast<::Display*>(display_), window_, static_cast<unsigned>(width),
                      static_cast<unsigned>(height));
    }
}

void ScratchWindow::PutRows(const uint32_t* pixels, int32_t width, int32_t top, int32_t rows) {
    if (!Ok() || rows <= 0) {
        return;
    }
    auto* dpy = static_cast<::Display*>(display_);
    XImage* image = XCreateImage(
        dpy, static_cast<Visual*>(visual_), static_cast<unsigned>(depth_), ZPixmap, 0,
        const_cast<char*>(reinterpret_cast<const char*>(pixels + static_cast<size_t>(top) * width)),
        static_cast<unsigned>(width), static_cast<unsigned>(rows), 32, width * 4);
    if (image == nullptr) {
        return;
    }
    XPutImage(dpy, window_, static_cast<GC>(gc_), image, 0, 0, 0, top, static_cast<unsigned>(width),
              static_cast<unsigned>(rows));
    image->data = nullptr;  // the pixels are the caller's
    XDestroyImage(image);
}

ScratchWindow::~ScratchWindow() {
    if (display_ != nullptr) {
        auto* dpy = static_cast<::Display*>(display_);
        if (gc_ != nullptr) {
            XFreeGC(dpy, static_cast<GC>(gc_));
        }
        if (window_ != 0) {
            XDestroyWindow(dpy, window_);
        }
        XCloseDisplay(dpy);
    }
}

void ScratchWindow::Sync() {
    if (display_ != nullptr) {
        XSync(static_cast<::Display*>(display_), False);
    }
}
