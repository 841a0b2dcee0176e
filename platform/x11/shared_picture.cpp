/*
 * Keeps a window's pixels in client memory and copies parts of them into the window, from a
 * segment shared with the server or, failing that, from an ordinary vector sent over the
 * connection. Reserve() chooses the storage, Pixels() hands it out for writing and Put() sends a
 * part; PutKeyed() does the writing and the sending for a picture with a key colour. A pointer
 * from Pixels() holds only until Reserve() has to grow the storage. The display must stay open
 * until the object is destroyed.
 */
#include "platform/x11/shared_picture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>

#include "platform/present/transparent_key.h"

namespace {

// A server that cannot reach the client's memory (on another machine)
// refuses the attach with an error, which must not end the program.
bool attachRefused = false;
int NoteRefusal(Display* /*display*/, XErrorEvent* /*error*/) {
    attachRefused = true;
    return 0;
}

}  // namespace

// Keeps the Xlib types out of the header. The image's data pointer and the segment's address are
// the same memory.
struct SharedPicture::Shared {
    XShmSegmentInfo segment{};
    XImage* image = nullptr;
};

SharedPicture::SharedPicture(void* display, unsigned long window)
    : display_(display), window_(window) {
    auto* dpy = static_cast<Display*>(display_);
    XWindowAttributes attributes;
    if (dpy == nullptr || window_ == 0 || XGetWindowAttributes(dpy, window_, &attributes) == 0) {
        // A null display marks the object unusable: Reserve() then returns false and Put() does
        // nothing.
        display_ = nullptr;
        return;
    }
    visual_ = attributes.visual;
    depth_ = attributes.depth;
    gc_ = XCreateGC(dpy, window_, 0, nullptr);
}

SharedPicture::~SharedPicture() {
    Release();
    if (display_ != nullptr && gc_ != nullptr) {
        XFreeGC(static_cast<Display*>(display_), static_cast<GC>(gc_));
    }
}

void SharedPicture::Release() {
    if (shared_) {
        auto* dpy = static_cast<Display*>(display_);
        XShmDetach(dpy, &shared_->segment);
        // Waits until the server has finished outstanding puts and detached, before the client
        // gives up its own mapping.
        XSync(dpy, False);
        shmdt(shared_->segment.shmaddr);
        shared_->image->data = nullptr;
        XDestroyImage(shared_->image);
        shared_.reset();
    }
    local_.clear();
    putPending_ = false;
    width_ = height_ = stride_ = 0;
}

bool SharedPicture::Reserve(int32_t width, int32_t height) {
    if (display_ == nullptr || width <= 0 || height <= 0) {
        return false;
    }
    // Storage is reused when both sides fit: after 800 x 600, a request for 640 x 480 keeps
    // everything, including the stride of the larger picture. A request for 900 x 100 replaces it
    // with exactly that size, so the height shrinks too.
    if (width <= width_ && height <= height_) {
        return true;
    }
    Release();
    if (AttachShared(width, height)) {
        return true;
    }
    local_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    width_ = width;
    height_ = height;
    stride_ = width;
    return true;
}

bool SharedPicture::AttachShared(int32_t width, int32_t height) {
    auto* dpy = static_cast<Display*>(display_);
    if (XShmQueryExtension(dpy) == False) {
        return false;
    }
    auto shared = std::make_unique<Shared>();
    shared->image = XShmCreateImage(
        dpy, static_cast<Visual*>(visual_), static_cast<unsigned>(depth_), ZPixmap, nullptr,
        &shared->segment, static_cast<unsigned>(width), static_cast<unsigned>(height));
    if (shared->image == nullptr) {
        return false;
    }
    // Callers write each pixel as one uint32_t, so an image with another pixel size cannot be
    // used.
    if (shared->image->bits_per_pixel != 32) {
        XDestroyImage(shared->image);
        return false;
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
        return false;
    }
    shared->segment.shmaddr = shared->image->data = static_cast<char*>(memory);
    shared->segment.readOnly = False;
    XSync(dpy, False);  // errors of earlier requests go to the usual handler
    attachRefused = false;
    const XErrorHandler previous = XSetErrorHandler(NoteRefusal);
    bool attached = XShmAttach(dpy, &shared->segment) != False;
    // Forces a refusal to arrive while NoteRefusal is still installed.
    XSync(dpy, False);
    attached = attached && !attachRefused;
    XSetErrorHandler(previous);
    // Removed once the server holds it too: it goes when both let go.
    shmctl(shared->segment.shmid, IPC_RMID, nullptr);
    if (!attached) {
        shmdt(memory);
        shared->image->data = nullptr;
        XDestroyImage(shared->image);
        return false;
    }
    // The size is set only after success; on failure it stays at the zeros Release() left, and
    // Reserve() falls back to local memory.
    width_ = width;
    height_ = height;
    // Counted in pixels, not bytes: a line of 4000 bytes gives a stride of 1000.
    stride_ = shared->image->bytes_per_line / 4;
    shared_ = std::move(shared);
    return true;
}

uint32_t* SharedPicture::Pixels() {
    if (shared_) {
        if (putPending_) {
            // The server may still be reading the last part put.
            XSync(static_cast<Display*>(display_), False);
            putPending_ = false;
        }
        return reinterpret_cast<uint32_t*>(shared_->image->data);
    }
    // Local pixels need no wait, because XPutImage has copied them into the request by the time it
    // returns. Null means nothing is reserved.
    return local_.empty() ? nullptr : local_.data();
}

void SharedPicture::Put(int32_t x, int32_t y, int32_t width, int32_t height) {
    // The part is clipped to the reserved size: x = -10 with width = 50 leaves columns 0 to 39.
    const int32_t left = std::max(x, 0);
    const int32_t top = std::max(y, 0);
    const int32_t right = std::min(x + width, width_);
    const int32_t bottom = std::min(y + height, height_);
    if (display_ == nullptr || right <= left || bottom <= top) {
        return;
    }
    auto* dpy = static_cast<Display*>(display_);
    const auto w = static_cast<unsigned>(right - left);
    const auto h = static_cast<unsigned>(bottom - top);
    if (shared_) {
        // The server reads the segment some time after this call. No completion event is asked for
        // (False), so putPending_ makes the next Pixels() wait instead.
        XShmPutImage(dpy, window_, static_cast<GC>(gc_), shared_->image, left, top, left, top, w, h,
                     False);
        putPending_ = true;
    } else if (!local_.empty()) {
        // A temporary header around the local pixels, with nothing copied yet; the last argument
        // is the line length in bytes.
        XImage* image =
            XCreateImage(dpy, static_cast<Visual*>(visual_), static_cast<unsigned>(depth_), ZPixmap,
                         0, reinterpret_cast<char*>(local_.data()), static_cast<unsigned>(width_),
                         static_cast<unsigned>(height_), 32, stride_ * 4);
        if (image == nullptr) {
            return;
        }
        XPutImage(dpy, window_, static_cast<GC>(gc_), image, left, top, left, top, w, h);
        // XDestroyImage would otherwise free the vector's memory.
        image->data = nullptr;  // the pixels are ours
        XDestroyImage(image);
    }
    XFlush(dpy);
}

void SharedPicture::PutKeyed(const uint32_t* pixels, int32_t width, int32_t height, Point at,
                             uint32_t keyPixel, const Rect& part) {
    const Rect window = part.Intersected(Rect{0, 0, width_, height_});
    uint32_t* to = window.IsEmpty() ? nullptr : Pixels();
    if (to == nullptr) {
        return;
    }
    // The visible share of the picture. For a part spanning columns 0 to 100 and a 50 wide picture
    // at x = 20, columns 0 to 19 and 70 to 99 are cleared and 20 to 69 are converted.
    const Rect picture = window.Intersected(Rect{at.x, at.y, at.x + width, at.y + height});
    for (int32_t y = window.top; y < window.bottom; ++y) {
        uint32_t* row = to + static_cast<size_t>(y) * stride_;
        if (picture.IsEmpty() || y < picture.top || y >= picture.bottom) {
            std::fill(row + window.left, row + window.right, 0u);
            continue;
        }
        std::fill(row + window.left, row + picture.left, 0u);
        std::fill(row + picture.right, row + window.right, 0u);
        // The source position is relative to the picture's corner: with at.x = -5 and picture.left
        // = 0, reading starts at source column 5.
        const uint32_t* from =
            pixels + static_cast<size_t>(y - at.y) * width + (picture.left - at.x);
        present::KeyToTransparent(from, row + picture.left, static_cast<size_t>(picture.Width()),
                                  keyPixel);
    }
    Put(window.left, window.top, window.Width(), window.Height());
}
