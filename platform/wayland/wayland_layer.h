// The overlay as a Wayland layer surface.
// Implements: the connection to the compositor of WAYLAND_DISPLAY; one
// surface on the layer shell's "overlay" layer (above every window),
// anchored top-left on an output and placed by margins, excluding no other
// surface (exclusive zone -1), taking no keyboard; its picture from shared
// memory, the colour key fully transparent and every other pixel opaque in
// its exact colour, each buffer used again once the compositor released it;
// the pointer taken only on the input region it is given (the band's
// painted pixels: the frame's inside passes every click to the window
// beneath).
// Does not implement (yet): input, the output's scale, more than the first
// output, the popup menu.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/geometry.h"
#include "platform/present/pixel_mask.h"
#include "platform/present/presenter.h"

class WaylandLayer {
  public:
    // Connects and makes the surface; nothing, and why, where there is no
    // compositor or it offers no layer shell.
    static std::unique_ptr<WaylandLayer> Connect(std::string* error);
    ~WaylandLayer();
    WaylandLayer(const WaylandLayer&) = delete;
    WaylandLayer& operator=(const WaylandLayer&) = delete;

    // Shows the picture with its top-left at `at` (pixels from the output's
    // top-left), the pointer taken on the runs of `input` only. False, and
    // why, when the compositor refused it or went away.
    bool Show(const PresentedPicture& picture, Point at, const std::vector<MaskRun>& input,
              std::string* error);
    // The connection's file, readable when the compositor sent something,
    // and reading what it sent; false once the compositor is gone.
    int Fd() const;
    bool Dispatch();

    struct State;

  private:
    explicit WaylandLayer(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};
