// The Linux front end's window: a frameless Qt window that carries out the
// WindowHost calls for the overlay and turns Qt's events into the complete
// events the overlay takes. The dialogs and the desktop's services are
// apart (QtDialogs, QtDesktop).
#pragma once

#include <QCursor>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "host/window_host.h"
#include "platform/linux/display_scale.h"
#include "platform/present/presenter.h"
#include "platform/qt/qt_timers.h"
#include "platform/raster/raster_surface.h"

class QtHost;

class OverlayWidget : public QWidget {
  public:
    // `bypass`: an override-redirect window, which no window manager places.
    OverlayWidget(QtHost& host, bool bypass);
    // The host puts the picture into the native window itself (a 32-bit
    // window with a compositor): the toolkit keeps no copy and paints
    // nothing. Set before the native window exists.
    void SetPaintedByHost();
    QPaintEngine* paintEngine() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Watches the native window's exposure (see QtHost::OnExposed).
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // An event's place in the overlay's own pixels.
    Point ClientPoint(const QPointF& position) const;
    // The event as the overlay takes it.
    PointerEvent EventOf(const QSinglePointEvent& event) const;

    QtHost& host_;
    bool exposed_ = false;
    bool paintedByHost_ = false;
};

// Makes the presenter for the host's window, given the window and its
// native handle (the toolkit makes the window when the handle is asked).
using PresenterMaker = std::function<std::unique_ptr<Presenter>(
    PresentedWindow& window, std::function<unsigned long()> nativeWindow)>;

class QtHost : public WindowHost, private PresentedWindow {
  public:
    // The scale variables' wish sizes the chrome on each screen; `presenter`
    // makes the presenter of the window system the program runs on.
    // `throughXWayland`: the X display is XWayland's, whose key grabs and
    // pointer see only X11 windows.
    QtHost(const ScaleWish& scaleWish, const PresenterMaker& presenter, bool throughXWayland);
    ~QtHost() override;

    HostedWindow* Window() const { return window_; }
    // The window as the host holds it, for what calls it back apart from
    // the host (the tray icon, the show/hide key).
    HostedWindow*& WindowSlot() { return window_; }
    // The overlay's window now; the host makes it anew when a compositing
    // manager starts or stops.
    QWidget* Widget() const { return widget_.get(); }
    // The overlay's screen rectangle (its frame's on a resize stage).
    Rect WindowRect() const;
    RasterSurface& Surface() { return surface_; }
    // Where the picture's top left corner is in the native window: (0, 0)
    // except on a resize drag's stage.
    Point PictureOffset() const;
    // Shows the part of a window the presenter paints (window pixels).
    void PutComposited(const QRect& part);
    // The native window's place or size changed.
    void OnGeometryChanged();
    // The pointer left the window's pixels that take it.
    void OnPointerLeft();
    // The pointer moved to `at` (screen) while the mouse is captured (a drag).
    void OnDragMotion(QPoint at);
    // The program is asked to stop: the window closes as its Close does.
    void RequestClose() {
        if (window_ != nullptr) {
            window_->OnClose();
        }
    }
    // The X connection broke and the program ends: the window, while it
    // runs, stores what would be lost.
    void ConnectionLost() {
        if (window_ != nullptr && running_) {
            window_->OnConnectionLost();
        }
    }
    // The desktop session ends: the window stores its settings.
    void EndSession() {
        if (window_ != nullptr) {
            window_->OnEndSession();
        }
    }
    // The keys reach the overlay whichever program has the keyboard (the
    // desktop portal gives them, also under XWayland).
    void SetKeysEverywhere(bool everywhere) { keysEverywhere_ = everywhere; }
    // Another copy of the program was started: the user is shown this one.
    std::string RaiseWindow();
    // The native window became visible: a window manager that manages it
    // now sees the shapes, which it may not have read at managing.
    void OnExposed();

    // WindowHost.
    void Attach(HostedWindow* window) override;
    int32_t RunModal(HostedWindow& window) override;
    void EndModal(int32_t result) override;
    Screens GetScreens() override;
    void MoveWindow(const Rect& rect) override;
    void SetWindowPos(bool topmost, const Rect& rect) override;
    void SetLayeredAttributes(Colorref key, uint8_t alpha) override;
    void RedrawWindow() override;
    void RedrawRect(const Rect& client) override;
    std::unique_ptr<PixelCanvas> NewCanvas(int32_t width, int32_t height) override;
    void SetTimer(uint32_t id, uint32_t milliseconds) override;
    void KillTimer(uint32_t id) override;
    void SetCapture() override;
    void ReleaseCapture() override;
    CursorHandle LoadCursor(int32_t resourceId, int32_t side) override;
    void SetBandWidth(int32_t band) override;
    HostCapabilities Capabilities() override;
    void SetOnAllWorkspaces(bool all) override;
    void SetClickThrough(bool all) override;
    void SetCursor(CursorHandle cursor) override;
    IconHandle LoadIcon(int32_t resourceId) override;
    void SetBigIcon(IconHandle icon) override;
    bool AppendSystemMenuItem(uint32_t id, const std::string& text) override;
    uint32_t TrackPopupMenu(const CMenu& menu, Point screen) override;
    void ShowWindow(bool shown) override;

  private:
    // PresentedWindow: the widget, for the presenter.
    Rect Geometry() const override;
    void SetGeometry(const Rect& rect) override;
    Rect ScreensRect() const override;
    void Repaint(const Rect& part) override;

    void Paint();
    // Shows rows [top, bottom) of the painted picture.
    void Present(int32_t top, int32_t bottom);
    // Makes the window anew when the presenter asks it to be made otherwise
    // (a compositing manager started or stopped).
    void FollowPresenter();
    // Follows a change of a screen's scale that Qt does not report.
    void CheckScales();
    void Recreate();
    // Makes the widget's native window the one the presenter paints.
    void TakeWindow();
    // Tells the window when a screen comes, goes or changes.
    void WatchScreens();

    ScaleWish scaleWish_;
    // The X display is XWayland's: its key grabs see no key sent to a
    // Wayland window.
    bool throughXWayland_ = false;
    bool keysEverywhere_ = false;
    // The screens' signals are connected in this context, which outlives
    // the widget when the host makes it anew.
    QObject screenWatch_;
    // How the picture reaches the screen (X11: shapes, shared memory, a
    // resize stage, the compositing manager, the window manager's states).
    std::unique_ptr<Presenter> presenter_;
    std::unique_ptr<OverlayWidget> widget_;
    // Makes the widget as the presenter asks.
    std::unique_ptr<OverlayWidget> MakeWidget();
    HostedWindow* window_ = nullptr;
    bool running_ = false;        // within RunModal: the window exists
    std::vector<double> scales_;  // each screen's scale at the last look
    std::vector<double> ScreenScales() const;
    RasterSurface surface_{0, 0};
    Colorref key_ = 0;
    QTimer restTimer_;        // the pointer rests during a drag
    QTimer compositorTimer_;  // looks for a compositing manager
    // Where the pointer is off the window, pushed when it moved since the
    // last look (an X server shows it to every client).
    QTimer pointerTimer_;
    std::optional<QPoint> pointerSeen_;
    void LookAtPointer();
    bool captured_ = false;
    QPoint dragPos_;  // where the pointer was at the last drag motion
    Rect requested_;  // the window's place as the overlay last set it
    QtTimers timers_{window_};
    std::map<CursorHandle, QCursor> cursors_;
    CursorHandle shownCursor_ = 0;
    bool topmost_ = false;
    bool shown_ = false;
    bool hidden_ = false;  // hidden by the user after the first showing
    int32_t modalResult_ = 0;
};
