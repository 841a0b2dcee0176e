// The overlay as a Wayland layer surface.
// Implements: the connection to the compositor of WAYLAND_DISPLAY; one
// surface on the layer shell's "overlay" layer (above every window),
// anchored top-left on an output and placed by margins, excluding no other
// surface (exclusive zone -1), taking no keyboard; its picture from shared
// memory, the colour key fully transparent and every other pixel opaque in
// its exact colour, each buffer used again once the compositor released it;
// the pointer taken only on the input region it is given (the band's
// painted pixels: the frame's inside passes every click to the window
// beneath); the seat's pointer over the surface, as events in the
// surface's pixels (a held button keeps the pointer through the implicit
// grab; wheel notches in 120ths).
// The surface lies on the output the picture covers most, placed by margins
// from that output's top-left; it is made anew on another output when the
// picture moves there.
// Does not implement (yet): the keyboard, the output's scale, the popup
// menu.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/geometry.h"
#include "platform/present/pixel_mask.h"
#include "platform/present/presenter.h"

// The pointer over the layer surface, as the seat reports it.
struct LayerPointer {
    enum Kind { Enter, Leave, Motion, Press, Release, Wheel };
    Kind kind = Motion;
    Point at;                // in the surface's pixels (not on Leave)
    bool leftButton = true;  // Press, Release: the left button, else the right
    int32_t wheel = 0;       // Wheel: 120 a notch away from the user, -120 toward
};

class LayerInput {
  public:
    virtual ~LayerInput() = default;
    virtual void OnPointer(const LayerPointer& event) = 0;
};

class WaylandLayer {
  public:
    // Connects and makes the surface; nothing, and why, where there is no
    // compositor or it offers no layer shell.
    static std::unique_ptr<WaylandLayer> Connect(std::string* error);
    ~WaylandLayer();
    WaylandLayer(const WaylandLayer&) = delete;
    WaylandLayer& operator=(const WaylandLayer&) = delete;

    // Shows the picture with its top-left at `at` (the compositor's layout:
    // each output at its logical place), on the output it covers most, the
    // pointer taken on the runs of `input` only. False, and
    // why, when the compositor refused it or went away.
    bool Show(const PresentedPicture& picture, Point at, const std::vector<MaskRun>& input,
              std::string* error);
    // Moves the picture shown last to `at` without painting it again: a move
    // goes to the compositor once it has shown the one before (its frame
    // callback), a move asked meanwhile replacing the one that waits. False
    // when `at` lies on another output: the picture must be shown there.
    bool MoveTo(Point at);
    // Moves not yet shown by the compositor (0, or 1 waiting behind one on
    // its way).
    bool MovePending() const;
    // Where the pointer's events go (nullptr: nowhere).
    void SetInput(LayerInput* input);
    // Waits for what the compositor sends and reads it; false once the
    // compositor is gone.
    bool Dispatch();

    struct State;

  private:
    explicit WaylandLayer(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};
