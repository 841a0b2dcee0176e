#include "platform/x11/x11_presenter.h"

#include <algorithm>

#include "platform/x11/shape_mask.h"
#include "platform/x11/window_manager.h"
#include "platform/x11/workspaces.h"

X11Presenter::X11Presenter(void* display, PresentedWindow& window,
                           std::function<unsigned long()> nativeWindow, int32_t band,
                           bool throughXWayland)
    : display_(display),
      window_(window),
      nativeWindow_(std::move(nativeWindow)),
      shapes_(display, band),
      // Decided before the native window exists: its visual depends on it.
      composited_(CompositorRunning(display)),
      stageMoves_(throughXWayland),
      unmanaged_(throughXWayland && !WindowManagerKeepsAbove(display)) {}

X11Presenter::~X11Presenter() = default;

WindowMaking X11Presenter::Making() const {
    return WindowMaking{composited_, unmanaged_};
}

bool X11Presenter::MakingChanged() {
    const bool running = CompositorRunning(display_);
    if (running == composited_ || dragging_) {
        return false;
    }
    composited_ = running;
    return true;
}

void X11Presenter::TakeWindow() {
    taken_ = true;
    const unsigned long native = nativeWindow_();
    shapes_.Reset(native, composited_);
    shared_.reset();  // it belongs to the old native window
    if (composited_) {
        shared_ = std::make_unique<SharedPicture>(display_, native);
    }
    if (picture_.pixels != nullptr) {
        shapes_.Update(picture_.pixels, picture_.width, picture_.height, picture_.keyPixel, 0,
                       picture_.height);
    }
}

void X11Presenter::Mapped() {
    // A window manager copies the client's shapes to its frame when told of
    // a change; one that reads only the bounding shape when it takes the
    // window over would leave the frame's input region as the bounding shape,
    // catching clicks on the lines inside the frame. Setting the shapes again
    // once mapped tells it.
    shapes_.Reset(nativeWindow_(), composited_);
    Present(picture_, 0, picture_.height);
    SetStayAbove(display_, nativeWindow_(), above_);
    Showing();
}

void X11Presenter::Showing() {
    // The property is taken at mapping; a mapped window is asked for too.
    if (allWorkspaces_) {
        ShowOnAllWorkspaces(display_, nativeWindow_());
    }
}

void X11Presenter::KeepAbove(bool above) {
    const bool changed = above != above_;
    above_ = above;
    if (taken_ && changed) {
        SetStayAbove(display_, nativeWindow_(), above);
    }
}

void X11Presenter::KeepOnAllWorkspaces(bool all) {
    allWorkspaces_ = all;
    if (taken_) {
        Showing();
    }
}

int X11Presenter::Raise() {
    return RaiseWithoutFocus(display_, nativeWindow_());
}

Rect X11Presenter::WindowRect() const {
    return stage_ ? frame_ : window_.Geometry();
}

Point X11Presenter::PictureOffset() const {
    if (!stage_) {
        return Point{0, 0};
    }
    return Point{frame_.left - stage_->left, frame_.top - stage_->top};
}

void X11Presenter::Move(const Rect& rect) {
    if (Stages(rect)) {
        PlaceOnStage(rect);
        return;
    }
    window_.SetGeometry(rect);
}

void X11Presenter::Place(const Rect& rect) {
    LeaveStage();
    window_.SetGeometry(rect);
}

bool X11Presenter::Stages(const Rect& rect) const {
    if (stage_) {
        return true;
    }
    if (!composited_ || !dragging_ || stageRefused_) {
        return false;
    }
    // A move stays a move of the window, which the compositor only
    // composites again; a resize would make the toolkit and the server
    // take in a new geometry each step.
    const Rect now = WindowRect();
    return stageMoves_ || rect.Width() != now.Width() || rect.Height() != now.Height();
}

void X11Presenter::PlaceOnStage(const Rect& rect) {
    if (!stage_ || !stage_->Contains(rect)) {
        // Room on every side for this many pixels of drag before the
        // stage moves with the frame; an X window is at most 32767 wide.
        // The stage keeps to the screens (where the frame does), so that a
        // window manager keeping windows on screen has no reason to move it.
        const int32_t margin = std::clamp((32767 - std::max(rect.Width(), rect.Height())) / 2,
                                          int32_t{0}, kStageMargin);
        const Rect screens = window_.ScreensRect().United(rect);
        stage_ = rect.Inflated(margin).Intersected(screens);
        window_.SetGeometry(*stage_);
        stageNew_ = true;
    }
    frame_ = rect;
    const Point at = PictureOffset();
    shapes_.SetPictureOffset(at.x, at.y);
}

void X11Presenter::LeaveStage() {
    if (!stage_) {
        return;
    }
    stage_.reset();
    presented_ = Rect{};
    window_.SetGeometry(frame_);
    shapes_.SetPictureOffset(0, 0);
    // The stage's memory goes with it.
    if (composited_) {
        shared_ = std::make_unique<SharedPicture>(display_, nativeWindow_());
    }
    Present(picture_, 0, picture_.height);
}

void X11Presenter::GeometryChanged() {
    if (stage_ && window_.Geometry() != *stage_) {
        // A window manager placed or sized the stage otherwise: the rest of
        // the drag goes step by step without one.
        stageRefused_ = true;
        LeaveStage();
    }
}

void X11Presenter::Present(const PresentedPicture& picture, int32_t top, int32_t bottom) {
    picture_ = picture;
    if (picture.pixels == nullptr) {
        return;
    }
    // Only rows whose see-through pixels changed reach the server's shapes.
    shapes_.Update(picture.pixels, picture.width, picture.height, picture.keyPixel, top, bottom);
    const Point at = PictureOffset();
    Rect part{at.x, at.y + top, at.x + picture.width, at.y + bottom};
    if (stage_) {
        const Rect placed{at.x, at.y, at.x + picture.width, at.y + picture.height};
        if (stageNew_) {
            part = Rect{0, 0, stage_->Width(), stage_->Height()};
            stageNew_ = false;
        } else if (placed != presented_) {
            part = part.United(presented_);  // the pixels the frame left become transparent
        }
        presented_ = placed;
    }
    if (composited_) {
        PutComposited(part);
    } else {
        window_.Repaint(part);
    }
    if (shapes_.Dragging()) {
        // The next step starts once the server has shown this one, so the
        // pointer motion in between is taken as one step to its latest place.
        SyncDisplay(display_);
    }
}

void X11Presenter::Expose(const Rect& part) {
    PutComposited(part);
}

void X11Presenter::PutComposited(const Rect& part) {
    const int32_t width = stage_ ? stage_->Width() : picture_.width;
    const int32_t height = stage_ ? stage_->Height() : picture_.height;
    if (!shared_ || picture_.pixels == nullptr || !shared_->Reserve(width, height)) {
        return;
    }
    shared_->PutKeyed(picture_.pixels, picture_.width, picture_.height, PictureOffset(),
                      picture_.keyPixel, part);
}

void X11Presenter::BeginDrag() {
    dragging_ = true;
    stageRefused_ = false;
}

void X11Presenter::DragMotion() {
    if (dragging_) {
        shapes_.SetDragging(true);
    }
}

void X11Presenter::Rest() {
    shapes_.SetDragging(false);
}

void X11Presenter::EndDrag() {
    dragging_ = false;
    LeaveStage();
    shapes_.SetDragging(false);
}

void X11Presenter::SetBand(int32_t band) {
    shapes_.SetBand(band);
}

void X11Presenter::SetClickThrough(bool all) {
    shapes_.SetClickThrough(all);
}
