// The outline GDI puts into a path for Ellipse: four cubic Bezier curves
// through whole-pixel points of the box, flattened into a closed polyline
// the way GDI flattens curves (halving in sixteenths of a pixel until the
// control points lie within a pixel of the chord, at most eight times).
#pragma once

#include <vector>

#include "common/geometry.h"

namespace raster {

// The polyline's points for Ellipse(box) in a path, starting at the middle
// of the right edge and running counter-clockwise (up first); the figure is
// closed. Empty for a box without width or height.
std::vector<Point> PathEllipsePoints(const Rect& box);
// The same into `out`, but a stretch of curve that lies wholly past one side
// of `seen` (by two pixels) is left out but for its end point: stroked or
// filled, the polyline then sets the same pixels inside `seen`.
void PathEllipsePoints(const Rect& box, const Rect& seen, std::vector<Point>& out);

}  // namespace raster
