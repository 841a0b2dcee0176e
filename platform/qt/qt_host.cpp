// The Linux host: Qt 6 widgets on an X11 server (native or XWayland).
// Implements:
//  - a borderless top-level window, placed and sized in screen pixels (Qt's
//    own scaling off), made as its presenter asks (a translucent window the
//    presenter paints, a window no window manager places);
//  - presenting through the presenter it is given (on X11: a 32-bit window
//    with a compositor, a bounding shape made from the colour key without
//    one, the band's painted pixels as the input region; the window
//    manager's states);
//  - pointer, wheel and keys pushed as complete events; the capture and
//    the wheel held as an X pointer grab;
//  - timers, cursors, the icon, popup menus from the core's menu model;
//  - the screens with their scales, followed while it runs (Qt's screen
//    signals, and a look every two seconds for Xft.dpi and a compositor
//    starting or stopping, which remakes the window);
//  - the pointer's place off the window, looked at every 100 ms and pushed
//    when it moved (under XWayland: as last seen over an X11 window);
//  - click-through for the lock, every workspace, raising without the
//    keyboard, the save on the way out when the X connection breaks.
// Does not implement: a pointer read outside the window on Wayland (under
// XWayland the pointer is seen only over X11 windows), global keys that
// Wayland windows receive, a picture the compositor does not scale.
#include "platform/qt/qt_host.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>

#include "frame/frame_layout.h"
#include "platform/qt/qt_keys.h"
#include "platform/qt/qt_menu.h"
#include "platform/qt/qt_resources.h"
#include "platform/qt/qt_screens.h"
#include "platform/raster/window_paint.h"
#include "resources/resource_ids.h"

namespace {

// The primary screen and all screens together.
Screens ScreenRects() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        const Rect fallback{0, 0, 1920, 1080};
        return Screens{fallback, fallback};
    }
    return Screens{RectOf(screen->geometry()), RectOf(screen->virtualGeometry())};
}

// Whether the widget's next showing leaves the keyboard where it is: Qt's
// X11 window then maps with _NET_WM_USER_TIME 0, which window managers take
// as "do not focus". The widget attribute alone does not reach a window
// that exists already.
void ShowWithoutActivating(QWidget& widget, bool without) {
    widget.setAttribute(Qt::WA_ShowWithoutActivating, without);
    widget.winId();
    widget.windowHandle()->setProperty("_q_showWithoutActivating", without);
}

// The pointer rests in a drag once it has not moved for this long.
constexpr int kRestMs = 250;
// How often the host looks where the pointer is off the window.
constexpr int kPointerLookMs = 100;

}  // namespace

OverlayWidget::OverlayWidget(QtHost& host, bool bypass)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint |
                           (bypass ? Qt::X11BypassWindowManagerHint : Qt::WindowFlags())),
      host_(host) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setWindowTitle("Plenwick");
    setMinimumSize(kMinWindowSide, kMinWindowSide);
}

void OverlayWidget::SetPaintedByHost() {
    paintedByHost_ = true;
    setAttribute(Qt::WA_PaintOnScreen);
}

QPaintEngine* OverlayWidget::paintEngine() const {
    return paintedByHost_ ? nullptr : QWidget::paintEngine();
}

void OverlayWidget::paintEvent(QPaintEvent* event) {
    if (paintedByHost_) {
        host_.PutComposited(event->rect());
        return;
    }
    RasterSurface& s = host_.Surface();
    if (s.Width() == 0 || s.Height() == 0) {
        return;
    }
    const QImage image(reinterpret_cast<const uchar*>(s.Pixels()), s.Width(), s.Height(),
                       static_cast<qsizetype>(s.Width()) * 4, QImage::Format_RGB32);
    const QRect part = event->rect().intersected(image.rect());
    QPainter painter(this);
    painter.drawImage(part, image, part);
}

Point OverlayWidget::ClientPoint(const QPointF& position) const {
    const Point offset = host_.PictureOffset();
    const QPoint p = position.toPoint() - QPoint(offset.x, offset.y);
    return Point{p.x(), p.y()};
}

PointerEvent OverlayWidget::EventOf(const QSinglePointEvent& event) const {
    const QPoint screen = event.globalPosition().toPoint();
    return PointerEvent{ClientPoint(event.position()), Point{screen.x(), screen.y()}};
}

void OverlayWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && host_.Window() != nullptr) {
        host_.Window()->OnLButtonDown(EventOf(*event));
    }
}

void OverlayWidget::mouseDoubleClickEvent(QMouseEvent* /*event*/) {
    // A double click's second press is not a press.
}

void OverlayWidget::mouseMoveEvent(QMouseEvent* event) {
    if (host_.Window() != nullptr) {
        host_.OnDragMotion(event->globalPosition().toPoint());
        host_.Window()->OnMouseMove(EventOf(*event));
    }
}

void OverlayWidget::leaveEvent(QEvent* /*event*/) {
    host_.OnPointerLeft();
}

void OverlayWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (host_.Window() == nullptr) {
        return;
    }
    if (event->button() == Qt::LeftButton) {
        host_.Window()->OnLButtonUp(EventOf(*event));
    } else if (event->button() == Qt::RightButton) {
        host_.Window()->OnRButtonUp(EventOf(*event));
    }
}

void OverlayWidget::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    if (delta != 0 && host_.Window() != nullptr) {
        host_.Window()->OnMouseWheel(EventOf(*event), static_cast<int16_t>(delta > 0 ? 120 : -120));
    }
}

void OverlayWidget::keyPressEvent(QKeyEvent* event) {
    if (host_.Window() == nullptr) {
        return;
    }
    if (event->key() == Qt::Key_F4 && event->modifiers().testFlag(Qt::AltModifier)) {
        host_.Window()->OnClose();  // the close request of the system menu
        return;
    }
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    host_.Window()->OnKeyDown(KeyEvent{KeyOfQt(event->key(), shift),
                                       event->modifiers().testFlag(Qt::ControlModifier), shift});
}

bool OverlayWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && windowHandle() != nullptr && watched == windowHandle()) {
        const bool exposed = windowHandle()->isExposed();
        if (exposed && !exposed_) {
            host_.OnExposed();
        }
        exposed_ = exposed;
    }
    return QWidget::eventFilter(watched, event);
}

void OverlayWidget::moveEvent(QMoveEvent* /*event*/) {
    host_.OnGeometryChanged();
}

void OverlayWidget::resizeEvent(QResizeEvent* /*event*/) {
    host_.OnGeometryChanged();
}

void OverlayWidget::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (host_.Window() != nullptr) {
        host_.Window()->OnClose();
    }
}

QtHost::QtHost(const ScaleWish& scaleWish, const PresenterMaker& presenter, bool throughXWayland)
    : scaleWish_(scaleWish),
      throughXWayland_(throughXWayland),
      presenter_(presenter(static_cast<PresentedWindow&>(*this),
                           [this] { return static_cast<unsigned long>(widget_->winId()); })),
      widget_(MakeWidget()) {
    restTimer_.setSingleShot(true);
    QObject::connect(&restTimer_, &QTimer::timeout, [this] {
        // The pointer rests: the exact shape, once. A step the server took
        // long over may leave motion waiting behind this timer: then the
        // pointer is still on its way.
        if (QCursor::pos() != dragPos_) {
            restTimer_.start(kRestMs);
            return;
        }
        presenter_->Rest();
    });
    QObject::connect(&compositorTimer_, &QTimer::timeout, [this] {
        FollowPresenter();
        CheckScales();
    });
    WatchScreens();
    scales_ = ScreenScales();
    compositorTimer_.start(2000);
    QObject::connect(&pointerTimer_, &QTimer::timeout, [this] { LookAtPointer(); });
    pointerTimer_.start(kPointerLookMs);
}

QtHost::~QtHost() = default;

void QtHost::Attach(HostedWindow* window) {
    window_ = window;
}

int32_t QtHost::RunModal(HostedWindow& window) {
    Attach(&window);
    running_ = true;
    window.OnInitDialog();
    qApp->exec();
    running_ = false;
    return modalResult_;
}

Screens QtHost::GetScreens() {
    Screens screens = ScreenRects();
    screens.areas = ScreenAreas(scaleWish_);
    return screens;
}

void QtHost::WatchScreens() {
    const auto changed = [this] {
        if (window_ != nullptr) {
            window_->OnScreensChanged();
        }
    };
    const auto watch = [this, changed](QScreen* screen) {
        QObject::connect(screen, &QScreen::geometryChanged, &screenWatch_, changed);
        QObject::connect(screen, &QScreen::logicalDotsPerInchChanged, &screenWatch_, changed);
        QObject::connect(screen, &QScreen::physicalDotsPerInchChanged, &screenWatch_, changed);
    };
    for (QScreen* screen : QGuiApplication::screens()) {
        watch(screen);
    }
    QObject::connect(qApp, &QGuiApplication::screenAdded, &screenWatch_,
                     [watch, changed](QScreen* screen) {
                         watch(screen);
                         changed();
                     });
    QObject::connect(qApp, &QGuiApplication::screenRemoved, &screenWatch_, changed);
    QObject::connect(qApp, &QGuiApplication::primaryScreenChanged, &screenWatch_, changed);
}

void QtHost::SetClickThrough(bool all) {
    presenter_->SetClickThrough(all);
}

void QtHost::SetOnAllWorkspaces(bool all) {
    presenter_->KeepOnAllWorkspaces(all);
}

HostCapabilities QtHost::Capabilities() {
    HostCapabilities can;
    // Opacity needs a compositing manager (the periodic look follows one
    // starting or stopping).
    can.blend = presenter_->Blends();
    can.tray = QSystemTrayIcon::isSystemTrayAvailable();
    can.keysEverywhere = !throughXWayland_ || keysEverywhere_;
    can.workspaces = true;
    // An X server tells every client where the pointer is; XWayland, where
    // it last was over an X11 window (which the overlay's whole rectangle
    // is to it).
    can.pointerAnywhere = true;
    return can;
}

void QtHost::OnPointerLeft() {
    pointerSeen_.reset();  // the next look tells where it went
    if (window_ != nullptr) {
        window_->OnMouseLeave();
    }
}

void QtHost::LookAtPointer() {
    if (window_ == nullptr || !shown_ || widget_->underMouse()) {
        return;  // over the window its own events tell
    }
    const QPoint at = QCursor::pos();
    if (pointerSeen_ != at) {
        pointerSeen_ = at;
        window_->OnPointerSeen(Point{at.x(), at.y()});
    }
}

void QtHost::SetBandWidth(int32_t band) {
    presenter_->SetBand(band);
    // A window manager does not make it smaller than the program would.
    widget_->setMinimumSize(SmallestWindowSide(band), SmallestWindowSide(band));
}

std::unique_ptr<PixelCanvas> QtHost::NewCanvas(int32_t width, int32_t height) {
    return std::make_unique<RasterSurface>(width, height);
}

Rect QtHost::WindowRect() const {
    return presenter_->WindowRect();
}

Rect QtHost::Geometry() const {
    return RectOf(widget_->geometry());
}

void QtHost::SetGeometry(const Rect& rect) {
    widget_->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
}

Rect QtHost::ScreensRect() const {
    return ScreenRects().all;
}

void QtHost::Repaint(const Rect& part) {
    widget_->repaint(QRect(part.left, part.top, part.Width(), part.Height()));
}

void QtHost::MoveWindow(const Rect& rect) {
    requested_ = rect;
    presenter_->Move(rect);
}

void QtHost::OnGeometryChanged() {
    presenter_->GeometryChanged();
    const Rect now = WindowRect();
    if (window_ != nullptr && now == Geometry() && now != requested_) {
        // A window manager placed it otherwise than asked (a stage's own
        // geometry is the presenter's business).
        requested_ = now;
        window_->OnWindowPlaced(now);
    }
}

void QtHost::SetWindowPos(bool topmost, const Rect& rect) {
    requested_ = rect;
    presenter_->Place(rect);
    if (!shown_) {
        // The first showing: the hint is taken at mapping, no re-show needed.
        // The window is painted and shaped before it is mapped, so the
        // windows beneath are never exposed through a full rectangle first.
        widget_->setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
        presenter_->KeepAbove(topmost);
        TakeWindow();
        Paint();
        Present(0, surface_.Height());
        presenter_->Showing();
        widget_->show();
        widget_->activateWindow();
        shown_ = true;
    } else {
        presenter_->KeepAbove(topmost);
    }
    topmost_ = topmost;
}

void QtHost::SetLayeredAttributes(Colorref key, uint8_t alpha) {
    key_ = key;
    widget_->setWindowOpacity(alpha / 255.0);
}

void QtHost::RedrawWindow() {
    if (window_ == nullptr || !shown_) {
        return;
    }
    Paint();
    Present(0, surface_.Height());
}

void QtHost::RedrawRect(const Rect& client) {
    if (window_ == nullptr || !shown_) {
        return;
    }
    const Rect r = WindowRect();
    if (surface_.Width() != r.Width() || surface_.Height() != r.Height()) {
        RedrawWindow();
        return;
    }
    if (PaintWindowPart(*window_, surface_, client)) {
        const Rect part = client.Intersected(surface_.Bounds());
        Present(part.top, part.bottom);
    }
}

void QtHost::Paint() {
    const Rect r = WindowRect();
    if (surface_.Width() != r.Width() || surface_.Height() != r.Height()) {
        surface_.Resize(r.Width(), r.Height());
    }
    if (window_ != nullptr) {
        window_->PaintWindow(surface_);
    }
}

std::string QtHost::RaiseWindow() {
    if (!shown_ || window_ == nullptr) {
        return "not yet shown: it is starting";
    }
    // The user asked for the overlay: it comes back where hidden, and
    // unlocked where locked.
    const std::string done = window_->OnStartedAgain();
    // Raised without taking the keyboard from the program in use.
    const int above = presenter_->Raise();
    const std::string raised = above <= 0 ? std::string("raised")
                                          : "asked to the front, but the window manager keeps " +
                                                std::to_string(above) +
                                                (above == 1 ? " window" : " windows") + " above it";
    return done.empty() ? raised : done + " and " + raised;
}

void QtHost::OnDragMotion(QPoint at) {
    if (!captured_) {
        return;
    }
    presenter_->DragMotion();
    dragPos_ = at;
    restTimer_.start(kRestMs);
}

void QtHost::FollowPresenter() {
    if (shown_ && !hidden_ && !captured_ && presenter_->MakingChanged()) {
        Recreate();
        if (window_ != nullptr) {
            window_->OnCapabilitiesChanged(Capabilities());
        }
    }
}

void QtHost::CheckScales() {
    // Xft.dpi set anew (xrdb) tells Qt nothing, so the scales are read again
    // at each look.
    std::vector<double> scales = ScreenScales();
    if (scales != scales_) {
        scales_ = std::move(scales);
        if (window_ != nullptr) {
            window_->OnScreensChanged();
        }
    }
}

std::vector<double> QtHost::ScreenScales() const {
    std::vector<double> scales;
    for (const ScreenArea& area : ScreenAreas(scaleWish_)) {
        scales.push_back(area.scale);
    }
    return scales;
}

void QtHost::Present(int32_t top, int32_t bottom) {
    presenter_->Present(PresentedPicture{surface_.Pixels(), surface_.Width(), surface_.Height(),
                                         RasterSurface::ToPixel(key_)},
                        top, bottom);
}

void QtHost::TakeWindow() {
    presenter_->TakeWindow();
    widget_->windowHandle()->installEventFilter(widget_.get());
}

void QtHost::OnExposed() {
    presenter_->Mapped();
}

void QtHost::PutComposited(const QRect& part) {
    presenter_->Expose(RectOf(part));
}

Point QtHost::PictureOffset() const {
    return presenter_->PictureOffset();
}

std::unique_ptr<OverlayWidget> QtHost::MakeWidget() {
    const WindowMaking making = presenter_->Making();
    auto widget = std::make_unique<OverlayWidget>(*this, making.unmanaged);
    if (making.paintedByPresenter) {
        widget->setAttribute(Qt::WA_TranslucentBackground);
        widget->SetPaintedByHost();
    }
    return widget;
}

void QtHost::Recreate() {
    // The window's visual follows the compositing manager: a new window, in
    // the same place with the same state, showing the same picture. The old
    // one goes with its native window and backing store.
    auto next = MakeWidget();
    next->setWindowFlag(Qt::WindowStaysOnTopHint, topmost_);
    next->setMinimumSize(widget_->minimumSize());
    next->setGeometry(widget_->geometry());
    next->setWindowOpacity(widget_->windowOpacity());
    next->setWindowIcon(widget_->windowIcon());
    next->setCursor(widget_->cursor());
    // A compositing manager coming or going takes no keyboard from anyone.
    const bool hadKeyboard = widget_->isActiveWindow();
    ShowWithoutActivating(*next, !hadKeyboard);
    widget_ = std::move(next);
    TakeWindow();
    presenter_->Showing();
    widget_->show();
    if (hadKeyboard) {
        widget_->activateWindow();
    }
}

void QtHost::SetTimer(uint32_t id, uint32_t milliseconds) {
    timers_.Set(id, milliseconds);
}

void QtHost::KillTimer(uint32_t id) {
    timers_.Kill(id);
}

void QtHost::SetCapture() {
    captured_ = true;
    presenter_->BeginDrag();
    widget_->grabMouse();
}

void QtHost::ReleaseCapture() {
    captured_ = false;
    presenter_->EndDrag();
    widget_->releaseMouse();
    restTimer_.stop();
}

CursorHandle QtHost::LoadCursor(int32_t resourceId, int32_t side) {
    const CursorHandle handle = side == 32 ? resourceId : resourceId * 1000 + side;
    cursors_[handle] = MakeCursor(resourceId, side);
    return handle;
}

void QtHost::SetCursor(CursorHandle cursor) {
    const auto it = cursors_.find(cursor);
    if (it == cursors_.end()) {
        widget_->unsetCursor();
        shownCursor_ = 0;
    } else if (shownCursor_ != cursor) {
        widget_->setCursor(it->second);
        shownCursor_ = cursor;
    }
}

IconHandle QtHost::LoadIcon(int32_t resourceId) {
    return resourceId;
}

void QtHost::SetBigIcon(IconHandle icon) {
    widget_->setWindowIcon(MakeIcon(icon));
}

bool QtHost::AppendSystemMenuItem(uint32_t /*id*/, const std::string& /*text*/) {
    return false;  // an X11 window has no system menu; About is on the Help menu
}

uint32_t QtHost::TrackPopupMenu(const CMenu& menu, Point screen) {
    return ShowMenu(menu, QPoint(screen.x, screen.y));
}

void QtHost::EndModal(int32_t result) {
    modalResult_ = result;
    timers_.StopAll();
    widget_->hide();
    qApp->exit(result);
}

void QtHost::ShowWindow(bool shown) {
    if (!shown_ || hidden_ == !shown) {
        return;
    }
    hidden_ = !shown;
    if (hidden_) {
        widget_->hide();
        return;
    }
    // Shown where it was, as it was, without taking the keyboard from the
    // program in use (_NET_WM_USER_TIME 0): the picture is presented again
    // once the window is mapped (OnExposed).
    ShowWithoutActivating(*widget_, true);
    presenter_->Showing();
    widget_->show();
}
