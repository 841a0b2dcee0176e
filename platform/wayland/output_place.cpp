#include "platform/wayland/output_place.h"

#include <algorithm>
#include <cstdint>

namespace {

int64_t Overlap(const Rect& a, const Rect& b) {
    const int64_t w = std::min<int64_t>(a.right, b.right) - std::max<int64_t>(a.left, b.left);
    const int64_t h = std::min<int64_t>(a.bottom, b.bottom) - std::max<int64_t>(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

// How far the window's top-left lies outside the output, on both axes.
int64_t Distance(const Rect& output, const Rect& window) {
    const auto axis = [](int64_t at, int64_t low, int64_t high) {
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
