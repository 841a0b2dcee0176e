// Presenter: how a toolkit window's picture reaches the screen, apart from
// the toolkit. The toolkit host translates events and runs dialogs; it
// hands the presenter its window (PresentedWindow) and every picture, and
// asks it where the window is. Choosing another presenter (another window
// system, another way to composite) needs no change to the toolkit host.
#pragma once

#include <cstdint>

#include "common/geometry.h"

// What a presenter needs of the toolkit's window.
class PresentedWindow {
  public:
    virtual ~PresentedWindow() = default;
    // The native window's id; the toolkit creates it if it does not exist.
    virtual unsigned long NativeWindow() = 0;
    // The native window's screen rectangle, and setting it.
    virtual Rect Geometry() const = 0;
    virtual void SetGeometry(const Rect& rect) = 0;
    // The rectangle around all screens.
    virtual Rect ScreensRect() const = 0;
    // The toolkit paints `part` (window pixels) from the presented picture
    // (a window that is not painted by the presenter itself).
    virtual void Repaint(const Rect& part) = 0;
};

// A picture as presented: `width` x `height` pixels, top row first, of
// which those equal to `keyPixel` (compared without the top byte) are
// see-through.
struct PresentedPicture {
    const uint32_t* pixels = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    uint32_t keyPixel = 0;
};

class Presenter {
  public:
    virtual ~Presenter() = default;
    // Whether the window is painted by the presenter with an alpha channel
    // (the toolkit gives it a 32-bit visual and paints nothing itself);
    // decided before the window exists.
    virtual bool Composited() const = 0;
    // Looks whether that should change (a compositing manager started or
    // stopped); true when the toolkit should make its window anew.
    virtual bool CompositingChanged() = 0;
    // The toolkit's window exists, or exists anew: the presenter takes it.
    virtual void TakeWindow() = 0;
    // The window was mapped or shown again: what it presents is set again.
    virtual void Mapped() = 0;

    // Where the overlay is on screen, and where its picture's top left
    // corner is in the native window (not (0, 0) on a resize stage).
    virtual Rect WindowRect() const = 0;
    virtual Point PictureOffset() const = 0;
    // Moves and sizes the overlay; during a drag it may go on a stage.
    virtual void Move(const Rect& rect) = 0;
    // Moves and sizes the overlay's window itself (no stage).
    virtual void Place(const Rect& rect) = 0;
    // The native window's place or size changed; a change the presenter did
    // not make (a window manager's doing) ends a stage.
    virtual void GeometryChanged() = 0;

    // Shows rows [top, bottom) of the picture; the picture stays readable
    // until the next Present.
    virtual void Present(const PresentedPicture& picture, int32_t top, int32_t bottom) = 0;
    // The toolkit asks for `part` (window pixels) of a window the presenter
    // paints to be shown again.
    virtual void Expose(const Rect& part) = 0;

    // The ruler band's width: inside it the painted pixels take the pointer.
    virtual void SetBand(int32_t band) = 0;
    // Every pixel passes the pointer through (the overlay locked), or the
    // band's painted pixels take it again.
    virtual void SetClickThrough(bool all) = 0;

    // A drag gesture: the pointer taken, moved, resting, released.
    virtual void BeginDrag() = 0;
    virtual void DragMotion() = 0;
    virtual void Rest() = 0;
    virtual void EndDrag() = 0;
};
