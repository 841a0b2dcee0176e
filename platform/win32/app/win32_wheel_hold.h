// Keeping a wheel gesture's notches at the overlay on Windows. A window that
// has the capture gets input over another program's window only while a
// button is down, so the notches of a gesture whose mark moved away from
// under the pointer would reach the window beneath. While held, a low-level
// mouse hook (installed for the gesture only) takes every notch from the
// system and posts it to the overlay, with each pointer move, which ends the
// gesture there. The hook procedure only posts: it returns at once.
#pragma once

#include "platform/win32/windows_api.h"

// Messages the hook posts to the window: a notch (wParam: the wheel's delta
// as a signed 16-bit value; lParam: the pointer's screen point) and a move
// (lParam: the new screen point).
inline constexpr UINT kHeldWheelMessage = WM_APP + 0x31;
inline constexpr UINT kHeldMoveMessage = WM_APP + 0x32;

class WheelHold {
  public:
    WheelHold() = default;
    ~WheelHold() { Release(); }
    WheelHold(const WheelHold&) = delete;
    WheelHold& operator=(const WheelHold&) = delete;

    // Installs the hook for `window`; false where the system refuses it.
    bool Hold(HWND window);
    void Release();
    bool Held() const { return hook_ != nullptr; }

  private:
    HHOOK hook_ = nullptr;
};
