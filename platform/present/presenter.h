// Presenter: how a toolkit window's picture reaches the screen, apart from
// the toolkit. The toolkit host translates events and runs dialogs; it
// hands the presenter its window (PresentedWindow) and every picture, and
// asks it where the window is. The host picks its presenter at start (one
// per window system); what a presenter does with the window system (shapes,
// shared memory, the window manager's states, a compositor coming or going)
// stays behind this interface.
#pragma once

#include <cstdint>

#include "common/geometry.h"

// What a presenter needs of the toolkit's window.
class PresentedWindow {
  public:
    virtual ~PresentedWindow() = default;
    // The window's screen rectangle, and setting it.
    virtual Rect Geometry() const = 0;
    virtual void SetGeometry(const Rect& rect) = 0;
    // The rectangle around all screens.
    virtual Rect ScreensRect() const = 0;
    // The toolkit paints `part` (window pixels) from the presented picture
    // (a window the presenter does not paint itself).
    virtual void Repaint(const Rect& part) = 0;
};

// How the toolkit makes its window for the presenter, decided before the
// window exists.
struct WindowMaking {
    // The presenter paints the window itself, with an alpha channel: the
    // toolkit gives it a translucent background and paints nothing.
    bool paintedByPresenter = false;
    // The window is placed by the program alone, no window manager asked
    // (one that would not keep it above others or where it asks to be).
    bool unmanaged = false;
    friend bool operator==(const WindowMaking&, const WindowMaking&) = default;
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
    // How the toolkit's window is to be made now.
    virtual WindowMaking Making() const = 0;
    // Looks at the window system again (a compositor may have started or
    // stopped); true when the toolkit should make its window anew as
    // Making() now says.
    virtual bool MakingChanged() = 0;
    // Whether the window's opacity shows.
    virtual bool Blends() const = 0;
    // The toolkit's window exists, or exists anew: the presenter takes it.
    virtual void TakeWindow() = 0;
    // The window is about to be shown (first, anew or again): what the
    // window system takes at showing is set.
    virtual void Showing() = 0;
    // The window was mapped or shown again: what it presents, and the
    // states a window manager forgets while a window is hidden, are set
    // again.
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

    // The window above other windows, or not; on every workspace, or not.
    virtual void KeepAbove(bool above) = 0;
    virtual void KeepOnAllWorkspaces(bool all) = 0;
    // Brings the window to the front without taking the keyboard; how many
    // windows stay above it (0: in front; -1: not known).
    virtual int Raise() = 0;

    // A drag gesture: the pointer taken, moved, resting, released.
    virtual void BeginDrag() = 0;
    virtual void DragMotion() = 0;
    virtual void Rest() = 0;
    virtual void EndDrag() = 0;
};
