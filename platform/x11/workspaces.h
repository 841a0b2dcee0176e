// Keeps a top-level window on every workspace of an EWMH window manager.
#pragma once

// Asks for the window on all workspaces (_NET_WM_DESKTOP 0xFFFFFFFF): the
// property for its next mapping, and a request to the window manager for a
// window that is mapped now. `display`: an Xlib Display*.
void ShowOnAllWorkspaces(void* display, unsigned long window);
