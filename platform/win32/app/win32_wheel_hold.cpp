#include "platform/win32/app/win32_wheel_hold.h"

namespace {

// The window the notches go to while the hook is installed (one overlay a
// process, one gesture at a time).
HWND heldWindow = nullptr;

LRESULT CALLBACK LowLevelMouse(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && heldWindow != nullptr) {
        const auto* info = reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam);
        const LPARAM point = MAKELPARAM(info->pt.x, info->pt.y);
        if (wParam == WM_MOUSEWHEEL) {
            const auto delta = static_cast<WORD>(HIWORD(info->mouseData));
            PostMessageW(heldWindow, kHeldWheelMessage, delta, point);
            return 1;  // the gesture's notch, not the window beneath's
        }
        if (wParam == WM_MOUSEMOVE) {
            PostMessageW(heldWindow, kHeldMoveMessage, 0, point);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

bool WheelHold::Hold(HWND window) {
    if (hook_ != nullptr) {
        return true;
    }
    heldWindow = window;
    hook_ = SetWindowsHookExW(WH_MOUSE_LL, LowLevelMouse, GetModuleHandleW(nullptr), 0);
    if (hook_ == nullptr) {
        heldWindow = nullptr;
        return false;
    }
    return true;
}

void WheelHold::Release() {
    if (hook_ == nullptr) {
        return;
    }
    UnhookWindowsHookEx(hook_);
    hook_ = nullptr;
    heldWindow = nullptr;
}
