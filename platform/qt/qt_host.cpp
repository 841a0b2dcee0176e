#include "platform/qt/qt_host.h"

#include <QtGui/qguiapplication_platform.h>

#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QUrl>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>

#include "frame/frame_layout.h"
#include "host/app_data_folder.h"
#include "platform/qt/qt_about_box.h"
#include "platform/qt/qt_keys.h"
#include "platform/qt/qt_menu.h"
#include "platform/qt/qt_resources.h"
#include "platform/raster/png_writer.h"
#include "platform/x11/shape_mask.h"
#include "render/contrast_outline.h"
#include "resources/resource_ids.h"

namespace {

void* X11Display() {
    if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>()) {
        return x11->display();
    }
    return nullptr;
}

// A dialog asked for from the tray or the overlay gets the keyboard: the
// user is about to type into it.
void TakeKeyboardOnceShown(QWidget& dialog) {
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.raise();
        dialog.activateWindow();
    });
}

// The pointer rests in a drag once it has not moved for this long.
constexpr int kRestMs = 250;

}  // namespace

OverlayWidget::OverlayWidget(QtHost& host)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), host_(host) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setWindowTitle("Plenwick");
    // A window manager does not make it smaller than the program would.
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
    const RasterSurface& s = host_.Surface();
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
    const QPoint p = position.toPoint() - host_.PictureOffset();
    return Point{p.x(), p.y()};
}

void OverlayWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && host_.Window() != nullptr) {
        const QtHost::EventPointer pointer(host_, event->globalPosition().toPoint());
        host_.Window()->OnLButtonDown(1, ClientPoint(event->position()));
    }
}

void OverlayWidget::mouseDoubleClickEvent(QMouseEvent* /*event*/) {
    // A double click's second press is not a press.
}

void OverlayWidget::mouseMoveEvent(QMouseEvent* event) {
    if (host_.Window() != nullptr) {
        // While the motion is handled, the pointer is where the event says:
        // asking the server again would wait behind all it has to do.
        const QtHost::EventPointer pointer(host_, event->globalPosition().toPoint());
        host_.OnDragMotion();
        host_.ShowDefaultCursor();
        host_.Window()->OnMouseMove(0, ClientPoint(event->position()));
    }
}

void OverlayWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (host_.Window() == nullptr) {
        return;
    }
    const QtHost::EventPointer pointer(host_, event->globalPosition().toPoint());
    const Point p = ClientPoint(event->position());
    if (event->button() == Qt::LeftButton) {
        host_.Window()->OnLButtonUp(0, p);
    } else if (event->button() == Qt::RightButton) {
        host_.Window()->OnRButtonUp(0, p);
    }
}

void OverlayWidget::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    if (delta != 0 && host_.Window() != nullptr) {
        host_.Window()->OnMouseWheel(0, static_cast<int16_t>(delta > 0 ? 120 : -120),
                                     ClientPoint(event->position()));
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
    host_.Window()->OnKeyDown(KeyOfQt(event->key()));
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

QtHost::QtHost() : widget_(std::make_unique<OverlayWidget>(*this)), shapes_(X11Display(), kBand) {
    // Decided before the native window exists: its visual depends on it.
    composited_ = CompositorRunning(X11Display());
    if (composited_) {
        widget_->setAttribute(Qt::WA_TranslucentBackground);
        widget_->SetPaintedByHost();
    }
    restTimer_.setSingleShot(true);
    QObject::connect(&restTimer_, &QTimer::timeout, [this] {
        // The pointer rests: the exact shape, once. A step the server took
        // long over may leave motion waiting behind this timer: then the
        // pointer is still on its way.
        if (QCursor::pos() != dragPos_) {
            restTimer_.start(kRestMs);
            return;
        }
        shapes_.SetDragging(false);
    });
    QObject::connect(&compositorTimer_, &QTimer::timeout, [this] { CheckCompositor(); });
    compositorTimer_.start(2000);
}

QtHost::~QtHost() = default;

void QtHost::Attach(HostedWindow* window) {
    window_ = window;
}

int32_t QtHost::RunModal(HostedWindow& window) {
    Attach(&window);
    window.OnInitDialog();
    qApp->exec();
    return modalResult_;
}

Rect QtHost::GetWindowRect() {
    if (stage_) {
        return frame_;
    }
    const QRect g = widget_->geometry();
    return Rect{g.x(), g.y(), g.x() + g.width(), g.y() + g.height()};
}

Rect QtHost::DesktopRect() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return Rect{0, 0, 1920, 1080};
    }
    const QRect g = screen->geometry();
    return Rect{g.x(), g.y(), g.x() + g.width(), g.y() + g.height()};
}

Rect QtHost::VirtualDesktopRect() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return DesktopRect();
    }
    const QRect g = screen->virtualGeometry();
    return Rect{g.x(), g.y(), g.x() + g.width(), g.y() + g.height()};
}

void QtHost::MoveWindow(const Rect& rect) {
    if (Stages(rect)) {
        PlaceOnStage(rect);
        return;
    }
    widget_->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
}

bool QtHost::Stages(const Rect& rect) {
    if (stage_) {
        return true;
    }
    if (!composited_ || !captured_ || !shown_ || hidden_ || stageRefused_) {
        return false;
    }
    // A move stays a move of the window, which the compositor only
    // composites again; a resize would make the toolkit and the server
    // take in a new geometry each step.
    const Rect now = GetWindowRect();
    return rect.Width() != now.Width() || rect.Height() != now.Height();
}

void QtHost::PlaceOnStage(const Rect& rect) {
    const QRect want(rect.left, rect.top, rect.Width(), rect.Height());
    if (!stage_ || !stage_->contains(want)) {
        // Room on every side for this many pixels of drag before the
        // stage moves with the frame; an X window is at most 32767 wide.
        // The stage keeps to the screens (where the frame does), so that a
        // window manager keeping windows on screen has no reason to move it.
        const int margin =
            std::clamp((32767 - std::max(want.width(), want.height())) / 2, 0, kStageMargin);
        const Rect d = VirtualDesktopRect();
        const QRect screens = QRect(d.left, d.top, d.Width(), d.Height()).united(want);
        stage_ = want.adjusted(-margin, -margin, margin, margin).intersected(screens);
        widget_->setGeometry(*stage_);
        stageNew_ = true;
    }
    frame_ = rect;
    const QPoint at = PictureOffset();
    shapes_.SetPictureOffset(at.x(), at.y());
}

void QtHost::LeaveStage() {
    if (!stage_) {
        return;
    }
    stage_.reset();
    presented_ = QRect();
    widget_->setGeometry(frame_.left, frame_.top, frame_.Width(), frame_.Height());
    shapes_.SetPictureOffset(0, 0);
    // The stage's memory goes with it.
    picture_ = std::make_unique<SharedPicture>(X11Display(), widget_->winId());
    Present(0, surface_.Height());
}

void QtHost::OnGeometryChanged() {
    if (stage_ && widget_->geometry() != *stage_) {
        // A window manager placed or sized the stage otherwise: the rest of
        // the drag goes step by step without one.
        stageRefused_ = true;
        LeaveStage();
    }
}

QPoint QtHost::PictureOffset() const {
    if (!stage_) {
        return QPoint(0, 0);
    }
    return QPoint(frame_.left - stage_->x(), frame_.top - stage_->y());
}

void QtHost::SetWindowPos(bool topmost, const Rect& rect) {
    LeaveStage();
    widget_->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    if (!shown_) {
        // The first showing: the hint is taken at mapping, no re-show needed.
        // The window is painted and shaped before it is mapped, so the
        // windows beneath are never exposed through a full rectangle first.
        widget_->setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
        TakeNativeWindow();
        Paint();
        Present(0, surface_.Height());
        widget_->show();
        widget_->activateWindow();
        shown_ = true;
    } else if (topmost != topmost_) {
        SetStayAbove(X11Display(), widget_->winId(), topmost);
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
    const Rect r = GetWindowRect();
    if (surface_.Width() != r.Width() || surface_.Height() != r.Height()) {
        RedrawWindow();
        return;
    }
    const Rect part = client.Intersected(surface_.Bounds());
    if (part.IsEmpty()) {
        return;
    }
    if (window_->OutlineColour()) {
        // The outline depends on the pixels around the part: all again.
        RedrawWindow();
        return;
    }
    // Everything outside the part keeps the pixels it has.
    surface_.SetPaintLimit(part);
    window_->OnEraseBkgnd(surface_);
    surface_.SetPaintLimit(surface_.Bounds());
    Present(part.top, part.bottom);
}

void QtHost::Paint() {
    const Rect r = GetWindowRect();
    if (surface_.Width() != r.Width() || surface_.Height() != r.Height()) {
        surface_.Resize(r.Width(), r.Height());
    }
    if (window_ != nullptr) {
        window_->OnEraseBkgnd(surface_);
        AddOutline(surface_);
    }
}

void QtHost::AddOutline(RasterSurface& picture) {
    if (const auto colour = window_->OutlineColour()) {
        AddContrastOutline(picture.MutablePixels(), picture.Width(), picture.Height(),
                           RasterSurface::ToPixel(key_), RasterSurface::ToPixel(*colour));
    }
}

void QtHost::RaiseWindow() {
    if (!shown_) {
        return;
    }
    if (hidden_ && window_ != nullptr) {
        window_->OnShowHide();  // the user asked for the overlay: it comes back
    }
    widget_->raise();
    widget_->activateWindow();
    // A window manager may refuse a raise it did not ask for; the overlay
    // kept on top stays there anyway, and one that is not comes up once.
    SetStayAbove(X11Display(), widget_->winId(), true);
    if (!topmost_) {
        SetStayAbove(X11Display(), widget_->winId(), false);
    }
}

void QtHost::OnExposed() {
    // A window manager copies the client's shapes to its frame when told of
    // a change; one that reads only the bounding shape when it takes the
    // window over would leave the frame's input region as the bounding shape,
    // catching clicks on the lines inside the frame. Setting the shapes again
    // once mapped tells it.
    shapes_.Reset(widget_->winId(), composited_);
    Present(0, surface_.Height());
}

void QtHost::Present(int32_t top, int32_t bottom) {
    // Only rows whose see-through pixels changed reach the server's shapes.
    shapes_.Update(surface_.Pixels(), surface_.Width(), surface_.Height(),
                   RasterSurface::ToPixel(key_), top, bottom);
    const QPoint at = PictureOffset();
    QRect part(at.x(), at.y() + top, surface_.Width(), bottom - top);
    if (stage_) {
        const QRect picture(at, QSize(surface_.Width(), surface_.Height()));
        if (stageNew_) {
            part = widget_->rect();
            stageNew_ = false;
        } else if (picture != presented_) {
            part |= presented_;  // the pixels the frame left become transparent
        }
        presented_ = picture;
    }
    if (composited_) {
        PutComposited(part);
    } else {
        widget_->repaint(part);
    }
    if (shapes_.Dragging()) {
        // The next step starts once the server has shown this one, so the
        // pointer motion in between is taken as one step to its latest place.
        SyncDisplay(X11Display());
    }
}

void QtHost::OnDragMotion() {
    if (!captured_) {
        return;
    }
    shapes_.SetDragging(true);
    dragPos_ = CursorPos();
    restTimer_.start(kRestMs);
}

void QtHost::CheckCompositor() {
    const bool running = CompositorRunning(X11Display());
    if (running != composited_ && shown_ && !hidden_ && !captured_) {
        Recreate(running);
    }
}

void QtHost::Recreate(bool composited) {
    // The window's visual follows the compositing manager: a new window, in
    // the same place with the same state, showing the same picture. The old
    // one goes with its native window and backing store.
    auto next = std::make_unique<OverlayWidget>(*this);
    composited_ = composited;
    next->setAttribute(Qt::WA_TranslucentBackground, composited);
    if (composited) {
        next->SetPaintedByHost();
    }
    next->setWindowFlag(Qt::WindowStaysOnTopHint, topmost_);
    next->setGeometry(widget_->geometry());
    next->setWindowOpacity(widget_->windowOpacity());
    next->setWindowIcon(widget_->windowIcon());
    next->setCursor(widget_->cursor());
    picture_.reset();  // it belongs to the old native window
    widget_ = std::move(next);
    TakeNativeWindow();
    shapes_.Update(surface_.Pixels(), surface_.Width(), surface_.Height(),
                   RasterSurface::ToPixel(key_), 0, surface_.Height());
    widget_->show();
    widget_->activateWindow();
}

void QtHost::TakeNativeWindow() {
    shapes_.Reset(widget_->winId(), composited_);
    picture_.reset();
    if (composited_) {
        picture_ = std::make_unique<SharedPicture>(X11Display(), widget_->winId());
    }
    widget_->windowHandle()->installEventFilter(widget_.get());
}

void QtHost::PutComposited(QRect part) {
    const QSize size = stage_ ? stage_->size() : QSize(surface_.Width(), surface_.Height());
    if (!picture_ || !picture_->Reserve(size.width(), size.height())) {
        return;
    }
    const QPoint at = PictureOffset();
    picture_->PutKeyed(surface_.Pixels(), surface_.Width(), surface_.Height(),
                       Point{at.x(), at.y()}, RasterSurface::ToPixel(key_),
                       Rect{part.left(), part.top(), part.right() + 1, part.bottom() + 1});
}

void QtHost::SetTimer(uint32_t id, uint32_t milliseconds) {
    auto& timer = timers_[id];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        QObject::connect(timer.get(), &QTimer::timeout, [this, id] {
            if (window_ != nullptr) {
                window_->OnTimer(id);
            }
        });
    }
    timer->start(static_cast<int>(milliseconds));
}

void QtHost::KillTimer(uint32_t id) {
    const auto it = timers_.find(id);
    if (it != timers_.end()) {
        it->second->stop();
    }
}

void QtHost::SetCapture() {
    captured_ = true;
    stageRefused_ = false;
    widget_->grabMouse();
}

void QtHost::ReleaseCapture() {
    captured_ = false;
    LeaveStage();
    widget_->releaseMouse();
    restTimer_.stop();
    shapes_.SetDragging(false);
}

QPoint QtHost::CursorPos() const {
    return eventPointer_ ? *eventPointer_ : QCursor::pos();
}

Point QtHost::GetCursorPos() {
    const QPoint p = CursorPos();
    return Point{p.x(), p.y()};
}

bool QtHost::IsKeyDown(Key key) {
    const Qt::KeyboardModifiers mods = QGuiApplication::queryKeyboardModifiers();
    return key == Key::Control && mods.testFlag(Qt::ControlModifier);
}

CursorHandle QtHost::LoadCursor(int32_t resourceId) {
    cursors_[resourceId] = MakeCursor(resourceId);
    return resourceId;
}

void QtHost::SetCursor(CursorHandle cursor) {
    const auto it = cursors_.find(cursor);
    if (it != cursors_.end() && shownCursor_ != cursor) {
        widget_->setCursor(it->second);
        shownCursor_ = cursor;
    }
}

void QtHost::ShowDefaultCursor() {
    if (shownCursor_ != 0) {
        widget_->unsetCursor();
        shownCursor_ = 0;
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

void QtHost::OpenWebPage(const std::string& url) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

void QtHost::ShowAboutBox() {
    RunAboutBox(widget_.get());
}

void QtHost::ShowMessage(const std::string& title, const std::string& text) {
    // Each box stays until the user closes it, whatever opens after it.
    auto* box = new QMessageBox(QMessageBox::Warning, QString::fromStdString(title),
                                QString::fromStdString(text), QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    box->show();
}

void QtHost::ShowMessageAndWait(const std::string& title, const std::string& text) {
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(title),
                    QString::fromStdString(text), QMessageBox::Ok);
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    box.exec();
}

void QtHost::EndModal(int32_t result) {
    modalResult_ = result;
    for (auto& [id, timer] : timers_) {
        timer->stop();
    }
    widget_->hide();
    qApp->exit(result);
}

std::optional<std::string> QtHost::AppDataFolder() {
    return UserAppDataFolder();
}

std::optional<std::string> QtHost::AskSavePictureName() {
    const QString chosen = QFileDialog::getSaveFileName(
        nullptr, "Save Picture", QDir::homePath() + "/plenwick.png", "PNG pictures (*.png)");
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    QString path = chosen;
    if (!path.endsWith(".png", Qt::CaseInsensitive)) {
        path += ".png";
    }
    return path.toStdString();
}

bool QtHost::SavePicture(const std::string& path, std::string* error) {
    if (window_ == nullptr) {
        return false;
    }
    const Rect r = GetWindowRect();
    RasterSurface picture(r.Width(), r.Height());
    window_->PaintExport(picture);
    AddOutline(picture);
    std::string why;
    if (!WritePng(picture, path, key_, why)) {
        if (error != nullptr) {
            *error = why;
        }
        return false;
    }
    return true;
}

std::optional<Colorref> QtHost::ChooseColour(Colorref initial) {
    const QColor chosen = QColorDialog::getColor(
        QColor(RedOf(initial), GreenOf(initial), BlueOf(initial)), nullptr, "Line Colour");
    if (!chosen.isValid()) {
        return std::nullopt;
    }
    return Rgb(static_cast<uint8_t>(chosen.red()), static_cast<uint8_t>(chosen.green()),
               static_cast<uint8_t>(chosen.blue()));
}

std::optional<std::string> QtHost::AskText(const std::string& title, const std::string& prompt) {
    QInputDialog dialog;
    dialog.setWindowTitle(QString::fromStdString(title));
    dialog.setLabelText(QString::fromStdString(prompt));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    TakeKeyboardOnceShown(dialog);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.textValue().toStdString();
}

bool QtHost::AskYesNo(const std::string& title, const std::string& question) {
    QMessageBox box(QMessageBox::Question, QString::fromStdString(title),
                    QString::fromStdString(question), QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    TakeKeyboardOnceShown(box);
    return box.exec() == QMessageBox::Yes;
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
    // Shown where it was, as it was: the picture is presented again once
    // the window is mapped (OnExposed).
    widget_->show();
    widget_->activateWindow();
    // The band it was in: the window manager forgets it while unmapped.
    SetStayAbove(X11Display(), widget_->winId(), topmost_);
}

bool QtHost::ShowTrayIcon() {
    return tray_.Show(MakeIcon(kIdrMainFrame));
}

bool QtHost::GrabHotkey(const Hotkey& hotkey, std::string* error) {
    return hotkey_.Grab(hotkey, error);
}
