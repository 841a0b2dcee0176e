/*
 * Chooses the output a window belongs to and turns the window's place in screen pixels into what a
 * surface there needs. PlaceScaled converts the outputs to device pixels, has PlaceOnOutputs pick
 * one by coverage or nearness, then splits the distance from that output's corner into whole scale
 * steps and a remainder. The steps become the logical margin, the remainder the picture's offset
 * in its buffer. Products are taken in 64 bits before they are narrowed, and nothing here keeps
 * state between calls.
 */
#include "platform/wayland/output_place.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace {

int64_t Overlap(const Rect& a, const Rect& b) {
    const int64_t w = std::min<int64_t>(a.right, b.right) - std::max<int64_t>(a.left, b.left);
    const int64_t h = std::min<int64_t>(a.bottom, b.bottom) - std::max<int64_t>(a.top, b.top);
    // Both sides must be positive: for a window off the output diagonally, two negative sides
    // would multiply to a positive area.
    return w > 0 && h > 0 ? w * h : 0;
}

// How far the window's top-left lies outside the output, on both axes.
int64_t Distance(const Rect& output, const Rect& window) {
    const auto axis = [](int64_t at, int64_t low, int64_t high) {
        // The high edge is exclusive, so on an output spanning 0 to 1920 a window at 1920 is 1
        // away and one at 1919 is 0 away.
        return at < low ? low - at : at >= high ? at - high + 1 : 0;
    };
    return axis(window.left, output.left, output.right) +
           axis(window.top, output.top, output.bottom);
}

}  // namespace

std::optional<OutputPlace> PlaceOnOutputs(const std::vector<Rect>& outputs, const Rect& window) {
    if (outputs.empty()) {
        return std::nullopt;
    }
    size_t best = 0;
    // Starting below zero lets the first output win even with no overlap, so a final 0 means that
    // the window touches none.
    int64_t most = -1;
    for (size_t i = 0; i < outputs.size(); ++i) {
        const int64_t covered = Overlap(outputs[i], window);
        if (covered > most) {
            most = covered;
            best = i;
        }
    }
    if (most == 0) {
        int64_t nearest = INT64_MAX;
        for (size_t i = 0; i < outputs.size(); ++i) {
            const int64_t d = Distance(outputs[i], window);
            if (d < nearest) {
                nearest = d;
                best = i;
            }
        }
    }
    const Rect& on = outputs[best];
    return OutputPlace{best, Point{window.left - on.left, window.top - on.top}};
}

namespace {

// Rounds to the nearest whole pixel (halves away from zero).
int32_t Round(int64_t numerator, int64_t denominator) {
    // Adds half the denominator, away from zero, before the truncating division: 5/2 gives (10 +
    // 2) / 4 = 3, and -5/2 gives -3.
    const int64_t twice = 2 * numerator + (numerator >= 0 ? denominator : -denominator);
    return static_cast<int32_t>(twice / (2 * denominator));
}

// The scale's step: device and logical pixels that are both whole.
struct Step {
    int64_t device;
    int64_t logical;
};
Step StepOf(int32_t scale120) {
    const int64_t n = scale120 > 0 ? scale120 : 120;
    // At 180 the common divisor is 60, so a step is 3 device pixels to 2 logical ones; a scale of
    // zero or less counts as 120.
    const int64_t g = std::gcd(n, int64_t{120});
    return Step{n / g, 120 / g};
}

}  // namespace

int64_t FloorDiv(int64_t a, int64_t b) {
    // Plain division truncates toward zero; this takes -1 by 3 to -1, where truncation would give
    // 0.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

int64_t CeilDiv(int64_t a, int64_t b) {
    return -FloorDiv(-a, b);
}

StepLength InWholeSteps(int64_t device, int32_t scale120) {
    const Step step = StepOf(scale120);
    const int64_t steps = CeilDiv(device, step.device);
    return StepLength{static_cast<int32_t>(steps * step.device),
                      static_cast<int32_t>(steps * step.logical)};
}

Rect ScaledOutput::Device() const {
    const int64_t n = scale120 > 0 ? scale120 : 120;
    const int32_t left = Round(int64_t{logical.left} * n, 120);
    const int32_t top = Round(int64_t{logical.top} * n, 120);
    // The size is rounded by itself, not as the difference of rounded edges, so it does not vary
    // with the output's position.
    return Rect{left, top, left + Round(int64_t{logical.Width()} * n, 120),
                top + Round(int64_t{logical.Height()} * n, 120)};
}

int32_t Scale120(int32_t modeWidth, int32_t logicalWidth) {
    if (modeWidth <= 0 || logicalWidth <= 0) {
        return 120;
    }
    // A mode 2560 wide over 1707 logical pixels gives 179.96, rounded to 180; the floor of 1 keeps
    // a tiny ratio from becoming scale 0.
    return std::max(1, Round(int64_t{modeWidth} * 120, logicalWidth));
}

std::optional<ScaledPlace> PlaceScaled(const std::vector<ScaledOutput>& outputs, const Rect& window,
                                       std::optional<size_t> keep) {
    std::vector<Rect> devices;
    for (const ScaledOutput& o : outputs) {
        devices.push_back(o.Device());
    }
    std::optional<OutputPlace> on = PlaceOnOutputs(devices, window);
    if (!on) {
        return std::nullopt;
    }
    if (keep && *keep < outputs.size()) {
        // Only the index is replaced; the margin from PlaceOnOutputs goes unused, as the place is
        // worked out again below for the chosen output.
        on->output = *keep;
    }
    const ScaledOutput& output = outputs[on->output];
    const Rect& device = devices[on->output];
    const Step step = StepOf(output.scale120);
    ScaledPlace place;
    place.output = on->output;
    const auto axis = [&](int64_t from, int32_t* margin, int32_t* offset) {
        // Rounding down keeps the offset from going negative: at 180, a window 1 pixel left of the
        // output gets -1 step, margin -2 and offset 2.
        const int64_t steps = FloorDiv(from, step.device);
        *margin = static_cast<int32_t>(steps * step.logical);
        *offset = static_cast<int32_t>(from - steps * step.device);
    };
    axis(int64_t{window.left} - device.left, &place.margin.x, &place.offset.x);
    axis(int64_t{window.top} - device.top, &place.margin.y, &place.offset.y);
    // The offset takes up buffer too: at 180, offset 2 and width 100 make 102 device pixels, which
    // is 34 steps and 68 logical pixels.
    const StepLength width =
        InWholeSteps(int64_t{place.offset.x} + window.Width(), output.scale120);
    const StepLength height =
        InWholeSteps(int64_t{place.offset.y} + window.Height(), output.scale120);
    place.bufferWidth = width.device;
    place.logicalWidth = width.logical;
    place.bufferHeight = height.device;
    place.logicalHeight = height.logical;
    return place;
}
