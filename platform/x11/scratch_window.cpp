/*
 * Opens its own connection to the default X display, creates an unmapped window there and fills it
 * with rows of pixels through a SharedPicture. The constructor stores the display first and the
 * window later, so Ok() turns true only when both exist, and drawing, mapping and moving do
 * nothing until then. Map() waits for the server, whereas Unmap(), Move() and Resize() only queue
 * their request, so a caller that needs them carried out calls Sync().
 */
#include "platform/x11/scratch_window.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>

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
    // A window whose visual differs from its parent's needs its own colormap and border pixel, or
    // the server refuses it with BadMatch.
    attributes.colormap = XCreateColormap(dpy, DefaultRootWindow(dpy), info.visual, AllocNone);
    attributes.border_pixel = 0;
    attributes.background_pixmap = None;
    window_ = XCreateWindow(dpy, DefaultRootWindow(dpy), 0, 0, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), 0, info.depth, InputOutput, info.visual,
                            CWColormap | CWBorderPixel | CWBackPixmap, &attributes);
    XSync(dpy, False);
    picture_ = std::make_unique<SharedPicture>(display_, window_);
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
    // Rows above the picture (a hover mark reaching past its edge) are not
    // in it.
    if (top < 0) {
        // With top = -3 and rows = 10, rows becomes 7 and copying starts at row 0.
        rows += top;
        top = 0;
    }
    if (!Ok() || rows <= 0) {
        return;
    }
    // Rows keep their place in the picture, so rows 100 to 119 need room for 120 rows.
    if (!picture_->Reserve(width, top + rows)) {
        return;
    }
    uint32_t* to = picture_->Pixels();
    const auto line = static_cast<size_t>(picture_->Stride());
    for (int32_t y = top; y < top + rows; ++y) {
        std::memcpy(to + line * static_cast<size_t>(y), pixels + static_cast<size_t>(y) * width,
                    static_cast<size_t>(width) * 4);
    }
    picture_->Put(0, top, width, rows);
}

ScratchWindow::~ScratchWindow() {
    if (display_ != nullptr) {
        auto* dpy = static_cast<::Display*>(display_);
        // The picture detaches its memory and frees its GC through this connection, so it must go
        // before XCloseDisplay; left to member destruction it would go after.
        picture_.reset();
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
