// What the X window manager can do for the overlay window.
#pragma once

#include <initializer_list>

// Whether the window manager keeps a window above others when asked
// (it offers _NET_WM_STATE_ABOVE). Under a Wayland compositor that does not
// (sway, for one), a managed window is tiled or centred and where it asks to
// be is ignored: the overlay then bypasses it with an override-redirect
// window, which the compositor shows above every window at its own place.
// `display`: an Xlib Display*.
bool WindowManagerKeepsAbove(void* display);

// Sends the window manager a request about `window`: an EWMH client message
// `message` to the root window with up to five 32-bit values (the rest 0).
// `display`: an Xlib Display*.
void AskWindowManager(void* display, unsigned long window, const char* message,
                      std::initializer_list<long> values);

// Brings the window to the front without taking the keyboard: asked of the
// window manager as a pager asks it (_NET_RESTACK_WINDOW, source 2), which
// window managers carry out without their focus-stealing rules; raised
// directly where none lists its windows. Then waits, up to half a second,
// for the window manager's stacking list to show it. Returns how many
// listed windows stay above it (0: it is in front), or -1 where no window
// manager lists windows (the direct raise then holds).
int RaiseWithoutFocus(void* display, unsigned long window);

// Asks the window manager to keep the window above others, or not, without
// moving it (_NET_WM_STATE_ABOVE); without a window manager the window is
// raised when it goes on top.
void SetStayAbove(void* display, unsigned long window, bool above);
