// The Windows host: Win32 and GDI.
// Implements:
//  - the overlay as a modeless dialog without caption (named "Plenwick"),
//    a layered window whose colour key makes the frame's inside see-through
//    and click-through, topmost when asked;
//  - painting through GdiSurface into the window;
//  - pointer, wheel and keys pushed as complete events (the key hook runs
//    before the dialog manager); the capture with SetCapture; the wheel
//    held for a gesture by a low-level mouse hook (WheelHold), since a
//    capture gets no input over another program's window;
//  - per-monitor DPI (v2): WM_DPICHANGED rescales the chrome around the
//    frame; WM_DISPLAYCHANGE re-reads the screens;
//  - timers, cursors, icons, the system menu item, popup menus from the
//    core's menu model; WS_EX_TRANSPARENT for the lock; the raise a second
//    start asks for.
// Does not implement: workspaces (Windows has virtual desktops the program
// does not manage).
#include "platform/win32/app/win32_host.h"

#include <windowsx.h>

#include <memory>
#include <string>

#include "frame/frame_layout.h"
#include "platform/win32/app/single_instance_win32.h"
#include "platform/win32/app/win32_cursor.h"
#include "platform/win32/app/win32_keys.h"
#include "platform/win32/app/win32_menu.h"
#include "platform/win32/app/win32_screens.h"
#include "platform/win32/gdi/gdi_surface.h"
#include "resources/cursor_images.h"

namespace {

constexpr int kOverlayTemplate = 139;
// The host's own timer: where the pointer is off the window (the overlay's
// timers are numbered from 1 up).
constexpr UINT_PTR kPointerLookTimer = 0x7001;
constexpr UINT kPointerLookMs = 100;

Rect RectOf(const RECT& r) {
    return Rect{r.left, r.top, r.right, r.bottom};
}

}  // namespace

Win32Host::Win32Host(HINSTANCE instance) : instance_(instance) {}

Win32Host::~Win32Host() {
    if (hwnd_ != nullptr) {
        DestroyWindow(hwnd_);
    }
}

int32_t Win32Host::RunModal(HostedWindow& window) {
    window_ = &window;
    ended_ = false;
    hwnd_ = CreateDialogParamW(instance_, MAKEINTRESOURCEW(kOverlayTemplate), nullptr, DialogProc,
                               reinterpret_cast<LPARAM>(this));
    if (hwnd_ == nullptr) {
        return -1;
    }
    ::SetTimer(hwnd_, kPointerLookTimer, kPointerLookMs, nullptr);
    MSG msg;
    while (!ended_ && GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (PreTranslate(msg)) {
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    if (messageHandler_ != nullptr) {
        messageHandler_->Release();
    }
    DestroyWindow(hwnd_);
    hwnd_ = nullptr;
    return result_;
}

bool Win32Host::PreTranslate(const MSG& msg) {
    if (msg.hwnd != hwnd_ && !IsChild(hwnd_, msg.hwnd)) {
        return false;
    }
    // F10 is a system key: Shift+F10 comes as a system key message.
    if (msg.message == WM_SYSKEYDOWN && msg.wParam == VK_F10 && GetKeyState(VK_SHIFT) < 0) {
        window_->OnKeyDown(KeyEvent{Key::Menu, false});
        return true;
    }
    if (msg.message == WM_KEYDOWN) {
        const Key key = KeyOfVirtualKey(static_cast<uint32_t>(msg.wParam));
        if (window_->OnKeyDown(
                KeyEvent{key, GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_SHIFT) < 0})) {
            return true;
        }
        // Enter and Escape never reach the dialog manager, which would end
        // the dialog with them.
        if (key == Key::Return || key == Key::Escape) {
            return false;
        }
    }
    return IsDialogMessageW(hwnd_, const_cast<MSG*>(&msg)) != 0;
}

INT_PTR CALLBACK Win32Host::DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
        auto* host = reinterpret_cast<Win32Host*>(lParam);
        host->hwnd_ = hwnd;
        SetPropW(hwnd, kOverlayWindowProperty, reinterpret_cast<HANDLE>(1));
        // A name for task switchers; the window still has no caption bar.
        SetWindowTextW(hwnd, L"Plenwick");
        host->raiseMessage_ = RegisterWindowMessageW(kRaiseMessageName);
        KeepDialogSizeAcrossDpi(hwnd);
        return host->window_->OnInitDialog() ? TRUE : FALSE;
    }
    auto* host = reinterpret_cast<Win32Host*>(GetWindowLongPtrW(hwnd, DWLP_USER));
    if (host == nullptr || host->window_ == nullptr) {
        return FALSE;
    }
    return host->Handle(message, wParam, lParam);
}

INT_PTR Win32Host::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    // A pointer message's place, in the window and on the screen (a wheel
    // message carries the screen's).
    const Point at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    const auto pointer = [&](bool screenPoint) {
        POINT client{at.x, at.y};
        POINT screen{at.x, at.y};
        if (screenPoint) {
            ScreenToClient(hwnd_, &client);
        } else {
            ClientToScreen(hwnd_, &screen);
        }
        return PointerEvent{Point{client.x, client.y}, Point{screen.x, screen.y}};
    };
    if (raiseMessage_ != 0 && message == raiseMessage_) {
        // Another start of the program: the user asked for the overlay.
        // It comes up without taking the keyboard from the program in use.
        window_->OnStartedAgain();  // shown where hidden, unlocked where locked
        ::SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return TRUE;
    }
    if (message == kHeldWheelMessage || message == kHeldMoveMessage) {
        // What the wheel gesture's hook took: a notch, or a move that ends
        // the gesture. Both carry the pointer's screen point.
        POINT client{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        const Point screen{client.x, client.y};
        ScreenToClient(hwnd_, &client);
        const PointerEvent event{Point{client.x, client.y}, screen};
        if (message == kHeldWheelMessage) {
            window_->OnMouseWheel(event, static_cast<int16_t>(LOWORD(wParam)));
        } else {
            window_->OnMouseMove(event);
        }
        return TRUE;
    }
    if (messageHandler_ != nullptr && messageHandler_->HandleMessage(message, wParam, lParam)) {
        return TRUE;
    }
    switch (message) {
        case WM_GETMINMAXINFO: {
            // No resizing by the system below the smallest window.
            auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
            info->ptMinTrackSize.x = SmallestWindowSide(band_);
            info->ptMinTrackSize.y = SmallestWindowSide(band_);
            return TRUE;
        }
        case WM_DPICHANGED:
            // The suggested rectangle would change what the frame measures:
            // the overlay rescales its chrome around the frame instead.
            window_->OnScreensChanged();
            return TRUE;
        case WM_DISPLAYCHANGE:
            window_->OnScreensChanged();
            return TRUE;
        case WM_ERASEBKGND:
            PaintInto(reinterpret_cast<HDC>(wParam));
            SetWindowLongPtrW(hwnd_, DWLP_MSGRESULT, 1);
            return TRUE;
        case WM_PAINT: {
            // Everything is drawn in the erase step.
            PAINTSTRUCT ps;
            BeginPaint(hwnd_, &ps);
            EndPaint(hwnd_, &ps);
            return TRUE;
        }
        case WM_HOTKEY:
            return TRUE;
        case WM_TIMER:
            if (wParam == kPointerLookTimer) {
                LookAtPointer();
            } else {
                window_->OnTimer(static_cast<uint32_t>(wParam));
            }
            return TRUE;
        case WM_LBUTTONDOWN:
            window_->OnLButtonDown(pointer(false));
            return TRUE;
        case WM_MOUSEMOVE:
            if (!trackingLeave_) {
                TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, hwnd_, 0};
                trackingLeave_ = TrackMouseEvent(&track) != FALSE;
            }
            pointerSeen_ = pointer(false).screen;
            window_->OnMouseMove(pointer(false));
            return TRUE;
        case WM_MOUSELEAVE:
            trackingLeave_ = false;
            pointerSeen_.reset();  // the next look tells where it went
            window_->OnMouseLeave();
            return TRUE;
        case WM_LBUTTONUP:
            window_->OnLButtonUp(pointer(false));
            return TRUE;
        case WM_RBUTTONUP:
            window_->OnRButtonUp(pointer(false));
            return TRUE;
        case WM_MOUSEWHEEL:
            window_->OnMouseWheel(pointer(true), GET_WHEEL_DELTA_WPARAM(wParam));
            return TRUE;
        case WM_SETCURSOR:
            // The cursor the overlay chose, over its window; the class's
            // arrow where it chose none.
            if (LOWORD(lParam) == HTCLIENT) {
                const auto it = cursors_.find(cursor_);
                ::SetCursor(it != cursors_.end() && it->second != nullptr
                                ? it->second
                                : LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)));
                SetWindowLongPtrW(hwnd_, DWLP_MSGRESULT, TRUE);
                return TRUE;
            }
            return FALSE;
        case WM_WINDOWPOSCHANGED: {
            // A place the overlay did not ask for (the system's doing).
            const auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
            if ((pos->flags & SWP_NOMOVE) == 0 || (pos->flags & SWP_NOSIZE) == 0) {
                const Rect now = WindowRect();
                if (now != requested_) {
                    requested_ = now;
                    window_->OnWindowPlaced(now);
                }
            }
            return FALSE;
        }
        case WM_SYSCOMMAND:
            window_->OnSysCommand(static_cast<uint32_t>(wParam), lParam);
            // The rest of the system menu (move, close...) is the system's.
            return systemMenuItem_ != 0 && (wParam & 0xFFF0) == systemMenuItem_;
        case WM_QUERYENDSESSION:
            SetWindowLongPtrW(hwnd_, DWLP_MSGRESULT, TRUE);
            return TRUE;
        case WM_ENDSESSION:
            if (wParam != 0) {
                // The session ends: the settings are stored before the
                // program is ended without further messages.
                window_->OnEndSession();
            }
            return TRUE;
        case WM_COMMAND:
            if (LOWORD(wParam) == IDCANCEL || LOWORD(wParam) == IDOK) {
                // A close request (Alt+F4, the system menu's Close): stores
                // the settings and ends, as Close does.
                window_->OnClose();
            } else {
                window_->OnCommand(LOWORD(wParam));
            }
            return TRUE;
        default:
            return FALSE;
    }
}

void Win32Host::PaintInto(HDC dc) {
    RECT r;
    GetClientRect(hwnd_, &r);
    if (surface_.Width() != r.right || surface_.Height() != r.bottom) {
        surface_.Resize(r.right, r.bottom);
    }
    window_->PaintWindow(surface_);
    GdiFlush();
    BitBlt(dc, 0, 0, r.right, r.bottom, surface_.Dc(), 0, 0, SRCCOPY);
}

Rect Win32Host::WindowRect() const {
    RECT r{};
    ::GetWindowRect(hwnd_, &r);
    return RectOf(r);
}

Screens Win32Host::GetScreens() {
    return ScreensWithScales();
}

void Win32Host::SetClickThrough(bool all) {
    // A layered window with WS_EX_TRANSPARENT takes no pointer input at all.
    const LONG_PTR style = GetWindowLongPtrW(hwnd_, GWL_EXSTYLE);
    SetWindowLongPtrW(hwnd_, GWL_EXSTYLE,
                      all ? (style | WS_EX_TRANSPARENT) : (style & ~LONG_PTR{WS_EX_TRANSPARENT}));
}

void Win32Host::SetBandWidth(int32_t band) {
    band_ = band;
}

std::unique_ptr<PixelCanvas> Win32Host::NewCanvas(int32_t width, int32_t height) {
    return std::make_unique<GdiSurface>(width, height);
}

void Win32Host::MoveWindow(const Rect& rect) {
    requested_ = rect;
    ::MoveWindow(hwnd_, rect.left, rect.top, rect.Width(), rect.Height(), TRUE);
}

void Win32Host::SetWindowPos(bool topmost, const Rect& rect) {
    requested_ = rect;
    ::SetWindowPos(hwnd_, topmost ? HWND_TOPMOST : HWND_NOTOPMOST, rect.left, rect.top,
                   rect.Width(), rect.Height(), SWP_SHOWWINDOW);
}

void Win32Host::SetLayeredAttributes(Colorref key, uint8_t alpha) {
    const LONG_PTR style = GetWindowLongPtrW(hwnd_, GWL_EXSTYLE);
    if ((style & WS_EX_LAYERED) == 0) {
        SetWindowLongPtrW(hwnd_, GWL_EXSTYLE, style | WS_EX_LAYERED);
    }
    SetLayeredWindowAttributes(hwnd_, key, alpha, LWA_COLORKEY | LWA_ALPHA);
}

void Win32Host::RedrawWindow() {
    ::RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void Win32Host::SetTimer(uint32_t id, uint32_t milliseconds) {
    ::SetTimer(hwnd_, id, milliseconds, nullptr);
}

void Win32Host::KillTimer(uint32_t id) {
    ::KillTimer(hwnd_, id);
}

void Win32Host::SetCapture() {
    ::SetCapture(hwnd_);
}

void Win32Host::ReleaseCapture() {
    ::ReleaseCapture();
}

void Win32Host::HoldWheel(bool hold) {
    if (!hold) {
        if (wheelHold_.Held()) {
            wheelHold_.Release();
        } else {
            ::ReleaseCapture();
        }
    } else if (!wheelHold_.Hold(hwnd_)) {
        ::SetCapture(hwnd_);
    }
}

HostCapabilities Win32Host::Capabilities() {
    HostCapabilities can;
    can.blend = true;
    can.tray = true;
    can.keysEverywhere = true;
    can.workspaces = false;
    can.pointerAnywhere = true;
    return can;
}

void Win32Host::LookAtPointer() {
    POINT p{};
    // Over the window its own messages tell it too, and keep the place
    // seen current, so that a look pushes only what they did not.
    if (!::GetCursorPos(&p)) {
        return;
    }
    const Point at{p.x, p.y};
    if (pointerSeen_ != at) {
        pointerSeen_ = at;
        window_->OnPointerSeen(at);
    }
}

CursorHandle Win32Host::LoadCursor(int32_t resourceId, int32_t side) {
    if (side == 32) {
        cursors_[resourceId] = LoadCursorW(instance_, MAKEINTRESOURCEW(resourceId));
        return resourceId;
    }
    const CursorHandle handle = resourceId * 1000 + side;
    if (cursors_.count(handle) == 0) {
        cursors_[handle] = MakeCursor(CursorImageFor(resourceId, side));
    }
    return handle;
}

void Win32Host::SetCursor(CursorHandle cursor) {
    cursor_ = cursor;
    const auto it = cursors_.find(cursor);
    ::SetCursor(it != cursors_.end() && it->second != nullptr
                    ? it->second
                    : LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)));
}

IconHandle Win32Host::LoadIcon(int32_t resourceId) {
    icons_[resourceId] = static_cast<HICON>(LoadImageW(
        instance_, MAKEINTRESOURCEW(resourceId), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
    return resourceId;
}

void Win32Host::SetBigIcon(IconHandle icon) {
    const auto it = icons_.find(icon);
    if (it != icons_.end()) {
        SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(it->second));
    }
}

bool Win32Host::AppendSystemMenuItem(uint32_t id, const std::string& text) {
    const HMENU menu = GetSystemMenu(hwnd_, FALSE);
    if (menu == nullptr) {
        return false;
    }
    systemMenuItem_ = id;
    return AppendMenuA(menu, MF_STRING, id, text.c_str()) != 0;
}

uint32_t Win32Host::TrackPopupMenu(const CMenu& menu, Point screen) {
    const HMENU native = BuildNativeMenu(menu);
    // The menu closes on a click elsewhere only when the owner is in front.
    SetForegroundWindow(hwnd_);
    const BOOL chosen =
        ::TrackPopupMenu(native, TPM_LEFTALIGN | TPM_LEFTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY,
                         screen.x, screen.y, 0, hwnd_, nullptr);
    DestroyMenu(native);
    return static_cast<uint32_t>(chosen);
}

void Win32Host::EndModal(int32_t result) {
    result_ = result;
    ended_ = true;
    PostMessageW(hwnd_, WM_NULL, 0, 0);
}

void Win32Host::ShowWindow(bool shown) {
    // Shown without taking the keyboard from the program in use.
    ::ShowWindow(hwnd_, shown ? SW_SHOWNOACTIVATE : SW_HIDE);
}
