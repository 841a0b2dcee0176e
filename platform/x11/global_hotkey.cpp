/*
 * Grabs a key combination on the root window and counts its presses. Grab opens a private
 * connection, requests the key once for each lock state, and keeps the connection only if no
 * request was refused. The owner then watches ConnectionFd and calls TakePresses when input
 * arrives. Releasing means closing the connection, which also happens on destruction and before
 * each new Grab.
 */
#include "platform/x11/global_hotkey.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace {

// File-wide because an Xlib error handler receives no user data. The handler is also process-wide,
// so two grabs must not run at the same time.
bool grabRefused = false;

// Stands in for Xlib's default handler, which would end the program on a refused grab. Xlib
// ignores the return value.
int NoteGrabError(Display* /*display*/, XErrorEvent* error) {
    if (error->error_code == BadAccess) {
        grabRefused = true;
    }
    return 0;
}

// The lock modifiers a grab must also cover: none, Caps Lock, Num Lock
// (Mod2 on every common layout) and both.
constexpr unsigned kLockVariants[] = {0, LockMask, Mod2Mask, LockMask | Mod2Mask};

// Translates the bits one by one: kGrabControl | kGrabAlt, which is 6, becomes ControlMask |
// Mod1Mask.
unsigned XMask(unsigned modifiers) {
    unsigned mask = 0;
    if ((modifiers & kGrabShift) != 0) {
        mask |= ShiftMask;
    }
    if ((modifiers & kGrabControl) != 0) {
        mask |= ControlMask;
    }
    if ((modifiers & kGrabAlt) != 0) {
        mask |= Mod1Mask;
    }
    if ((modifiers & kGrabSuper) != 0) {
        mask |= Mod4Mask;
    }
    return mask;
}

}  // namespace

GlobalHotkey::~GlobalHotkey() {
    Release();
}

void GlobalHotkey::Release() {
    if (display_ == nullptr) {
        return;
    }
    auto* display = static_cast<Display*>(display_);
    XCloseDisplay(display);  // the server drops the connection's grabs with it
    display_ = nullptr;
}

bool GlobalHotkey::Grab(const std::string& keysymName, unsigned modifiers, std::string* error) {
    // The old grab goes first, so asking for the same combination again does not collide with it.
    // A failed call therefore leaves nothing grabbed.
    Release();
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        *error = "the X display does not answer";
        return false;
    }
    const KeySym symbol = XStringToKeysym(keysymName.c_str());
    // A symbol can be valid yet absent from this keyboard; both cases end as code 0, which is no
    // real key code.
    const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display, symbol);
    if (code == 0) {
        XCloseDisplay(display);
        *error = "the keyboard has no key " + keysymName;
        return false;
    }
    const unsigned mask = XMask(modifiers);
    const Window root = DefaultRootWindow(display);
    // Settles earlier requests, so that their errors do not reach the handler installed next.
    XSync(display, False);
    grabRefused = false;
    const auto previous = XSetErrorHandler(NoteGrabError);
    // X compares the modifiers exactly, so a grab without Caps Lock would miss the key while Caps
    // Lock is on.
    for (const unsigned locks : kLockVariants) {
        XGrabKey(display, code, mask | locks, root, False, GrabModeAsync, GrabModeAsync);
    }
    // XGrabKey only queues a request. This round trip brings back any refusal while our handler is
    // still in place.
    XSync(display, False);
    XSetErrorHandler(previous);
    if (grabRefused) {
        // One refused variant fails the whole grab; closing the connection also gives up the
        // variants that were granted.
        XCloseDisplay(display);
        *error = "another program holds it";
        return false;
    }
    // A held key repeats as presses alone, so one hold is one press.
    XkbSetDetectableAutoRepeat(display, True, nullptr);
    // No general root window events are wanted; a grabbed key is reported to the grabbing client
    // without being selected here.
    XSelectInput(display, root, 0);
    XFlush(display);
    display_ = display;
    keycode_ = code;
    modifiers_ = mask;
    down_ = false;
    return true;
}

int GlobalHotkey::ConnectionFd() const {
    return display_ != nullptr ? ConnectionNumber(static_cast<Display*>(display_)) : -1;
}

int GlobalHotkey::TakePresses() {
    if (display_ == nullptr) {
        return 0;
    }
    auto* display = static_cast<Display*>(display_);
    int presses = 0;
    // XNextEvent blocks on an empty queue, so it is called only while XPending reports events.
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == KeyPress && event.xkey.keycode == keycode_) {
            // Repeats arrive as further presses without a release: press, press, release, press
            // counts as 2. The state outlives the call, so a key held between two calls is not
            // counted again.
            if (!down_) {
                ++presses;
            }
            down_ = true;
        } else if (event.type == KeyRelease && event.xkey.keycode == keycode_) {
            down_ = false;
        }
    }
    return presses;
}
