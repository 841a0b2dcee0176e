/*
 * Finds how far an ellipse inscribed in a box reaches to the right on a given row; callers mirror
 * that column to get the left edge.
 */
#include "platform/raster/ellipse_raster.h"

#include <cmath>

namespace raster {

EllipseRows::EllipseRows(const Rect& box)
    : cx2_(static_cast<int64_t>(box.left) + box.right - 1),
      cy2_(static_cast<int64_t>(box.top) + box.bottom - 1),
      radiusX2_(static_cast<double>(static_cast<int64_t>(box.right) - box.left)),
      radiusY2_(static_cast<double>(static_cast<int64_t>(box.bottom) - box.top)) {}

std::optional<int64_t> EllipseRows::RightEdge(int64_t y) const {
    // Doubled coordinates keep half-pixel centres exact.
    const double dy2 = static_cast<double>(2 * y - cy2_);
    if (std::fabs(dy2) >= radiusY2_) {
        return std::nullopt;
    }
    const double t = dy2 / radiusY2_;
    // In a 5 by 5 box at 0, row 0 has t = -0.8, so halfWidth2 is 3 and the edge floor((4 + 3) / 2)
    // = 3.
    const double halfWidth2 = radiusX2_ * std::sqrt(1.0 - t * t);
    return static_cast<int64_t>(std::floor((static_cast<double>(cx2_) + halfWidth2) / 2.0));
}

}  // namespace raster
