// Where the overlay's window goes among a Wayland compositor's outputs. A
// layer surface lies on one output, placed by margins from its top-left;
// the overlay's screen rectangle is in the compositor's layout, each
// output at its logical place (xdg-output).
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "common/geometry.h"

struct OutputPlace {
    size_t output = 0;  // its index in the list
    Point margin;       // the window's top-left from the output's top-left
};

// The output the window covers most (the first of equals); a window on none
// goes on the output nearest to it. Nothing without outputs.
std::optional<OutputPlace> PlaceOnOutputs(const std::vector<Rect>& outputs, const Rect& window);
