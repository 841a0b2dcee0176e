#include "frame/picture_rays.h"

#include "frame/picture_edges.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// Where a ray from (x, y) stepping (dx, dy) first meets an edge within
// `count` pixels (the overlay's own pixels read past): the column or row of
// the first pixel past the edge; -1 where it meets none. Each pixel is
// compared with the three before it, so that an edge a slight blur spreads
// over three pixels is still one.
int32_t Ray(const PixelView& capture, const LeftOut& leftOut, int32_t x, int32_t y, int32_t dx,
            int32_t dy, int32_t count) {
    constexpr int32_t kBack = 3;
    int32_t read = 0;
    uint32_t last[kBack] = {};  // the last pixels read, the latest at read % kBack - 1
    for (int32_t n = 0; n < count; ++n, x += dx, y += dy) {
        if (leftOut.Has(x, y)) {
            continue;
        }
        const uint32_t p = capture.At(x, y);
        for (int32_t k = 0; k < std::min(read, kBack); ++k) {
            if (ColourDifference(p, last[k]) > kPictureEdgeStep) {
                return dx != 0 ? x : y;
            }
        }
        last[read % kBack] = p;
        ++read;
    }
    return -1;
}

// The place most rays meet: the one with the most rays within a pixel of
// it (a slightly blurred edge spreads over two), and of those the one most
// rays meet exactly. -1 where no ray met an edge.
int32_t CommonPlace(const std::vector<int32_t>& places, int32_t extent) {
    std::vector<int32_t> count(static_cast<size_t>(extent) + 2, 0);
    for (const int32_t p : places) {
        if (p >= 0 && p <= extent) {
            ++count[static_cast<size_t>(p)];
        }
    }
    int32_t best = -1;
    int64_t bestScore = 0;
    for (int32_t p = 0; p <= extent; ++p) {
        const size_t i = static_cast<size_t>(p);
        const int32_t near = count[i] + (p > 0 ? count[i - 1] : 0) + count[i + 1];
        const int64_t score = static_cast<int64_t>(near) * (extent + 2) + count[i];
        if (count[i] > 0 && score > bestScore) {
            best = p;
            bestScore = score;
        }
    }
    return best;
}

// The outermost place within two pixels of `place` that more than a few
// rays meet (the smallest where `smallest`, else the largest): rays along a
// weak stretch of the edge meet it a pixel or two further in.
int32_t Outermost(const std::vector<int32_t>& places, int32_t place, bool smallest) {
    std::vector<int32_t> near;
    for (const int32_t p : places) {
        if (p >= 0 && std::abs(p - place) <= 2) {
            near.push_back(p);
        }
    }
    return OutermostPlace(near, place, smallest);
}

// How many of places[from, to) lie within a pixel of `place`.
int32_t Support(const std::vector<int32_t>& places, int32_t from, int32_t to, int32_t place) {
    int32_t n = 0;
    for (int32_t i = from; i < to; ++i) {
        const int32_t p = places[static_cast<size_t>(i)];
        n += p >= 0 && std::abs(p - place) <= 1 ? 1 : 0;
    }
    return n;
}

}  // namespace

std::optional<Rect> PictureFromRays(const PixelView& capture, Point seed, const LeftOut& leftOut) {
    const int32_t w = capture.width;
    const int32_t h = capture.height;
    if (seed.x < 0 || seed.y < 0 || seed.x >= w || seed.y >= h) {
        return std::nullopt;
    }
    // Rays from the left and right of each row and from the top and bottom
    // of each column, each as far as the seed's column or row. The right and
    // bottom rays give the first pixel past the picture.
    std::vector<int32_t> left(static_cast<size_t>(h));
    std::vector<int32_t> right(static_cast<size_t>(h));
    std::vector<int32_t> top(static_cast<size_t>(w));
    std::vector<int32_t> bottom(static_cast<size_t>(w));
    for (int32_t y = 0; y < h; ++y) {
        left[static_cast<size_t>(y)] = Ray(capture, leftOut, 0, y, 1, 0, seed.x + 1);
        const int32_t r = Ray(capture, leftOut, w - 1, y, -1, 0, w - seed.x);
        right[static_cast<size_t>(y)] = r < 0 ? -1 : r + 1;
    }
    for (int32_t x = 0; x < w; ++x) {
        top[static_cast<size_t>(x)] = Ray(capture, leftOut, x, 0, 0, 1, seed.y + 1);
        const int32_t b = Ray(capture, leftOut, x, h - 1, 0, -1, h - seed.y);
        bottom[static_cast<size_t>(x)] = b < 0 ? -1 : b + 1;
    }
    const Rect found{CommonPlace(left, w), CommonPlace(top, h), CommonPlace(right, w),
                     CommonPlace(bottom, h)};
    if (found.left < 0 || found.top < 0 || found.right < 0 || found.bottom < 0 ||
        found.Width() < kSmallestPicture || found.Height() < kSmallestPicture ||
        !found.Contains(seed)) {
        return std::nullopt;
    }
    // Each side met along at least half its length.
    const auto most = [](int32_t support, int32_t length) { return support * 2 >= length; };
    if (!most(Support(left, found.top, found.bottom, found.left), found.Height()) ||
        !most(Support(right, found.top, found.bottom, found.right), found.Height()) ||
        !most(Support(top, found.left, found.right, found.top), found.Width()) ||
        !most(Support(bottom, found.left, found.right, found.bottom), found.Width())) {
        return std::nullopt;
    }
    return Rect{Outermost(left, found.left, true), Outermost(top, found.top, true),
                Outermost(right, found.right, false), Outermost(bottom, found.bottom, false)};
}
