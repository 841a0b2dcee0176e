// The window seam: the events a host pushes into the overlay window
// (HostedWindow) and the window operations the core asks of the host
// (WindowHost). The user's dialogs and the desktop's services are apart
// (user_dialogs.h, desktop_services.h). Front ends implement them; the
// headless host implements them for tests and tools. All rectangles and
// points are in screen pixels unless named otherwise.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/geometry.h"
#include "host/hotkey.h"
#include "host/pixel_canvas.h"

class CMenu;

using CursorHandle = int32_t;
using IconHandle = int32_t;

// The keys the core knows; a front end maps its native keys onto these with
// a table (both plus keys of a keyboard to Plus, both minus keys to Minus).
enum class Key : int32_t {
    Other,
    Return,
    Escape,
    Control,
    Left,
    Up,
    Right,
    Down,
    Plus,
    Minus,
    // The digit keys of the main keyboard and the keypad.
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    // The menu key, or Shift+F10: the main menu, from the keyboard.
    Menu,
    // F: fit the frame to the window beneath; with Shift, to the picture.
    F,
};

// A pointer event as the host saw it: where, in the window's own pixels
// and on the desktop, and the buttons held (bit 0: the left button).
struct PointerEvent {
    Point client;
    Point screen;
};

// A key going down, with the modifier the overlay reads.
struct KeyEvent {
    Key key = Key::Other;
    bool control = false;
    bool shift = false;
};

// One screen and the scale the overlay's chrome has on it: the user's wish
// where there is one, else the screen's density (1 at 96 dpi).
struct ScreenArea {
    Rect rect;
    double scale = 1.0;
    // The part windows may cover, without the desktop's panels; empty where
    // the host does not know it (then the whole screen).
    Rect work = {};
};

// The screens, as the core places windows on them.
struct Screens {
    Rect primary;  // the primary screen
    Rect all;      // around all screens together
    // Each screen with its scale; a host that lists none has the scale 1
    // everywhere.
    std::vector<ScreenArea> areas = {};
};

// What a host's window system offers the overlay. The overlay reads it once
// at start; a host whose offer changes while it runs (a compositing
// manager started or stopped) tells the window again.
struct HostCapabilities {
    // Shows the window's opacity (an X11 desktop without a compositing
    // manager shows every pixel opaque).
    bool blend = true;
    // A notification area where the overlay can put its icon.
    bool tray = false;
    // A key grabbed with DesktopServices::GrabHotkey reaches the overlay
    // whichever program has the keyboard (an X11 grab under a Wayland
    // compositor sees only keys sent to X11 programs).
    bool keysEverywhere = true;
    // The windows beneath the overlay can be found, and the screen's pixels
    // read (Fit).
    bool windowBeneath = true;
    bool screenPixels = true;
    // Workspaces, and keeping a window on all of them.
    bool workspaces = false;
    // The window system shows every program where the pointer is, off the
    // window too: the host pushes that place (OnPointerSeen). Under Wayland
    // a program learns of the pointer only over its own surface.
    bool pointerAnywhere = true;
    // The window system can end the program without a chance to save on
    // the way out (Qt ends a program at once when its Wayland connection
    // breaks): changes are saved sooner.
    bool endsWithoutNotice = false;
};

// What a host calls back on the window it carries: every input the core
// handles, complete (the core asks nothing back to read an event). A front
// end translates its native events into these calls and knows no more of
// the window than this.
class HostedWindow {
  public:
    virtual ~HostedWindow() = default;
    // Called once when the window exists, before it is first shown.
    virtual bool OnInitDialog() = 0;
    // Paints the whole picture onto the host's canvas, finished (outline
    // included); called inside every RedrawWindow and RedrawRect.
    virtual void PaintWindow(PixelCanvas& canvas) = 0;
    virtual void OnTimer(uint32_t id) = 0;

    virtual void OnLButtonDown(const PointerEvent& event) = 0;
    virtual void OnMouseMove(const PointerEvent& event) = 0;
    // The pointer left the window's pixels that take it (into the see-through
    // inside, onto another window, off the window).
    virtual void OnMouseLeave() {}
    // The pointer moved to `screen`, off the window's pixels that take it,
    // on a window system that shows it there (HostCapabilities::
    // pointerAnywhere): the marks near it follow it as over the window.
    virtual void OnPointerSeen(Point screen) { (void)screen; }
    virtual void OnLButtonUp(const PointerEvent& event) = 0;
    virtual void OnRButtonUp(const PointerEvent& event) = 0;
    // zDelta: +120 a notch away from the user, -120 toward.
    virtual bool OnMouseWheel(const PointerEvent& event, int16_t zDelta) = 0;
    // A key going down while the window has the keyboard.
    virtual bool OnKeyDown(const KeyEvent& event) = 0;
    // A command identifier, as a chosen menu item sends it.
    virtual bool OnCommand(uint32_t id) = 0;
    // A system-menu command.
    virtual void OnSysCommand(uint32_t id, int64_t lParam) = 0;
    // A close request: Alt+F4, the system menu's or the window manager's
    // Close, or the program asked to stop (a signal).
    virtual void OnClose() = 0;
    // The desktop session is ending: whatever is to be kept is stored now.
    virtual void OnEndSession() = 0;
    // The window system put the window elsewhere than the core last asked
    // (a window manager's doing); `window` is its screen rectangle now.
    virtual void OnWindowPlaced(const Rect& window) { (void)window; }
    // The screens changed: one was added, removed or moved, or its scale
    // changed (a new density, a new wish).
    virtual void OnScreensChanged() {}
    // What the window system offers changed.
    virtual void OnCapabilitiesChanged(const HostCapabilities& capabilities) { (void)capabilities; }
    // The tray icon was clicked, or the show/hide key pressed anywhere.
    virtual void OnShowHide() {}
    // The window system went away under the program (the display server
    // ended, the window was killed): the program ends now, and the window
    // stores what would otherwise be lost, telling only standard error.
    virtual void OnConnectionLost() {}
    // The program was started again while this copy runs: the user wants
    // the overlay. It is shown where hidden and unlocked where locked; the
    // answer says what was done ("", "shown", "unlocked", "shown, unlocked")
    // for the second start to tell. The host brings it to the
    // front.
    virtual std::string OnStartedAgain() { return {}; }
    // A key grabbed with DesktopServices::GrabHotkey was pressed anywhere.
    virtual void OnHotkey(HotkeyUse use) {
        if (use == HotkeyUse::ShowHide) {
            OnShowHide();
        }
    }
    // The menu the tray icon shows, made afresh for each showing; nullptr
    // for none.
    virtual const CMenu* TrayMenu() { return nullptr; }
};

// The window: geometry, timers, pointer capture, presenting, cursors and
// the menus shown over it. The core keeps the rectangle it set; a host
// reports a place it did not ask for with HostedWindow::OnWindowPlaced.
class WindowHost {
  public:
    virtual ~WindowHost() = default;

    // The window whose paints and timers this host drives.
    virtual void Attach(HostedWindow* window) = 0;
    // Creates the window, initialises it and runs it until EndModal.
    virtual int32_t RunModal(HostedWindow& window) = 0;
    // Ends the window's modal run with the result.
    virtual void EndModal(int32_t result) = 0;

    virtual Screens GetScreens() = 0;
    // Moves and sizes the window; the caller requests the repaint.
    virtual void MoveWindow(const Rect& rect) = 0;
    // Moves, sizes and shows the window in the topmost band or out of it.
    virtual void SetWindowPos(bool topmost, const Rect& rect) = 0;
    // Layered window: pixels of `key` neither shown nor hit, the rest shown
    // with opacity alpha / 255.
    virtual void SetLayeredAttributes(Colorref key, uint8_t alpha) = 0;
    // Every click and wheel turn passes through the whole window (locked),
    // or the band's painted pixels take them again.
    virtual void SetClickThrough(bool all) { (void)all; }
    // Keeps the window on every workspace of the desktop (asked once, before
    // the window is first shown); a window system without workspaces, or
    // one that cannot, does nothing.
    virtual void SetOnAllWorkspaces(bool all) { (void)all; }
    // What the window system offers, now.
    virtual HostCapabilities Capabilities() = 0;
    // Hides the window, or shows it again where it was.
    virtual void ShowWindow(bool shown) = 0;
    // Repaints the whole window synchronously: the window's PaintWindow has
    // run and the picture is presented when this returns.
    virtual void RedrawWindow() = 0;
    // Repaints the part of the window inside `client` (client coordinates);
    // the rest of the picture stays as it is. A host may repaint more.
    virtual void RedrawRect(const Rect& client) {
        (void)client;
        RedrawWindow();
    }
    // A canvas of the platform's own drawing surface, w x h, for a picture
    // that leaves the program.
    virtual std::unique_ptr<PixelCanvas> NewCanvas(int32_t width, int32_t height) = 0;

    // The ruler band's width now (it grows with the scale): where the
    // window's painted pixels take the pointer, and, with the smallest
    // frame, the smallest window the window system may make.
    virtual void SetBandWidth(int32_t band) { (void)band; }
    // Parts of the window (client pixels) where the pointer is to be taken
    // though nothing may be painted there: the band near each handle, where
    // the mark appears. A host whose window system shows the pointer
    // everywhere (HostCapabilities::pointerAnywhere) needs none of it.
    virtual void SetPointerZones(const std::vector<Rect>& client) { (void)client; }

    virtual void SetTimer(uint32_t id, uint32_t milliseconds) = 0;
    virtual void KillTimer(uint32_t id) = 0;
    virtual void SetCapture() = 0;
    virtual void ReleaseCapture() = 0;
    // Keeps every wheel notch at the window while a wheel gesture lasts,
    // wherever the pointer is (each notch moves the mark away from under
    // it), with the pointer's moves, until released. Where the capture does
    // that (an X11 pointer grab), it is the capture.
    virtual void HoldWheel(bool hold) {
        if (hold) {
            SetCapture();
        } else {
            ReleaseCapture();
        }
    }
    // The cursor's picture at `side` x `side` pixels (32 at scale 1).
    virtual CursorHandle LoadCursor(int32_t resourceId, int32_t side) = 0;
    // The cursor shown over the window from now on; 0 for the usual arrow.
    virtual void SetCursor(CursorHandle cursor) = 0;
    virtual IconHandle LoadIcon(int32_t resourceId) = 0;
    virtual void SetBigIcon(IconHandle icon) = 0;
    // Appends a string item to the window's system menu; false when the
    // window has none.
    virtual bool AppendSystemMenuItem(uint32_t id, const std::string& text) = 0;
    // Shows the menu with its top-left at the point and returns the chosen
    // command, 0 when none was chosen.
    virtual uint32_t TrackPopupMenu(const CMenu& menu, Point screen) = 0;
};
