// The Windows front end's window: the overlay window made from dialog
// template 139, layered with the colour key, painted through GDI into a DIB
// section and copied to the screen in one BitBlt. It translates the
// window's messages into the complete events the core takes and carries out
// the window's host calls; the dialogs and the desktop's services are apart
// (Win32Dialogs, Win32Desktop). It knows no more of the window than
// HostedWindow.
#pragma once

#include <map>
#include <optional>

#include "frame/frame_layout.h"
#include "host/window_host.h"
#include "platform/win32/app/win32_wheel_hold.h"
#include "platform/win32/gdi/gdi_surface.h"
#include "platform/win32/windows_api.h"

// What else answers the overlay window's messages (the desktop's services).
class Win32MessageHandler {
  public:
    virtual ~Win32MessageHandler() = default;
    // True when the message was this handler's.
    virtual bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    // The window is about to go.
    virtual void Release() = 0;
};

class Win32Host : public WindowHost {
  public:
    explicit Win32Host(HINSTANCE instance);
    ~Win32Host() override;
    Win32Host(const Win32Host&) = delete;
    Win32Host& operator=(const Win32Host&) = delete;

    // The overlay's window, once it exists, for the dialogs it owns.
    const HWND& Window() const { return hwnd_; }
    // The overlay as the host holds it, for what calls it back apart from
    // the host.
    HostedWindow*& WindowSlot() { return window_; }
    void SetMessageHandler(Win32MessageHandler* handler) { messageHandler_ = handler; }

    // WindowHost.
    void Attach(HostedWindow* window) override { window_ = window; }
    // Creates the window, initialises it and runs its message loop until
    // EndModal, the way a modal dialog does, with the key hook before the
    // dialog manager.
    int32_t RunModal(HostedWindow& window) override;
    void EndModal(int32_t result) override;
    Screens GetScreens() override;
    void MoveWindow(const Rect& rect) override;
    void SetWindowPos(bool topmost, const Rect& rect) override;
    void SetLayeredAttributes(Colorref key, uint8_t alpha) override;
    void ShowWindow(bool shown) override;
    void RedrawWindow() override;
    std::unique_ptr<PixelCanvas> NewCanvas(int32_t width, int32_t height) override;
    void SetTimer(uint32_t id, uint32_t milliseconds) override;
    void KillTimer(uint32_t id) override;
    void SetCapture() override;
    void ReleaseCapture() override;
    // A low-level mouse hook for the gesture (the capture where the system
    // refuses the hook).
    void HoldWheel(bool hold) override;
    HostCapabilities Capabilities() override;
    CursorHandle LoadCursor(int32_t resourceId, int32_t side) override;
    void SetBandWidth(int32_t band) override;
    void SetClickThrough(bool all) override;
    void SetCursor(CursorHandle cursor) override;
    IconHandle LoadIcon(int32_t resourceId) override;
    void SetBigIcon(IconHandle icon) override;
    bool AppendSystemMenuItem(uint32_t id, const std::string& text) override;
    uint32_t TrackPopupMenu(const CMenu& menu, Point screen) override;

  private:
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);
    // Paints the picture into the surface and copies it to the window.
    void PaintInto(HDC dc);
    // The key hook: what the window's pre-translation does with a key.
    bool PreTranslate(const MSG& msg);

    // The window's screen rectangle.
    Rect WindowRect() const;
    // The pointer's place off the window, pushed to the overlay when it
    // moved since the last look (Windows shows it to every program).
    void LookAtPointer();

    HINSTANCE instance_;
    HWND hwnd_ = nullptr;
    Rect requested_;        // the window's place as the overlay last set it
    int32_t band_ = kBand;  // the ruler band's width now
    CursorHandle cursor_ = 0;
    HostedWindow* window_ = nullptr;
    GdiSurface surface_{1, 1};
    bool ended_ = false;
    int32_t result_ = 0;
    uint32_t systemMenuItem_ = 0;
    std::map<CursorHandle, HCURSOR> cursors_;
    std::map<IconHandle, HICON> icons_;
    Win32MessageHandler* messageHandler_ = nullptr;
    UINT raiseMessage_ = 0;  // a later start of the program asks for the overlay
    WheelHold wheelHold_;
    // The pointer's place at the last look, and whether the window asked to
    // hear when the pointer leaves it.
    std::optional<Point> pointerSeen_;
    bool trackingLeave_ = false;
};
