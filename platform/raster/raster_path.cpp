// Paths of the software raster: figures collected between BeginPath and
// EndPath, stroked under the line rules and filled with the alternate rule.
#include <algorithm>
#include <cmath>

#include "platform/raster/path_ellipse.h"
#include "platform/raster/raster_surface.h"

// Collects figures into a path and turns them into queued drawings. BeginPath empties the path and
// opens it, and EndPath closes it; until then StrokePath and StrokeAndFillPath return without
// drawing. Both flatten the curves first, because stroking and filling work on points, and both
// empty the path afterwards, so a path is drawn once.
void RasterSurface::BeginPath() {
    path_.clear();
    pathOpen_ = true;
}

void RasterSurface::EndPath() {
    pathOpen_ = false;
}

void RasterSurface::FlattenCurves() {
    for (Figure& figure : path_) {
        if (figure.curve) {
            raster::PathEllipsePoints(figure.box, clip_, figure.points);
            figure.curve = false;
        }
    }
}

void RasterSurface::StrokeFigure(const Figure& figure, bool close) {
    if (figure.ellipse) {
        StrokeEllipse(figure.box);
        return;
    }
    const auto& p = figure.points;
    for (size_t i = 1; i < p.size(); ++i) {
        StrokeSegment(p[i - 1], p[i]);
    }
    // StrokeAndFillPath passes `close` to join the ends of open figures too. With two points the
    // joining line would only run back over the one already drawn.
    if ((close || figure.closed) && p.size() > 2) {
        StrokeSegment(p.back(), p.front());
    }
}

void RasterSurface::StrokePath() {
    if (pathOpen_) {
        return;
    }
    FlattenCurves();
    for (const Figure& figure : path_) {
        StrokeFigure(figure, false);
    }
    path_.clear();
}

void RasterSurface::StrokeAndFillPath() {
    if (pathOpen_) {
        return;
    }
    FlattenCurves();
    // The fill is queued ahead of the outlines, so that the pen's pixels come after the brush's.
    FillFigures(path_);
    for (const Figure& figure : path_) {
        StrokeFigure(figure, true);
    }
    path_.clear();
}

// The edges of all polygons go into one list, so the alternate rule works across figures: a
// rectangle inside another one leaves a hole.
void RasterSurface::FillFigures(const std::vector<Figure>& figures) {
    const uint32_t pixel = ToPixel(brush_.color);
    struct Edge {
        double x0, y0, x1, y1;
    };
    std::vector<Edge> edges;
    int64_t top = INT64_MAX;
    int64_t bottom = INT64_MIN;
    for (const Figure& figure : figures) {
        if (figure.ellipse) {
            WaitEllipse(raster::Drawing::Kind::EllipseFill, figure.box, pixel);
            continue;
        }
        const auto& p = figure.points;
        for (size_t i = 0; i < p.size(); ++i) {
            const Point a = p[i];
            // The last point joins the first, so an open figure is filled as if closed. Horizontal
            // edges are dropped, which also keeps the division by the edge's height below from
            // meeting zero.
            const Point b = p[(i + 1) % p.size()];
            if (a.y == b.y) {
                continue;
            }
            // Each edge covers the scanlines [ytop, ybottom).
            edges.push_back(a.y < b.y ? Edge{double(a.x), double(a.y), double(b.x), double(b.y)}
                                      : Edge{double(b.x), double(b.y), double(a.x), double(a.y)});
            top = std::min<int64_t>(top, std::min(a.y, b.y));
            bottom = std::max<int64_t>(bottom, std::max(a.y, b.y));
        }
    }
    if (edges.empty()) {
        return;
    }
    top = std::max<int64_t>(top, clip_.top);
    bottom = std::min<int64_t>(bottom, clip_.bottom);
    std::vector<double> crossings;
    for (int64_t y = top; y < bottom; ++y) {
        crossings.clear();
        const double fy = static_cast<double>(y);
        for (const Edge& e : edges) {
            // The lower end is left out so that a corner between two edges counts once: with edges
            // over 0 to 5 and 5 to 10, row 5 crosses only the second. The edge from (0, 0) to (10,
            // 4) crosses row 1 at 2.5.
            if (fy >= e.y0 && fy < e.y1) {
                crossings.push_back(e.x0 + (fy - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0));
            }
        }
        std::sort(crossings.begin(), crossings.end());
        // Alternate rule: spans between pairs, left pixel in, right pixel out.
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // Crossings at 2.5 and 6 fill pixels 3, 4 and 5.
            const double x0 = std::max(std::ceil(crossings[i]), static_cast<double>(clip_.left));
            const double x1 =
                std::min(std::ceil(crossings[i + 1]), static_cast<double>(clip_.right));
            if (x0 < x1) {
                const auto row = static_cast<int32_t>(y);
                FillClipped(Rect{static_cast<int32_t>(x0), row, static_cast<int32_t>(x1), row + 1},
                            pixel);
            }
        }
    }
}
