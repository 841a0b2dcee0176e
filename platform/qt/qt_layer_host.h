// The Linux host on a Wayland compositor that offers the layer shell: the
// overlay is the program's own layer surface (platform/wayland), driven
// from Qt's event loop, while Qt, on its own Wayland connection, runs the
// dialogs and the tray icon (the menu is the program's own:
// qt_layer_menu.cpp).
// Implements:
//  - the window as one layer surface on the "overlay" layer, placed by
//    margins on the output it covers most, made anew on another output;
//    the outputs' places from the compositor's layout;
//  - presenting the whole picture from shared memory, the colour key
//    see-through, the window's opacity in the other pixels' alpha; a move
//    without a new picture as new margins, paced by the compositor's frame
//    callbacks;
//  - the band's painted pixels and the band near each handle (where its
//    mark appears) as the input region, none while locked, the whole
//    window while a wheel gesture lasts;
//  - pointer enter, leave, motion, buttons and the wheel as complete
//    events; drags through the implicit grab of a held button;
//  - below other windows while a dialog of the program's shows, so that
//    the dialog is above it;
//  - the menu drawn by the program in popups beside the surface (one per
//    open submenu), by pointer and keys, dismissed by Escape or a click
//    elsewhere;
//  - the cursors from the cursor theme (the program's own pictures where
//    the theme has none); timers; the outputs followed while it runs.
//  - the keyboard when the user clicks the overlay, where the compositor
//    offers that (layer shell 4), its keys mapped through the keymap;
//  - every output's own scale: the core's screen pixels are each output's
//    device pixels (its logical place times its scale), the picture shown
//    exact to them; the chrome and the menu at the output's scale;
//  - keys from every program through the desktop portal (QtDesktop);
//  - the screen's pixels (Fit to the picture beneath or the screen)
//    through the compositor's screen copy where it offers one;
//  - held keys repeated at the compositor's rate;
// Does not implement: the pointer off the surface, the window
// beneath (a Wayland client knows no other window), workspaces, a place
// below other windows.
#pragma once

#include <QSocketNotifier>
#include <QTimer>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "host/screen_reader.h"
#include "host/window_host.h"
#include "platform/qt/qt_timers.h"
#include "platform/raster/raster_surface.h"
#include "platform/wayland/wayland_layer.h"

class QtLayerHost : public WindowHost, public ScreenReader, private LayerInput {
  public:
    explicit QtLayerHost(std::unique_ptr<WaylandLayer> layer);
    ~QtLayerHost() override;

    // The window as the host holds it, for what calls it back apart from
    // the host (the tray icon, the show/hide key).
    HostedWindow*& WindowSlot() { return window_; }
    // The program is asked to stop: the window closes as its Close does.
    void RequestClose();
    // The compositor went away and the program ends: the window, while it
    // runs, stores what would be lost.
    void ConnectionLost();
    // The desktop session ends: the window stores its settings.
    void EndSession();
    // Whether the keys reach the overlay whichever program has the keyboard
    // (the desktop portal gives them).
    void SetKeysEverywhere(bool everywhere) { keysEverywhere_ = everywhere; }
    // Another copy of the program was started: the user is shown this one.
    std::string RaiseWindow();

    // WindowHost.
    void Attach(HostedWindow* window) override;
    int32_t RunModal(HostedWindow& window) override;
    void EndModal(int32_t result) override;
    Screens GetScreens() override;
    void MoveWindow(const Rect& rect) override;
    void SetWindowPos(bool topmost, const Rect& rect) override;
    void SetLayeredAttributes(Colorref key, uint8_t alpha) override;
    void SetClickThrough(bool all) override;
    HostCapabilities Capabilities() override;
    void ShowWindow(bool shown) override;
    void RedrawWindow() override;
    void RedrawRect(const Rect& client) override;
    std::unique_ptr<PixelCanvas> NewCanvas(int32_t width, int32_t height) override;
    void SetBandWidth(int32_t band) override;
    void SetPointerZones(const std::vector<Rect>& client) override;
    void SetTimer(uint32_t id, uint32_t milliseconds) override;
    void KillTimer(uint32_t id) override;
    void SetCapture() override;
    void ReleaseCapture() override;
    void HoldWheel(bool hold) override;
    CursorHandle LoadCursor(int32_t resourceId, int32_t side) override;
    void SetCursor(CursorHandle cursor) override;
    IconHandle LoadIcon(int32_t resourceId) override;
    void SetBigIcon(IconHandle icon) override;
    bool AppendSystemMenuItem(uint32_t id, const std::string& text) override;
    uint32_t TrackPopupMenu(const CMenu& menu, Point screen) override;

    // ScreenReader: no other window can be known; the screen's pixels
    // through the compositor's screen copy.
    std::optional<Rect> WindowBeneath(Point point) override;
    bool ReadScreen(const Rect& area, std::vector<uint32_t>& pixels) override;

  private:
    void OnPointer(const LayerPointer& event) override;
    void OnKey(const LayerKey& key) override;
    void OnKeyUp(uint32_t code) override;
    void OnKeyboardLeave() override;
    // A key to the menu while it runs, else to the window.
    void Press(const LayerKey& key);
    void OnPopupsDismissed() override;
    // The menu running: its pointer, keys and popups.
    struct MenuRun;
    void OnMenuPointer(const LayerPointer& event);
    void OnMenuKey(const LayerKey& key);
    // Shows each open panel of the menu in its popup, opening and closing
    // popups as panels opened and closed; ends the menu where one cannot
    // be shown.
    void ShowMenuPanels();
    void EndMenu(uint32_t chosen);
    // Reads what the compositor sent; its going away ends the program.
    void OnReadable();
    // Paints the whole picture and shows it.
    void PaintAndShow();
    // Shows the picture as it is, with the input region that holds now.
    void Show();
    // The input region now: none while locked, the window while a wheel
    // gesture lasts, else the band's painted pixels and the zones near the
    // handles.
    std::vector<MaskRun> InputRuns();
    PointerEvent EventAt(Point client) const;
    // The button let go: the surface may go onto another output again.
    void EndPress();

    std::unique_ptr<WaylandLayer> layer_;
    QSocketNotifier readable_;
    // Follows the program's dialogs: the overlay below windows while one
    // shows.
    std::unique_ptr<QObject> dialogWatch_;
    HostedWindow* window_ = nullptr;
    QtTimers timers_{window_};
    RasterSurface surface_{0, 0};
    Rect rect_;  // the window's place, as the core last asked
    bool running_ = false;
    bool keysEverywhere_ = false;
    bool placed_ = false;  // first shown
    bool hidden_ = false;
    bool clickThrough_ = false;
    bool wheelHeld_ = false;
    bool showFailed_ = false;
    int32_t band_ = 0;
    std::vector<Rect> zones_;
    Colorref key_ = 0;
    int32_t modalResult_ = 0;
    // While a button is held, the surface's place at the press: the
    // pointer's places are reported from there (sway).
    std::optional<Point> pressOrigin_;
    Point lastAt_;  // the pointer's last place over the surface
    MenuRun* menu_ = nullptr;
    // The key held down, pressed again at the compositor's rate.
    std::optional<LayerKey> held_;
    QTimer repeat_;
    std::map<CursorHandle, LayerCursor> cursors_;
    CursorHandle shownCursor_ = -1;
};
