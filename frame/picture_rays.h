// The picture finder's second way: rays cast from the capture's four sides
// toward the seed, each stopping at the first edge it meets. Where the
// surround's flood runs into a soft photograph (its edge passes through the
// surround's own colour in places), most rays still stop at the picture's
// edge: an edge that differs from the surround along most of its length is
// an edge.
#pragma once

#include <optional>

#include "frame/picture_finder.h"

// The rectangle whose four sides the rays meet most often, each along at
// least half its length, holding the seed and at least kSmallestPicture each
// way; none where there is no such rectangle. Whether a surround bounds it is
// for the caller to judge.
std::optional<Rect> PictureFromRays(const PixelView& capture, Point seed, const LeftOut& leftOut);
