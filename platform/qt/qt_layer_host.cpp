#include "platform/qt/qt_layer_host.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QSystemTrayIcon>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <xkbcommon/xkbcommon-keysyms.h>
#include <functional>

#include "frame/frame_layout.h"
#include "platform/present/pixel_mask.h"
#include "platform/qt/xkb_keys.h"
#include "platform/raster/window_paint.h"
#include "resources/cursor_images.h"
#include "resources/resource_ids.h"

namespace {

// The cursor theme's names of the overlay's shapes (the freedesktop name
// first, then the X cursor font's).
std::vector<std::string> ThemeNames(int32_t resourceId) {
    switch (resourceId) {
        case kIdcSizeNwseCursor:
            return {"nwse-resize", "size_fdiag", "bottom_right_corner"};
        case kIdcSizeNeswCursor:
            return {"nesw-resize", "size_bdiag", "bottom_left_corner"};
        default:
            return {"move", "all-scroll", "fleur"};
    }
}

LayerCursor CursorOf(int32_t resourceId, int32_t side) {
    const CursorImage image = CursorImageFor(resourceId, side);
    LayerCursor cursor;
    cursor.names = ThemeNames(resourceId);
    cursor.side = image.side;
    cursor.hot = Point{image.hotX, image.hotY};
    cursor.argb.reserve(static_cast<size_t>(image.side) * image.side);
    for (const std::string& row : image.rows) {
        for (const char c : row) {
            cursor.argb.push_back(c == 'X' ? 0xFF000000u : c == 'o' ? 0xFFFFFFFFu : 0u);
        }
    }
    return cursor;
}

// Tells whether a window of the program's own other than a popup shows,
// each time one is shown or hidden.
class DialogWatch : public QObject {
  public:
    explicit DialogWatch(std::function<void(bool)> shows) : shows_(std::move(shows)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) &&
            watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            // A hidden window is still visible while its Hide event runs.
            const auto* hiding = event->type() == QEvent::Hide ? watched : nullptr;
            bool any = false;
            for (const QWidget* w : QApplication::topLevelWidgets()) {
                const Qt::WindowType type = w->windowType();
                any = any ||
                      (w != hiding && w->isVisible() && type != Qt::Popup && type != Qt::ToolTip);
            }
            shows_(any);
        }
        return false;
    }

  private:
    std::function<void(bool)> shows_;
};

}  // namespace

QtLayerHost::QtLayerHost(std::unique_ptr<WaylandLayer> layer)
    : layer_(std::move(layer)), readable_(layer_->Fd(), QSocketNotifier::Read) {
    layer_->SetInput(this);
    QObject::connect(&readable_, &QSocketNotifier::activated, [this] { OnReadable(); });
    // What Qt's own loop asked of the connection is sent before it waits.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     [this] { layer_->Flush(); });
    QObject::connect(&repeat_, &QTimer::timeout, [this] {
        if (!held_) {
            return;
        }
        const KeyRepeat repeat = layer_->Repeat();
        repeat_.start(1000 / std::max(1, repeat.rate));
        Press(*held_);
    });
    dialogWatch_ = std::make_unique<DialogWatch>([this](bool shows) { layer_->SetAbove(!shows); });
    qApp->installEventFilter(dialogWatch_.get());
}

QtLayerHost::~QtLayerHost() {
    qApp->removeEventFilter(dialogWatch_.get());
    layer_->SetInput(nullptr);
}

void QtLayerHost::RequestClose() {
    if (window_ != nullptr) {
        window_->OnClose();
    }
}

void QtLayerHost::ConnectionLost() {
    if (window_ != nullptr && running_) {
        running_ = false;
        window_->OnConnectionLost();
    }
}

void QtLayerHost::EndSession() {
    if (window_ != nullptr) {
        window_->OnEndSession();
    }
}

std::string QtLayerHost::RaiseWindow() {
    if (!placed_ || window_ == nullptr) {
        return "not yet shown: it is starting";
    }
    // The layer surface is above every window already.
    const std::string done = window_->OnStartedAgain();
    return done.empty() ? "raised" : done + " and raised";
}

void QtLayerHost::Attach(HostedWindow* window) {
    window_ = window;
}

int32_t QtLayerHost::RunModal(HostedWindow& window) {
    Attach(&window);
    running_ = true;
    window.OnInitDialog();
    qApp->exec();
    running_ = false;
    return modalResult_;
}

void QtLayerHost::EndModal(int32_t result) {
    modalResult_ = result;
    timers_.StopAll();
    layer_->Hide();
    qApp->exit(result);
}

Screens QtLayerHost::GetScreens() {
    Screens screens;
    // Device pixels; the chrome at each output's scale.
    for (const LayerOutput& output : layer_->Outputs()) {
        screens.areas.push_back(ScreenArea{output.device, output.scale120 / 120.0, {}});
        screens.all = screens.all.IsEmpty() ? output.device : screens.all.United(output.device);
    }
    if (!screens.areas.empty()) {
        screens.primary = screens.areas.front().rect;
    }
    return screens;
}

void QtLayerHost::MoveWindow(const Rect& rect) {
    const bool sameSize = rect.Width() == rect_.Width() && rect.Height() == rect_.Height();
    rect_ = rect;
    if (!placed_ || hidden_) {
        return;
    }
    // A move alone keeps the picture: new margins, once the compositor
    // showed the last. A new size waits for the caller's repaint.
    if (sameSize && !layer_->MoveTo(Point{rect.left, rect.top})) {
        Show();  // onto another output: a surface there
    }
}

void QtLayerHost::SetWindowPos(bool /*topmost*/, const Rect& rect) {
    // A layer surface on the overlay layer is above every window, topmost
    // or not.
    rect_ = rect;
    if (!placed_) {
        placed_ = true;
        PaintAndShow();
        return;
    }
    if (!hidden_) {
        Show();
    }
}

void QtLayerHost::SetLayeredAttributes(Colorref key, uint8_t alpha) {
    key_ = key;
    layer_->SetOpacity(alpha);
    if (placed_ && !hidden_) {
        Show();
    }
}

void QtLayerHost::SetClickThrough(bool all) {
    clickThrough_ = all;
    if (placed_ && !hidden_) {
        layer_->SetInputRegion(InputRuns());
    }
}

HostCapabilities QtLayerHost::Capabilities() {
    HostCapabilities can;
    can.blend = true;
    can.tray = QSystemTrayIcon::isSystemTrayAvailable();
    can.keysEverywhere = keysEverywhere_;
    // A Wayland client knows nothing of other windows; it reads the screen
    // where the compositor offers its screen copy.
    can.windowBeneath = false;
    can.screenPixels = layer_->CanReadScreen();
    can.workspaces = false;
    can.pointerAnywhere = false;
    // Qt ends the program at once when its own Wayland connection breaks.
    can.endsWithoutNotice = true;
    return can;
}

void QtLayerHost::ShowWindow(bool shown) {
    if (!placed_ || hidden_ == !shown) {
        return;
    }
    hidden_ = !shown;
    if (hidden_) {
        layer_->Hide();
    } else {
        PaintAndShow();
    }
}

void QtLayerHost::RedrawWindow() {
    if (window_ != nullptr && placed_ && !hidden_) {
        PaintAndShow();
    }
}

void QtLayerHost::RedrawRect(const Rect& client) {
    if (window_ == nullptr || !placed_ || hidden_) {
        return;
    }
    if (surface_.Width() != rect_.Width() || surface_.Height() != rect_.Height()) {
        PaintAndShow();
        return;
    }
    if (PaintWindowPart(*window_, surface_, client)) {
        Show();
    }
}

std::unique_ptr<PixelCanvas> QtLayerHost::NewCanvas(int32_t width, int32_t height) {
    return std::make_unique<RasterSurface>(width, height);
}

void QtLayerHost::SetBandWidth(int32_t band) {
    band_ = band;
}

void QtLayerHost::SetPointerZones(const std::vector<Rect>& client) {
    // Painting tells them; the picture shown next takes them.
    zones_ = client;
}

void QtLayerHost::SetTimer(uint32_t id, uint32_t milliseconds) {
    timers_.Set(id, milliseconds);
}

void QtLayerHost::KillTimer(uint32_t id) {
    timers_.Kill(id);
}

void QtLayerHost::SetCapture() {
    // A held button keeps the pointer at the surface (the implicit grab).
}

void QtLayerHost::ReleaseCapture() {}

void QtLayerHost::HoldWheel(bool hold) {
    if (wheelHeld_ == hold) {
        return;
    }
    wheelHeld_ = hold;
    if (placed_ && !hidden_) {
        layer_->SetInputRegion(InputRuns());
    }
}

CursorHandle QtLayerHost::LoadCursor(int32_t resourceId, int32_t side) {
    const CursorHandle handle = side == 32 ? resourceId : resourceId * 1000 + side;
    cursors_[handle] = CursorOf(resourceId, side);
    return handle;
}

void QtLayerHost::SetCursor(CursorHandle cursor) {
    if (cursor == shownCursor_) {
        return;
    }
    shownCursor_ = cursor;
    const auto it = cursors_.find(cursor);
    layer_->SetCursor(it != cursors_.end() ? std::optional<LayerCursor>(it->second) : std::nullopt);
}

IconHandle QtLayerHost::LoadIcon(int32_t resourceId) {
    return resourceId;
}

void QtLayerHost::SetBigIcon(IconHandle /*icon*/) {
    // A layer surface has no title or icon.
}

bool QtLayerHost::AppendSystemMenuItem(uint32_t /*id*/, const std::string& /*text*/) {
    return false;
}

void QtLayerHost::OnPointer(const LayerPointer& event) {
    if (menu_ != nullptr) {
        OnMenuPointer(event);
        return;
    }
    if (window_ == nullptr || event.popup >= 0) {
        return;
    }
    if (event.kind != LayerPointer::Leave) {
        lastAt_ = event.at;
    }
    switch (event.kind) {
        case LayerPointer::Enter:
        case LayerPointer::Motion:
            window_->OnMouseMove(EventAt(event.at));
            break;
        case LayerPointer::Leave:
            if (pressOrigin_) {
                // The grab ended without a release (the surface went): the
                // drag ends where the pointer was last seen.
                const PointerEvent last = EventAt(lastAt_);
                EndPress();
                window_->OnLButtonUp(last);
            }
            window_->OnMouseLeave();
            break;
        case LayerPointer::Press:
            if (!pressOrigin_) {
                pressOrigin_ = layer_->Origin();
                layer_->HoldOutput(true);
            }
            if (event.leftButton) {
                window_->OnLButtonDown(EventAt(event.at));
            }
            break;
        case LayerPointer::Release: {
            const PointerEvent at = EventAt(event.at);
            EndPress();
            if (event.leftButton) {
                window_->OnLButtonUp(at);
            } else {
                window_->OnRButtonUp(at);
            }
            break;
        }
        case LayerPointer::Wheel:
            window_->OnMouseWheel(EventAt(event.at), static_cast<int16_t>(event.wheel));
            break;
    }
}

void QtLayerHost::EndPress() {
    pressOrigin_.reset();
    layer_->HoldOutput(false);
    // A window the drag left mostly on another output goes there now.
    if (placed_ && !hidden_ && !layer_->MoveTo(Point{rect_.left, rect_.top})) {
        Show();
    }
}

void QtLayerHost::OnKey(const LayerKey& key) {
    repeat_.stop();
    held_.reset();
    const KeyRepeat repeat = layer_->Repeat();
    if (key.repeats && repeat.rate > 0) {
        held_ = key;
        repeat_.start(repeat.delay);
    }
    Press(key);
}

void QtLayerHost::OnKeyUp(uint32_t code) {
    if (held_ && held_->code == code) {
        OnKeyboardLeave();
    }
}

void QtLayerHost::OnKeyboardLeave() {
    repeat_.stop();
    held_.reset();
}

void QtLayerHost::Press(const LayerKey& key) {
    if (menu_ != nullptr) {
        OnMenuKey(key);
        return;
    }
    if (window_ == nullptr) {
        return;
    }
    if (key.keysym == XKB_KEY_F4 && key.alt) {
        window_->OnClose();  // the close request of a system menu
        return;
    }
    window_->OnKeyDown(KeyEvent{KeyOfKeysym(key.keysym, key.shift), key.control, key.shift});
}

PointerEvent QtLayerHost::EventAt(Point at) const {
    // While a button is held the compositor reports from where the surface
    // was at the press; the core's client pixels are from where it is.
    const Point origin =
        pressOrigin_.value_or(layer_->Origin().value_or(Point{rect_.left, rect_.top}));
    const Point screen{origin.x + at.x, origin.y + at.y};
    return PointerEvent{Point{screen.x - rect_.left, screen.y - rect_.top}, screen};
}

void QtLayerHost::OnReadable() {
    if (!layer_->ReadEvents()) {
        // As Qt ends the program when its display connection breaks: what
        // was not saved is saved, and the program ends with status 1.
        std::fprintf(stderr, "plenwick: the Wayland compositor went away\n");
        readable_.setEnabled(false);
        ConnectionLost();
        std::exit(1);
    }
    if (layer_->OutputsChanged() && window_ != nullptr && placed_) {
        window_->OnScreensChanged();
    }
}

void QtLayerHost::PaintAndShow() {
    if (surface_.Width() != rect_.Width() || surface_.Height() != rect_.Height()) {
        surface_.Resize(rect_.Width(), rect_.Height());
    }
    if (window_ != nullptr) {
        window_->PaintWindow(surface_);
    }
    Show();
}

void QtLayerHost::Show() {
    if (surface_.Width() != rect_.Width() || surface_.Height() != rect_.Height()) {
        PaintAndShow();
        return;
    }
    std::string error;
    if (!layer_->Show(PresentedPicture{surface_.Pixels(), surface_.Width(), surface_.Height(),
                                       RasterSurface::ToPixel(key_)},
                      Point{rect_.left, rect_.top}, InputRuns(), &error)) {
        if (!showFailed_) {
            std::fprintf(stderr, "plenwick: the overlay cannot be shown: %s\n", error.c_str());
            showFailed_ = true;
        }
        return;
    }
    showFailed_ = false;
}

std::vector<MaskRun> QtLayerHost::InputRuns() {
    const int32_t w = surface_.Width();
    const int32_t h = surface_.Height();
    if (clickThrough_ || w <= 0 || h <= 0) {
        return {};
    }
    if (wheelHeld_) {
        std::vector<MaskRun> all;
        for (int32_t y = 0; y < h; ++y) {
            all.push_back(MaskRun{0, y, w});
        }
        return all;
    }
    const int32_t band = band_ > 0 ? band_ : kBand;
    std::vector<MaskRun> runs =
        MaskRuns(BandInputMask(surface_.Pixels(), w, h, RasterSurface::ToPixel(key_), band, band,
                               w - band, h - band),
                 w, h);
    for (const Rect& zone : zones_) {
        const Rect z = zone.Intersected(surface_.Bounds());
        for (int32_t y = z.top; y < z.bottom; ++y) {
            runs.push_back(MaskRun{z.left, y, z.Width()});
        }
    }
    return runs;
}

std::optional<Rect> QtLayerHost::WindowBeneath(Point /*point*/) {
    return std::nullopt;
}

bool QtLayerHost::ReadScreen(const Rect& area, std::vector<uint32_t>& pixels) {
    std::string error;
    if (!layer_->ReadScreen(area, pixels, &error)) {
        std::fprintf(stderr, "plenwick: the screen cannot be read: %s\n", error.c_str());
        return false;
    }
    return true;
}
