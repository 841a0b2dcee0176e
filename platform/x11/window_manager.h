// What the X window manager can do for the overlay window.
#pragma once

// Whether the window manager keeps a window above others when asked
// (it offers _NET_WM_STATE_ABOVE). Under a Wayland compositor that does not
// (sway, for one), a managed window is tiled or centred and where it asks to
// be is ignored: the overlay then bypasses it with an override-redirect
// window, which the compositor shows above every window at its own place.
// `display`: an Xlib Display*.
bool WindowManagerKeepsAbove(void* display);
