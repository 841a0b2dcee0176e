#include "platform/x11/scratch_window.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstring>

// The pixels go to the server through shared memory where it offers it, as
// Qt's backing store sends the overlay's picture.
struct ScratchWindow::Shared {
    XShmSegmentInfo segment{};
    XImage* image = nullptr;
};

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
    AttachShared(width, height);
}

void ScratchWindow::AttachShared(int32_t width, int32_t height) {
    auto* dpy = static_cast<::Display*>(display_);
    if (XShmQueryExtension(dpy) == False) {
        return;
    }
    auto shared = std::make_unique<Shared>();
    shared->image = XShmCreateImage(
        dpy, static_cast<Visual*>(visual_), static_cast<unsigned>(depth_), ZPixmap, nullptr,
        &shared->segment, static_cast<unsigned>(width), static_cast<unsigned>(height));
    if (shared->image == nullptr) {
        return;
    }
    const size_t bytes = static_cast<size_t>(shared->image->bytes_per_line) * height;
    shared->segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    void* memory = shared->segment.shmid < 0 ? reinterpret_cast<void*>(-1)
                                             : shmat(shared->segment.shmid, nullptr, 0);
    if (memory == reinterpret_cast<void*>(-1)) {
        if (shared->segment.shmid >= 0) {
            shmctl(shared->segment.shmid, IPC_RMID, nullptr);
        }
        XDestroyImage(shared->image);
        return;
    }
    shared->segment.shmaddr = shared->image->data = static_cast<char*>(memory);
    shared->segment.readOnly = False;
    const bool attached = XShmAttach(dpy, &shared->segment) != False;
    XSync(dpy, False);
    // Removed once the server holds it too: it goes when both let go.
    shmctl(shared->segment.shmid, IPC_RMID, nullptr);
    if (!attached) {
        shmdt(memory);
        shared->image->data = nullptr;
        XDestroyImage(shared->image);
        return;
    }
    shared_ = std::move(shared);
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
        rows += top;
        top = 0;
    }
    if (!Ok() || rows <= 0) {
        return;
    }
    auto* dpy = static_cast<::Display*>(display_);
    if (shared_ && width <= shared_->image->width && top + rows <= shared_->image->height) {
        // The server may still read the last picture sent: it is done first.
        XSync(dpy, False);
        const auto line = static_cast<size_t>(shared_->image->bytes_per_line);
        for (int32_t y = top; y < top + rows; ++y) {
            std::memcpy(shared_->image->data + line * static_cast<size_t>(y),
                        pixels + static_cast<size_t>(y) * width, static_cast<size_t>(width) * 4);
        }
        XShmPutImage(dpy, window_, static_cast<GC>(gc_), shared_->image, 0, top, 0, top,
                     static_cast<unsigned>(width), static_cast<unsigned>(rows), False);
        return;
    }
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
        if (shared_) {
            XShmDetach(dpy, &shared_->segment);
            XSync(dpy, False);
            shmdt(shared_->segment.shmaddr);
            shared_->image->data = nullptr;
            XDestroyImage(shared_->image);
        }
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
