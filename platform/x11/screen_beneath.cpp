/*
 * Finds the content rectangle of the window under a point beneath the overlay, and reads the
 * colours the root shows in a rectangle. The first search walks the root's children downwards from
 * the overlay, then descends from the matching top-level window to its client. The pixel read
 * tries shared memory, falls back to XGetImage, and converts either image to the same format. Both
 * replace Xlib's process-wide error handler for a while and put the former one back, so the order
 * of XSync and handler changes matters.
 */
#include "platform/x11/screen_beneath.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstring>
#include <deque>

namespace {

// The window's children, bottom to top.
std::vector<Window> Children(Display* dpy, Window window, Window* parent = nullptr) {
    Window root = None;
    Window up = None;
    Window* children = nullptr;
    unsigned int count = 0;
    std::vector<Window> list;
    // A failed query leaves the list empty and the parent None, so callers see a vanished window
    // as one without relatives.
    if (XQueryTree(dpy, window, &root, &up, &children, &count) != 0) {
        list.assign(children, children + count);
    }
    if (children != nullptr) {
        XFree(children);
    }
    if (parent != nullptr) {
        *parent = up;
    }
    return list;
}

// The child of the root that holds `window` (a window manager's frame, or
// the window itself).
Window TopLevelOf(Display* dpy, Window window) {
    const Window root = DefaultRootWindow(dpy);
    // For a client inside a frame the climb goes from client to frame, whose parent is the root,
    // and returns the frame. The bound of 64 steps ends the climb even if the tree changes
    // meanwhile.
    for (int depth = 0; window != None && depth < 64; ++depth) {
        Window parent = None;
        Children(dpy, window, &parent);
        // The root itself has no parent and a failed query reports none; both end the climb at the
        // window reached so far.
        if (parent == root || parent == None) {
            return window;
        }
        window = parent;
    }
    return None;
}

bool HasWmState(Display* dpy, Window window) {
    const Atom wmState = XInternAtom(dpy, "WM_STATE", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // A length of zero asks for no content: the returned type alone tells whether the property
    // exists, being None when it does not.
    const bool has = XGetWindowProperty(dpy, window, wmState, 0, 0, False, AnyPropertyType, &type,
                                        &format, &count, &after, &data) == Success &&
                     type != None;
    if (data != nullptr) {
        XFree(data);
    }
    return has;
}

// The client window of a top-level one: the first below it (breadth first)
// that a window manager marked with WM_STATE; without a window manager the
// top-level window is its own client.
Window ClientOf(Display* dpy, Window top) {
    if (HasWmState(dpy, top)) {
        return top;
    }
    std::deque<Window> queue{top};
    // At most 4096 windows have their children listed, which bounds the round trips on a very
    // large tree.
    for (int seen = 0; !queue.empty() && seen < 4096; ++seen) {
        const Window w = queue.front();
        queue.pop_front();
        for (Window child : Children(dpy, w)) {
            if (HasWmState(dpy, child)) {
                return child;
            }
            queue.push_back(child);
        }
    }
    return top;
}

// Reads X errors (a window gone while it is looked at) without ending.
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

// Set by NoteFailure. X errors arrive later than the request that caused them, so the flag means
// something only after an XSync.
bool failed = false;
int NoteFailure(Display*, XErrorEvent*) {
    failed = true;
    return 0;
}

// The root's pixels in `area` through memory shared with the server, so
// that they need not pass through the connection (on Xvfb a 4K read takes
// about 200 ms either way, spent in the server); none where the server
// offers no shared memory.
XImage* SharedRootImage(Display* dpy, const Rect& area, XShmSegmentInfo& segment) {
    if (XShmQueryExtension(dpy) == False) {
        return nullptr;
    }
    const int screen = DefaultScreen(dpy);
    XImage* image = XShmCreateImage(dpy, DefaultVisual(dpy, screen), DefaultDepth(dpy, screen),
                                    ZPixmap, nullptr, &segment, static_cast<unsigned>(area.Width()),
                                    static_cast<unsigned>(area.Height()));
    if (image == nullptr) {
        return nullptr;
    }
    segment.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(image->bytes_per_line) * image->height,
                           IPC_CREAT | 0600);
    void* memory =
        segment.shmid < 0 ? reinterpret_cast<void*>(-1) : shmat(segment.shmid, nullptr, 0);
    if (memory == reinterpret_cast<void*>(-1)) {
        if (segment.shmid >= 0) {
            shmctl(segment.shmid, IPC_RMID, nullptr);
        }
        XDestroyImage(image);
        return nullptr;
    }
    segment.shmaddr = image->data = static_cast<char*>(memory);
    segment.readOnly = False;
    // Errors of earlier requests are delivered to the former handler here, so that they are not
    // taken for a refused attach.
    XSync(dpy, False);
    failed = false;
    const XErrorHandler previous = XSetErrorHandler(NoteFailure);
    bool read = XShmAttach(dpy, &segment) != False;
    // A refusal must have arrived before the image is requested, since the server can write only
    // into a segment it has attached.
    XSync(dpy, False);
    read =
        read && !failed &&
        XShmGetImage(dpy, DefaultRootWindow(dpy), image, area.left, area.top, AllPlanes) != False;
    XSync(dpy, False);
    read = read && !failed;
    // The pixels are already in the segment, so the server can let go of it; the client's own
    // mapping stays for the caller to read.
    XShmDetach(dpy, &segment);
    XSync(dpy, False);
    XSetErrorHandler(previous);
    // Removal takes effect when the last mapping goes, so the memory stays readable until shmdt
    // and is not left behind if the program ends early.
    shmctl(segment.shmid, IPC_RMID, nullptr);
    if (!read) {
        shmdt(memory);
        image->data = nullptr;
        XDestroyImage(image);
        return nullptr;
    }
    return image;
}

}  // namespace

std::optional<Rect> ClientAreaBeneath(void* display, Point point, unsigned long overlay) {
    auto* dpy = static_cast<Display*>(display);
    if (dpy == nullptr) {
        return std::nullopt;
    }
    XSync(dpy, False);
    const XErrorHandler previous = XSetErrorHandler(IgnoreError);
    const Window root = DefaultRootWindow(dpy);
    const Window own = overlay != 0 ? TopLevelOf(dpy, overlay) : None;
    const std::vector<Window> stack = Children(dpy, root);
    // From the top down, starting beneath the overlay where it is a child of
    // the root (an override-redirect overlay may be stacked anywhere).
    size_t from = stack.size();
    // With five children and the overlay at index 3, the search below looks at 2, 1 and 0. If the
    // overlay is not found, `from` stays at the size and the whole stack is searched.
    for (size_t i = 0; i < stack.size(); ++i) {
        if (stack[i] == own) {
            from = i;
        }
    }
    std::optional<Rect> found;
    for (size_t i = from; i-- > 0 && !found;) {
        XWindowAttributes top{};
        // Unmapped windows and InputOnly ones show nothing, so they cannot be what is seen at the
        // point.
        if (XGetWindowAttributes(dpy, stack[i], &top) == 0 || top.map_state != IsViewable ||
            top.c_class != InputOutput || top.override_redirect) {
            continue;
        }
        // X gives the position of the border's outer corner but a size without the border: a 100
        // pixel wide window with a border of 2 covers 104.
        const Rect outer{top.x, top.y, top.x + top.width + 2 * top.border_width,
                         top.y + top.height + 2 * top.border_width};
        if (!outer.Contains(point)) {
            continue;
        }
        const Window client = ClientOf(dpy, stack[i]);
        XWindowAttributes attributes{};
        int x = 0;
        int y = 0;
        Window child = None;
        // If the client vanished since it was found, `found` stays empty and the loop goes on to
        // the next window down.
        if (XGetWindowAttributes(dpy, client, &attributes) != 0 &&
            XTranslateCoordinates(dpy, client, root, 0, 0, &x, &y, &child) != 0) {
            found = Rect{x, y, x + attributes.width, y + attributes.height};
        }
    }
    XSync(dpy, False);
    XSetErrorHandler(previous);
    return found;
}

bool ReadRootPixels(void* display, const Rect& area, std::vector<uint32_t>& pixels) {
    auto* dpy = static_cast<Display*>(display);
    if (dpy == nullptr || area.IsEmpty()) {
        return false;
    }
    XShmSegmentInfo segment{};
    XImage* image = SharedRootImage(dpy, area, segment);
    const bool shared = image != nullptr;
    if (!shared) {
        image = XGetImage(dpy, DefaultRootWindow(dpy), area.left, area.top,
                          static_cast<unsigned>(area.Width()), static_cast<unsigned>(area.Height()),
                          AllPlanes, ZPixmap);
    }
    if (image == nullptr) {
        return false;
    }
    const int32_t width = area.Width();
    const int32_t height = area.Height();
    // Resized only once an image was obtained, so on failure the caller's vector keeps its
    // content.
    pixels.resize(static_cast<size_t>(width) * height);
    // In this layout a whole row can be copied at once, and only the top byte needs clearing;
    // other layouts go pixel by pixel through XGetPixel.
    const bool direct = image->bits_per_pixel == 32 && image->red_mask == 0xFF0000 &&
                        image->green_mask == 0xFF00 && image->blue_mask == 0xFF &&
                        image->byte_order == LSBFirst;
    for (int32_t y = 0; y < height; ++y) {
        uint32_t* out = pixels.data() + static_cast<size_t>(y) * width;
        if (direct) {
            std::memcpy(out, image->data + static_cast<size_t>(y) * image->bytes_per_line,
                        static_cast<size_t>(width) * 4);
            for (int32_t x = 0; x < width; ++x) {
                out[x] &= 0xFFFFFFu;
            }
            continue;
        }
        for (int32_t x = 0; x < width; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            // Scales a channel of any width to 0..255. For the mask 0xF800 the shift is 11 and the
            // top value 31, so 16 becomes 16 * 255 / 31 = 131 and 31 becomes 255. An empty mask is
            // answered first because the shift loop needs a set bit to stop at.
            const auto channel = [p](unsigned long mask) {
                if (mask == 0) {
                    return 0u;
                }
                int shift = 0;
                while (((mask >> shift) & 1) == 0) {
                    ++shift;
                }
                const unsigned long top = mask >> shift;
                return static_cast<uint32_t>(((p & mask) >> shift) * 255 / top);
            };
            out[x] = channel(image->red_mask) << 16 | channel(image->green_mask) << 8 |
                     channel(image->blue_mask);
        }
    }
    // The shared pixels belong to the segment, not to the image, so they are unmapped here and the
    // image is destroyed without them.
    if (shared) {
        shmdt(segment.shmaddr);
        image->data = nullptr;
    }
    XDestroyImage(image);
    return true;
}
