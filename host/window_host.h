// WindowHost: every window-system operation the core asks for. Front ends
// implement it; the headless host implements it for tests and tools. All
// rectangles and points are in screen pixels unless named otherwise.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/geometry.h"
#include "host/draw_surface.h"
#include "host/hotkey.h"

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
};

// What a host calls back on the window it carries: every input the core
// handles. A front end translates its native events into these calls and
// knows no more of the window than this. Points are client pixels unless
// named otherwise.
class HostedWindow {
  public:
    virtual ~HostedWindow() = default;
    // Called once when the window exists, before it is first shown.
    virtual bool OnInitDialog() = 0;
    // Paints the whole client area; called inside every RedrawWindow.
    virtual bool OnEraseBkgnd(DrawSurface& surface) = 0;
    virtual void OnTimer(uint32_t id) = 0;

    virtual void OnLButtonDown(uint32_t flags, Point point) = 0;
    virtual void OnMouseMove(uint32_t flags, Point point) = 0;
    virtual void OnLButtonUp(uint32_t flags, Point point) = 0;
    virtual void OnRButtonUp(uint32_t flags, Point point) = 0;
    // zDelta: +120 a notch away from the user, -120 toward.
    virtual bool OnMouseWheel(uint32_t flags, int16_t zDelta, Point point) = 0;
    // A key going down while the window has the keyboard.
    virtual bool OnKeyDown(Key key) = 0;
    // A command identifier, as a chosen menu item sends it.
    virtual bool OnCommand(uint32_t id) = 0;
    // A system-menu command.
    virtual void OnSysCommand(uint32_t id, int64_t lParam) = 0;
    // A close request: Alt+F4, the system menu's or the window manager's
    // Close, or the program asked to stop (a signal).
    virtual void OnClose() = 0;
    // The desktop session is ending: whatever is to be kept is stored now.
    virtual void OnEndSession() = 0;
    // Paints the picture as a layer for other programs: what the window
    // shows, without the hover mark.
    virtual void PaintExport(DrawSurface& surface) { OnEraseBkgnd(surface); }
    // The colour of the outline around every drawn pixel, when the window
    // wants one (the host adds it to every picture, AddContrastOutline).
    virtual std::optional<Colorref> OutlineColour() const { return std::nullopt; }
    // The tray icon was clicked, or the show/hide key pressed anywhere.
    virtual void OnShowHide() {}
    // The menu the tray icon shows, made afresh for each showing; nullptr
    // for none.
    virtual const CMenu* TrayMenu() { return nullptr; }
};

class WindowHost {
  public:
    virtual ~WindowHost() = default;

    // The window whose paints and timers this host drives.
    virtual void Attach(HostedWindow* window) = 0;
    // Creates the window, initialises it and runs it until EndModal.
    virtual int32_t RunModal(HostedWindow& window) = 0;

    virtual Rect GetWindowRect() = 0;
    // The primary screen's rectangle.
    virtual Rect DesktopRect() = 0;
    // The rectangle around all screens together.
    virtual Rect VirtualDesktopRect() = 0;
    // Moves and sizes the window; the caller requests the repaint.
    virtual void MoveWindow(const Rect& rect) = 0;
    // Moves, sizes and shows the window in the topmost band or out of it.
    virtual void SetWindowPos(bool topmost, const Rect& rect) = 0;
    // Layered window: pixels of `key` neither shown nor hit, the rest shown
    // with opacity alpha / 255.
    virtual void SetLayeredAttributes(Colorref key, uint8_t alpha) = 0;
    // Repaints the whole window synchronously: the window's OnEraseBkgnd has
    // run and the picture is presented when this returns.
    virtual void RedrawWindow() = 0;
    // Repaints the part of the window inside `client` (client coordinates);
    // the rest of the picture stays as it is. A host may repaint more.
    virtual void RedrawRect(const Rect& client) {
        (void)client;
        RedrawWindow();
    }

    virtual void SetTimer(uint32_t id, uint32_t milliseconds) = 0;
    virtual void KillTimer(uint32_t id) = 0;
    virtual void SetCapture() = 0;
    virtual void ReleaseCapture() = 0;
    virtual Point GetCursorPos() = 0;
    virtual bool IsKeyDown(Key key) = 0;

    virtual CursorHandle LoadCursor(int32_t resourceId) = 0;
    virtual void SetCursor(CursorHandle cursor) = 0;
    virtual IconHandle LoadIcon(int32_t resourceId) = 0;
    virtual void SetBigIcon(IconHandle icon) = 0;
    // Appends a string item to the window's system menu; false when the
    // window has none.
    virtual bool AppendSystemMenuItem(uint32_t id, const std::string& text) = 0;

    // Shows the menu with its top-left at the point and returns the chosen
    // command, 0 when none was chosen.
    virtual uint32_t TrackPopupMenu(const CMenu& menu, Point screen) = 0;
    // Opens a page with the desktop's browser; failures are silent.
    virtual void OpenWebPage(const std::string& url) = 0;
    // Runs the About box modally.
    virtual void ShowAboutBox() = 0;
    // Shows a warning in a small window of its own that does not block the
    // overlay; returns at once.
    virtual void ShowMessage(const std::string& title, const std::string& text) = 0;
    // Shows a warning and returns once the user has closed it: for what
    // must be read before the program ends.
    virtual void ShowMessageAndWait(const std::string& title, const std::string& text) = 0;
    // Ends the window's modal run with the result.
    virtual void EndModal(int32_t result) = 0;

    // The per-user roaming application-data folder, if it can be determined.
    virtual std::optional<std::string> AppDataFolder() = 0;

    // Asks the user where to save a picture, in the platform's own save
    // dialog; nothing when the user cancels.
    virtual std::optional<std::string> AskSavePictureName() = 0;
    // Writes the window's export paint (HostedWindow::PaintExport) as a PNG
    // of the window's size, key pixels transparent; false and why on failure.
    virtual bool SavePicture(const std::string& path, std::string* error) = 0;
    // Asks the user for a colour in the platform's colour chooser, starting
    // at `initial`; nothing when the user cancels.
    virtual std::optional<Colorref> ChooseColour(Colorref initial) = 0;
    // Asks for a line of text in a small dialog of the platform; nothing
    // when the user cancels.
    virtual std::optional<std::string> AskText(const std::string& title,
                                               const std::string& prompt) = 0;
    // Asks a question the user answers yes or no; true for yes.
    virtual bool AskYesNo(const std::string& title, const std::string& question) = 0;
    // Hides the window, or shows it again where it was.
    virtual void ShowWindow(bool shown) = 0;
    // Puts the program's icon in the desktop's notification area: a left
    // click calls the window's OnShowHide, a right click shows its
    // TrayMenu. False when the desktop has no notification area.
    virtual bool ShowTrayIcon() = 0;
    // Takes the key combination from every program: each press calls the
    // window's OnShowHide. False and why when it cannot be had (another
    // program holds it).
    virtual bool GrabHotkey(const Hotkey& hotkey, std::string* error) = 0;
};
