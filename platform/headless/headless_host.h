// A scripted host for tests and tools.
// Implements: every WindowHost call, the dialogs, the desktop services and
// the screen reader: a virtual screen, a window rectangle, a pointer and
// keys whose events it pushes into the window (over the band's painted
// pixels as an X11 input region decides, the pointer's place elsewhere
// where the capabilities say the window system shows it), a manual clock
// that fires due timers, popup menu choices and dialog answers given in
// advance, recorded page opens, a drawing surface that every RedrawWindow
// repaints, what the window system offers as a test sets it, and a count of
// every call the core makes of it.
// Does not implement: a real window, real input or a real clock.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/desktop_services.h"
#include "host/menu.h"
#include "host/overlay_hosts.h"
#include "host/screen_reader.h"
#include "host/user_dialogs.h"
#include "host/window_host.h"
#include "platform/headless/headless_surface.h"

class HeadlessHost : public WindowHost,
                     public UserDialogs,
                     public DesktopServices,
                     public ScreenReader {
  public:
    HeadlessHost() = default;

    // Script and inspection.
    void SetDesktopRect(Rect desktop) { desktop_ = desktop; }
    void SetAppDataFolder(std::optional<std::string> folder) { appData_ = std::move(folder); }
    void SetCursorScreenPos(Point p) { cursor_ = p; }
    void SetKeyDown(Key key, bool down);
    // The windows beneath the overlay, topmost first (their content areas),
    // and the screen's picture (the desktop's width a row), as ScreenReader
    // gives them.
    void SetWindowsBeneath(std::vector<Rect> windows) { windowsBeneath_ = std::move(windows); }
    void SetScreenPicture(std::vector<uint32_t> pixels) { screenPicture_ = std::move(pixels); }
    // The four interfaces and the folder, for the overlay window.
    OverlayHosts Hosts();

    // Input, pushed into the window as a window system does: the pointer
    // moved to, pressed or released at a screen point (or where it is),
    // a wheel notch, a key going down with the keys held.
    void MovePointer(Point screen);
    void PressLeft(Point screen);
    void ReleaseLeft();
    void ReleaseRight(Point screen);
    void TurnWheel(int16_t zDelta);
    // A notch as an X11 window system delivers it to a window whose input
    // region is the band's painted pixels: to the overlay while it holds
    // the pointer or the pointer is on such a pixel, unless every click
    // passes through it; else to the window beneath (false).
    bool TurnWheelWhereItLands(int16_t zDelta);
    void PressKey(Key key, bool shift = false);
    // The event a pointer at `screen` makes over the window.
    PointerEvent EventAt(Point screen) const;
    // Whether the window takes the pointer at `screen`, as an X11 window
    // system decides with the overlay's input region (the band's painted
    // pixels): while it holds the pointer, or on such a pixel unless every
    // click passes through it.
    bool TakesPointerAt(Point screen);

    // How many calls the core made of the host since the last reset, in all
    // and of one operation.
    int32_t CallCount() const;
    int32_t CallCount(const std::string& operation) const;
    void ResetCallCounts() { calls_.clear(); }
    // Moves the window as a window manager would, telling the window.
    void PlaceWindowFromOutside(const Rect& rect);
    Rect GetWindowRect() const { return window_rect_; }
    // Advances the clock, delivering every timer that falls due, in order.
    void AdvanceClock(uint32_t milliseconds);
    uint64_t Now() const { return now_; }
    // Choices the next popup menus return, one per showing (0: dismissed).
    void QueueMenuChoice(uint32_t id) { menuChoices_.push_back(id); }
    // What the next save dialog answers (nothing: the user cancels).
    void SetSavePictureName(std::optional<std::string> path) { savePicture_ = std::move(path); }
    // What the next colour chooser answers (nothing: the user cancels).
    void SetChosenColour(std::optional<Colorref> colour) { chosenColour_ = colour; }
    // What the next text dialogs answer, one per dialog (none left: the
    // user cancels), and what yes-or-no questions answer.
    void QueueTextAnswer(std::optional<std::string> text) {
        textAnswers_.push_back(std::move(text));
    }
    void SetYesNoAnswer(bool yes) { yesNo_ = yes; }
    // What the window system offers; a running window hears of a change as
    // from a window system.
    void SetCapabilities(const HostCapabilities& offers);
    // A combination some other program holds.
    void SetHotkeyTaken(std::optional<Hotkey> taken) { hotkeyTaken_ = std::move(taken); }
    // A desktop where no key can be taken from every program, and why.
    void SetHotkeysUnavailable(std::string why) { hotkeysUnavailable_ = std::move(why); }
    // The window's answers to the tray icon and the grabbed key.
    void ClickTrayIcon();
    uint32_t ChooseFromTrayMenu(uint32_t id);
    void PressHotkey(HotkeyUse use = HotkeyUse::ShowHide);

    HeadlessSurface& Surface() { return surface_; }
    int32_t PaintCount() const { return paintCount_; }
    bool Shown() const { return shown_; }
    bool Topmost() const { return topmost_; }
    bool Layered() const { return layered_; }
    Colorref LayerKey() const { return layerKey_; }
    uint8_t LayerAlpha() const { return layerAlpha_; }
    bool HasCapture() const { return capture_; }
    CursorHandle Cursor() const { return cursorShape_; }
    IconHandle BigIcon() const { return bigIcon_; }
    const std::vector<std::pair<uint32_t, std::string>>& SystemMenu() const { return systemMenu_; }
    const std::vector<std::string>& OpenedPages() const { return pages_; }
    const std::vector<Point>& MenuShownAt() const { return menuShownAt_; }
    int32_t AboutBoxCount() const { return aboutBoxes_; }
    const std::vector<std::string>& Messages() const { return messages_; }
    // How many of them the program waited on to be read.
    int32_t WaitedMessages() const { return waitedMessages_; }
    std::optional<int32_t> ModalResult() const { return modalResult_; }
    bool TimerRunning(uint32_t id) const { return timers_.count(id) != 0; }
    // The period a running timer was set with, 0 for none.
    uint32_t TimerPeriod(uint32_t id) const {
        const auto it = timers_.find(id);
        return it != timers_.end() ? it->second.period : 0;
    }
    bool Hidden() const { return hidden_; }
    bool TrayIconShown() const { return trayShown_; }
    const std::optional<Hotkey>& GrabbedHotkey(HotkeyUse use = HotkeyUse::ShowHide) const {
        return grabbed_[static_cast<int>(use)];
    }
    int32_t QuestionCount() const { return questions_; }

    // WindowHost.
    void Attach(HostedWindow* window) override { window_ = window; }
    // Initialises the window and returns at once; tests then drive it. The
    // result is the modal result if initialisation already ended the run.
    int32_t RunModal(HostedWindow& window) override;
    void EndModal(int32_t result) override {
        Note("EndModal");
        modalResult_ = result;
    }
    Screens GetScreens() override {
        Note("GetScreens");
        return Screens{desktop_, virtualDesktop_ ? *virtualDesktop_ : desktop_, areas_};
    }
    // All screens: the primary one unless a test sets more.
    void SetVirtualDesktopRect(Rect all) { virtualDesktop_ = all; }
    // The screens with their scales (none: the scale 1 everywhere); the
    // window hears of a change as it would from a window system.
    void SetScreenAreas(std::vector<ScreenArea> areas);
    void MoveWindow(const Rect& rect) override {
        Note("MoveWindow");
        window_rect_ = rect;
    }
    void SetWindowPos(bool topmost, const Rect& rect) override;
    void SetLayeredAttributes(Colorref key, uint8_t alpha) override;
    HostCapabilities Capabilities() override {
        Note("Capabilities");
        return offers_;
    }
    void SetBandWidth(int32_t band) override { band_ = band; }
    void SetOnAllWorkspaces(bool all) override { allWorkspaces_ = all; }
    void SetClickThrough(bool all) override { clickThrough_ = all; }
    bool ClickThrough() const { return clickThrough_; }
    // What the overlay asked: on every workspace, or none asked yet.
    std::optional<bool> OnAllWorkspaces() const { return allWorkspaces_; }
    void ShowWindow(bool shown) override {
        Note("ShowWindow");
        hidden_ = !shown;
    }
    void RedrawWindow() override;
    void RedrawRect(const Rect& client) override;
    std::unique_ptr<PixelCanvas> NewCanvas(int32_t width, int32_t height) override {
        Note("NewCanvas");
        return std::make_unique<HeadlessSurface>(width, height);
    }
    void SetTimer(uint32_t id, uint32_t milliseconds) override;
    void KillTimer(uint32_t id) override {
        Note("KillTimer");
        timers_.erase(id);
    }
    void SetCapture() override {
        Note("SetCapture");
        capture_ = true;
    }
    void ReleaseCapture() override {
        Note("ReleaseCapture");
        capture_ = false;
    }
    // Where the scripted pointer is on the desktop.
    Point Pointer() const { return cursor_; }
    // The resource identifier at the side of 32, another handle at any
    // other side.
    CursorHandle LoadCursor(int32_t resourceId, int32_t side) override;
    // The side of the picture a cursor handle was made at.
    int32_t CursorSide(CursorHandle cursor) const;
    void SetCursor(CursorHandle cursor) override {
        Note("SetCursor");
        cursorShape_ = cursor;
    }
    IconHandle LoadIcon(int32_t resourceId) override {
        Note("LoadIcon");
        return resourceId;
    }
    void SetBigIcon(IconHandle icon) override {
        Note("SetBigIcon");
        bigIcon_ = icon;
    }
    bool AppendSystemMenuItem(uint32_t id, const std::string& text) override;
    uint32_t TrackPopupMenu(const CMenu& menu, Point screen) override;

    // UserDialogs.
    void ShowMessage(const std::string& title, const std::string& text) override {
        Note("ShowMessage");
        messages_.push_back(title + "\n" + text);
    }
    void ShowMessageAndWait(const std::string& title, const std::string& text) override {
        ShowMessage(title, text);
        ++waitedMessages_;
    }
    std::optional<std::string> AskText(const std::string& title,
                                       const std::string& prompt) override;
    bool AskYesNo(const std::string& /*title*/, const std::string& /*question*/) override {
        Note("AskYesNo");
        ++questions_;
        return yesNo_;
    }
    std::optional<std::string> AskSavePictureName() override {
        Note("AskSavePictureName");
        return savePicture_;
    }
    std::optional<Colorref> ChooseColour(Colorref /*initial*/) override {
        Note("ChooseColour");
        return chosenColour_;
    }
    void ShowAboutBox() override {
        Note("ShowAboutBox");
        ++aboutBoxes_;
    }

    // DesktopServices.
    bool ShowTrayIcon() override {
        Note("ShowTrayIcon");
        trayShown_ = offers_.tray;
        return offers_.tray;
    }
    bool GrabHotkey(HotkeyUse use, const Hotkey& hotkey, std::string* error) override;
    std::string HotkeysUnavailable() const override { return hotkeysUnavailable_; }
    bool OpenWebPage(const std::string& url) override {
        Note("OpenWebPage");
        pages_.push_back(url);
        return browser_;
    }
    // Whether a browser takes the pages asked for.
    void SetBrowser(bool takesPages) { browser_ = takesPages; }

    // ScreenReader.
    std::optional<Rect> WindowBeneath(Point point) override;
    bool ReadScreen(const Rect& area, std::vector<uint32_t>& pixels) override;

  private:
    struct Timer {
        uint32_t period;
        uint64_t due;
    };

    void Repaint();
    void Note(const char* operation) { ++calls_[operation]; }
    std::map<std::string, int32_t> calls_;
    HostedWindow* window_ = nullptr;
    Rect desktop_{0, 0, 1920, 1080};
    std::optional<Rect> virtualDesktop_;
    std::vector<ScreenArea> areas_;
    HostCapabilities offers_{.blend = true, .tray = true, .workspaces = true};
    // The pointer is over the window's pixels that take it.
    bool pointerOver_ = false;
    int32_t band_ = 15;
    std::optional<bool> allWorkspaces_;
    bool clickThrough_ = false;
    std::map<CursorHandle, int32_t> cursorSides_;
    Rect window_rect_;
    std::optional<std::string> appData_;
    std::optional<std::string> savePicture_;
    std::optional<Colorref> chosenColour_;
    Point cursor_;
    std::set<Key> keysDown_;
    uint64_t now_ = 0;
    std::map<uint32_t, Timer> timers_;
    std::deque<uint32_t> menuChoices_;
    std::deque<std::optional<std::string>> textAnswers_;
    bool yesNo_ = false;
    int32_t questions_ = 0;
    bool hidden_ = false;
    bool trayShown_ = false;
    std::optional<Hotkey> hotkeyTaken_;
    std::string hotkeysUnavailable_;
    std::optional<Hotkey> grabbed_[kHotkeyUseCount];

    HeadlessSurface surface_{0, 0};
    int32_t paintCount_ = 0;
    bool shown_ = false;
    bool topmost_ = false;
    bool layered_ = false;
    Colorref layerKey_ = 0;
    uint8_t layerAlpha_ = 255;
    bool capture_ = false;
    CursorHandle cursorShape_ = 0;
    IconHandle bigIcon_ = 0;
    std::vector<std::pair<uint32_t, std::string>> systemMenu_;
    std::vector<std::string> pages_;
    std::vector<Point> menuShownAt_;
    int32_t aboutBoxes_ = 0;
    std::vector<std::string> messages_;
    std::vector<Rect> windowsBeneath_;
    bool browser_ = true;
    std::vector<uint32_t> screenPicture_;
    int32_t waitedMessages_ = 0;
    std::optional<int32_t> modalResult_;
};
