// The X11 presenter.
// Implements: with a compositing manager, a 32-bit window whose key
// pixels are transparent, its picture put from memory shared with the
// server, and a resize drag on a stage (a window larger than the frame, so
// that the server and the toolkit take in no new geometry at each step).
// Without one: the toolkit paints the picture and a bounding shape cuts the
// key pixels away, cheap during a drag and exact at rest. On both the input
// shape is the ruler band's painted pixels. It follows a compositing
// manager that starts or stops, and asks the window manager (EWMH) for the
// window's states: above others, on every workspace, raised without the
// keyboard.
// Does not implement: input (the toolkit's), a picture at a scale other
// than the screen's pixels (a Wayland compositor scales an XWayland
// window's picture itself), a click inside the frame reaching a Wayland
// window under XWayland 22 (it sends the compositor no input region).
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/present/presenter.h"
#include "platform/x11/shared_picture.h"
#include "platform/x11/window_shapes.h"

class X11Presenter : public Presenter {
  public:
    // `display`: an Xlib Display*; `nativeWindow`: the toolkit window's X
    // id (the toolkit makes the window when asked); `band`: the ruler band's
    // width. `throughXWayland`: the X server is a Wayland compositor's.
    // There a move drag goes on a stage too: a window that moves with the
    // pointer gets no motion (the compositor sends positions relative to
    // the window, which then do not change), so the overlay, which moves
    // itself there, keeps still under the pointer. And where that
    // compositor would not keep a managed window above others, the window
    // bypasses it.
    X11Presenter(void* display, PresentedWindow& window,
                 std::function<unsigned long()> nativeWindow, int32_t band,
                 bool throughXWayland = false);
    ~X11Presenter() override;

    WindowMaking Making() const override;
    bool MakingChanged() override;
    bool Blends() const override { return composited_; }
    void TakeWindow() override;
    void Showing() override;
    void Mapped() override;
    Rect WindowRect() const override;
    Point PictureOffset() const override;
    void Move(const Rect& rect) override;
    void Place(const Rect& rect) override;
    void GeometryChanged() override;
    void Present(const PresentedPicture& picture, int32_t top, int32_t bottom) override;
    void Expose(const Rect& part) override;
    void SetBand(int32_t band) override;
    void SetClickThrough(bool all) override;
    void KeepAbove(bool above) override;
    void KeepOnAllWorkspaces(bool all) override;
    int Raise() override;
    void BeginDrag() override;
    void DragMotion() override;
    void Rest() override;
    void EndDrag() override;

  private:
    // Whether this move goes on the stage: a resize during a drag with a
    // compositor, or any move then when moves are staged.
    bool Stages(const Rect& rect) const;
    void PlaceOnStage(const Rect& rect);
    // The drag ended: the native window takes the frame's place and size.
    void LeaveStage();
    // Puts `part` (window pixels) of the picture into the composited window.
    void PutComposited(const Rect& part);

    void* display_;
    PresentedWindow& window_;
    std::function<unsigned long()> nativeWindow_;
    WindowShapes shapes_;
    std::unique_ptr<SharedPicture> shared_;  // the composited window's pixels
    PresentedPicture picture_;
    // A compositing manager runs: the window is 32-bit and see-through by
    // its transparent pixels, with no bounding shape.
    bool composited_ = false;
    bool stageMoves_ = false;
    bool unmanaged_ = false;
    // The window manager's states the window keeps, asked again at every
    // mapping (a window manager forgets them while a window is unmapped).
    bool above_ = false;
    bool allWorkspaces_ = false;
    bool taken_ = false;  // a native window was taken
    bool dragging_ = false;
    std::optional<Rect> stage_;  // the native window's place on a stage
    Rect frame_;                 // the overlay's rectangle on the stage
    Rect presented_;             // the picture's last presented place on the stage
    bool stageNew_ = false;      // the stage is painted whole at the next present
    bool stageRefused_ = false;  // this drag goes without a stage
};
