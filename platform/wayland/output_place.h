// Where the overlay's window goes among a Wayland compositor's outputs. A
// layer surface lies on one output, placed by margins from its top-left;
// the overlay's screen rectangle is in the compositor's layout, each
// output at its logical place (xdg-output).
#pragma once

#include <cstddef>
#include <cstdint>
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

// An output at its scale: the compositor's layout places it by logical
// pixels; the program draws in its device pixels (the mode's), `scale120`
// device pixels to 120 logical ones (120: scale 1; 180: 1.5).
struct ScaledOutput {
    Rect logical;
    int32_t scale120 = 120;
    // Its place among the program's screen pixels: the logical place
    // times the scale, the mode's size.
    Rect Device() const;
    friend bool operator==(const ScaledOutput&, const ScaledOutput&) = default;
};

// The scale of an output from its mode and its logical size (120ths, 120
// where either is unknown).
int32_t Scale120(int32_t modeWidth, int32_t logicalWidth);

// Where a picture goes on a scaled output, exact to the device pixel: a
// surface placed at whole logical pixels lands on whole device pixels only
// at multiples of the scale's step (3 device pixels at 1.5), so the
// surface starts at the step at or before the picture's place, and the
// picture lies `offset` device pixels into its buffer; the buffer is a
// whole number of steps, its logical size exact.
struct ScaledPlace {
    size_t output = 0;
    Point margin;  // logical pixels from the output's top-left
    Point offset;  // the picture's top-left in the buffer, device pixels
    int32_t bufferWidth = 0;
    int32_t bufferHeight = 0;
    int32_t logicalWidth = 0;
    int32_t logicalHeight = 0;
    friend bool operator==(const ScaledPlace&, const ScaledPlace&) = default;
};

// Division rounding down and up, for either sign (b > 0).
int64_t FloorDiv(int64_t a, int64_t b);
int64_t CeilDiv(int64_t a, int64_t b);

// A length of `device` pixels (from a step's start) as whole steps of the
// scale: the buffer's length, a whole number of steps, and its logical one.
struct StepLength {
    int32_t device = 0;
    int32_t logical = 0;
};
StepLength InWholeSteps(int64_t device, int32_t scale120);

// `window` in the program's screen pixels (each output's Device()); on
// output `keep` where given, else the one it covers most.
std::optional<ScaledPlace> PlaceScaled(const std::vector<ScaledOutput>& outputs, const Rect& window,
                                       std::optional<size_t> keep = {});
