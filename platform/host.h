// WindowHost: every window-system operation the core asks for. Front ends
// implement it; the headless host implements it for tests and tools. All
// rectangles and points are in screen pixels unless named otherwise.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/geometry.h"
#include "render/draw_surface.h"

class CMenu;

using CursorHandle = int32_t;
using IconHandle = int32_t;

// What a host calls back on the window it carries.
class HostedWindow {
  public:
    virtual ~HostedWindow() = default;
    // Called once when the window exists, before it is first shown.
    virtual bool OnInitDialog() = 0;
    // Paints the whole client area; called inside every RedrawWindow.
    virtual bool OnEraseBkgnd(DrawSurface& surface) = 0;
    virtual void OnTimer(uint32_t id) = 0;
};

// Virtual keys the overlay reads.
inline constexpr int32_t kVkReturn = 0x0D;
inline constexpr int32_t kVkControl = 0x11;
inline constexpr int32_t kVkEscape = 0x1B;
inline constexpr int32_t kVkLeft = 0x25;
inline constexpr int32_t kVkUp = 0x26;
inline constexpr int32_t kVkRight = 0x27;
inline constexpr int32_t kVkDown = 0x28;
inline constexpr int32_t kVkAdd = 0x6B;
inline constexpr int32_t kVkSubtract = 0x6D;
inline constexpr int32_t kVkOemPlus = 0xBB;
inline constexpr int32_t kVkOemMinus = 0xBD;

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

    virtual void SetTimer(uint32_t id, uint32_t milliseconds) = 0;
    virtual void KillTimer(uint32_t id) = 0;
    virtual void SetCapture() = 0;
    virtual void ReleaseCapture() = 0;
    virtual Point GetCursorPos() = 0;
    virtual bool IsKeyDown(int32_t virtualKey) = 0;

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
    // Ends the window's modal run with the result.
    virtual void EndModal(int32_t result) = 0;

    // The per-user roaming application-data folder, if it can be determined.
    virtual std::optional<std::string> AppDataFolder() = 0;
};
