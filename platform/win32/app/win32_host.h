// The Windows front end: the overlay window made from dialog template 139,
// layered with the colour key, painted through GDI into a DIB section and
// copied to the screen in one BitBlt. It translates the window's messages
// into the core's input calls and carries out the host calls; it knows no
// more of the window than HostedWindow.
#pragma once

#include <map>

#include "host/window_host.h"
#include "platform/win32/gdi/gdi_surface.h"
#include "platform/win32/windows_api.h"

class Win32Host : public WindowHost {
  public:
    explicit Win32Host(HINSTANCE instance);
    ~Win32Host() override;
    Win32Host(const Win32Host&) = delete;
    Win32Host& operator=(const Win32Host&) = delete;

    void Attach(HostedWindow* window) override { window_ = window; }
    // Creates the window, initialises it and runs its message loop until
    // EndModal, the way a modal dialog does, with the key hook before the
    // dialog manager.
    int32_t RunModal(HostedWindow& window) override;
    Rect GetWindowRect() override;
    Rect DesktopRect() override;
    Rect VirtualDesktopRect() override;
    void MoveWindow(const Rect& rect) override;
    void SetWindowPos(bool topmost, const Rect& rect) override;
    void SetLayeredAttributes(Colorref key, uint8_t alpha) override;
    void RedrawWindow() override;
    void SetTimer(uint32_t id, uint32_t milliseconds) override;
    void KillTimer(uint32_t id) override;
    void SetCapture() override;
    void ReleaseCapture() override;
    Point GetCursorPos() override;
    bool IsKeyDown(Key key) override;
    CursorHandle LoadCursor(int32_t resourceId) override;
    void SetCursor(CursorHandle cursor) override;
    IconHandle LoadIcon(int32_t resourceId) override;
    void SetBigIcon(IconHandle icon) override;
    bool AppendSystemMenuItem(uint32_t id, const std::string& text) override;
    uint32_t TrackPopupMenu(const CMenu& menu, Point screen) override;
    void OpenWebPage(const std::string& url) override;
    void ShowAboutBox() override;
    void ShowMessage(const std::string& title, const std::string& text) override;
    void ShowMessageAndWait(const std::string& title, const std::string& text) override;
    void EndModal(int32_t result) override;
    std::optional<std::string> AppDataFolder() override;
    std::optional<std::string> AskSavePictureName() override;
    bool SavePicture(const std::string& path, std::string* error) override;
    std::optional<Colorref> ChooseColour(Colorref initial) override;
    std::optional<std::string> AskText(const std::string& title,
                                       const std::string& prompt) override;
    bool AskYesNo(const std::string& title, const std::string& question) override;
    void ShowWindow(bool shown) override;
    bool ShowTrayIcon() override;
    bool GrabHotkey(const Hotkey& hotkey, std::string* error) override;

  private:
    // The tray icon's notifications: a left click, a right click.
    void OnTrayNotification(UINT notification);
    bool AddTrayIcon();
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);
    // Paints the picture into the surface and copies it to the window.
    void PaintInto(HDC dc);
    // The key hook: what the window's pre-translation does with a key.
    bool PreTranslate(const MSG& msg);

    HINSTANCE instance_;
    void AddOutline(GdiSurface& picture);
    HWND hwnd_ = nullptr;
    HostedWindow* window_ = nullptr;
    GdiSurface surface_{1, 1};
    bool ended_ = false;
    int32_t result_ = 0;
    uint32_t systemMenuItem_ = 0;
    std::map<CursorHandle, HCURSOR> cursors_;
    std::map<IconHandle, HICON> icons_;
    bool trayShown_ = false;
    bool hotkeyRegistered_ = false;
    UINT raiseMessage_ = 0;    // a later start of the program asks for the overlay
    UINT taskbarCreated_ = 0;  // the shell's message when the taskbar starts again
};
