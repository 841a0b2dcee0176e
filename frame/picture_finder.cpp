#include "frame/picture_finder.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace {

// Blocks of 8 x 8 pixels, each read at every other pixel of every other
// row: a flat block is one whose samples lie within kFlat of each other in
// every channel (slight noise, a soft gradient).
constexpr int32_t kBlock = 8;
constexpr int32_t kSampleStep = 2;
constexpr int32_t kFlat = 10;
// Neighbouring flat blocks whose middle colours differ by at most this much
// belong to one surround (a gradient of about one level a pixel).
constexpr int32_t kStep = 12;
// A step between neighbouring pixels larger than this is an edge.
constexpr int32_t kEdge = 10;
// The share of its bounding box's blocks the picture must fill, in percent.
constexpr int32_t kFill = 75;

int32_t Channel(uint32_t p, int shift) {
    return static_cast<int32_t>((p >> shift) & 0xFF);
}

// The largest difference of two colours over the channels.
int32_t Difference(uint32_t a, uint32_t b) {
    int32_t d = 0;
    for (int shift : {0, 8, 16}) {
        d = std::max(d, std::abs(Channel(a, shift) - Channel(b, shift)));
    }
    return d;
}

enum class BlockKind : uint8_t { Content, Flat, Unknown };

struct Block {
    BlockKind kind = BlockKind::Unknown;
    uint32_t middle = 0;  // the middle of its samples' range, per channel
};

class Finder {
  public:
    Finder(const PixelView& capture, const LeftOut& leftOut)
        : capture_(capture),
          leftOut_(leftOut),
          columns_((capture.width + kBlock - 1) / kBlock),
          rows_((capture.height + kBlock - 1) / kBlock),
          blocks_(static_cast<size_t>(columns_) * rows_),
          surround_(blocks_.size(), 0),
          region_(blocks_.size(), 0) {}

    std::optional<Rect> Find(Point seed) {
        if (columns_ < 3 || rows_ < 3) {
            return std::nullopt;
        }
        Sample();
        FloodSurround();
        const std::optional<Rect> blocks = PictureBlocks(seed);
        if (!blocks) {
            return std::nullopt;
        }
        const Rect picture = Refine(*blocks);
        if (picture.Width() < kSmallestPicture || picture.Height() < kSmallestPicture ||
            !Bounded(*blocks, picture)) {
            return std::nullopt;
        }
        return picture;
    }

  private:
    size_t Index(int32_t bx, int32_t by) const { return static_cast<size_t>(by) * columns_ + bx; }

    void Sample() {
        std::vector<std::array<int32_t, 6>> range(static_cast<size_t>(columns_));
        for (int32_t by = 0; by < rows_; ++by) {
            for (auto& r : range) {
                r = {255, 255, 255, 0, 0, 0};
            }
            const int32_t yEnd = std::min(capture_.height, (by + 1) * kBlock);
            for (int32_t y = by * kBlock; y < yEnd; y += kSampleStep) {
                const uint32_t* row = capture_.pixels + static_cast<int64_t>(y) * capture_.stride;
                for (int32_t x = 0; x < capture_.width; x += kSampleStep) {
                    if (leftOut_.picture.pixels != nullptr && leftOut_.Has(x, y)) {
                        continue;
                    }
                    const uint32_t p = row[x];
                    auto& r = range[static_cast<size_t>(x / kBlock)];
                    const int32_t red = Channel(p, 16);
                    const int32_t green = Channel(p, 8);
                    const int32_t blue = Channel(p, 0);
                    r[0] = std::min(r[0], red);
                    r[1] = std::min(r[1], green);
                    r[2] = std::min(r[2], blue);
                    r[3] = std::max(r[3], red);
                    r[4] = std::max(r[4], green);
                    r[5] = std::max(r[5], blue);
                }
            }
            for (int32_t bx = 0; bx < columns_; ++bx) {
                const auto& r = range[static_cast<size_t>(bx)];
                Block& block = blocks_[Index(bx, by)];
                if (r[3] < r[0]) {
                    block.kind = BlockKind::Unknown;  // every sample left out
                    continue;
                }
                const bool flat =
                    r[3] - r[0] <= kFlat && r[4] - r[1] <= kFlat && r[5] - r[2] <= kFlat;
                block.kind = flat ? BlockKind::Flat : BlockKind::Content;
                block.middle = static_cast<uint32_t>(
                    ((r[0] + r[3]) / 2) << 16 | ((r[1] + r[4]) / 2) << 8 | ((r[2] + r[5]) / 2));
            }
        }
    }

    // Marks the surround: flat blocks reached from the capture's edge in
    // small colour steps. A block the overlay covers whole passes the colour
    // on.
    void FloodSurround() {
        std::vector<int32_t> queue;
        const auto reach = [&](int32_t bx, int32_t by, uint32_t from, bool edge) {
            const size_t i = Index(bx, by);
            if (surround_[i]) {
                return;
            }
            Block& block = blocks_[i];
            if (block.kind == BlockKind::Content) {
                return;
            }
            if (block.kind == BlockKind::Unknown) {
                if (edge) {
                    return;  // nothing known to start from
                }
                block.middle = from;
            } else if (!edge && Difference(block.middle, from) > kStep) {
                return;
            }
            surround_[i] = 1;
            queue.push_back(static_cast<int32_t>(i));
        };
        for (int32_t bx = 0; bx < columns_; ++bx) {
            reach(bx, 0, 0, true);
            reach(bx, rows_ - 1, 0, true);
        }
        for (int32_t by = 0; by < rows_; ++by) {
            reach(0, by, 0, true);
            reach(columns_ - 1, by, 0, true);
        }
        for (size_t next = 0; next < queue.size(); ++next) {
            const int32_t i = queue[next];
            const int32_t bx = i % columns_;
            const int32_t by = i / columns_;
            const uint32_t from = blocks_[static_cast<size_t>(i)].middle;
            if (bx > 0)
                reach(bx - 1, by, from, false);
            if (bx + 1 < columns_)
                reach(bx + 1, by, from, false);
            if (by > 0)
                reach(bx, by - 1, from, false);
            if (by + 1 < rows_)
                reach(bx, by + 1, from, false);
        }
    }

    struct Region {
        Rect box;  // in blocks
        int64_t count = 0;
    };

    // The region of content blocks connected to block (bx, by), numbered
    // `label`.
    Region Grow(int32_t bx, int32_t by, uint16_t label) {
        Region region{Rect{bx, by, bx + 1, by + 1}};
        std::vector<int32_t> queue{static_cast<int32_t>(Index(bx, by))};
        region_[Index(bx, by)] = label;
        for (size_t next = 0; next < queue.size(); ++next) {
            const int32_t i = queue[next];
            const int32_t x = i % columns_;
            const int32_t y = i / columns_;
            ++region.count;
            region.box =
                Rect{std::min(region.box.left, x), std::min(region.box.top, y),
                     std::max(region.box.right, x + 1), std::max(region.box.bottom, y + 1)};
            const auto add = [&](int32_t nx, int32_t ny) {
                const size_t n = Index(nx, ny);
                if (!surround_[n] && region_[n] == 0) {
                    region_[n] = label;
                    queue.push_back(static_cast<int32_t>(n));
                }
            };
            if (x > 0)
                add(x - 1, y);
            if (x + 1 < columns_)
                add(x + 1, y);
            if (y > 0)
                add(x, y - 1);
            if (y + 1 < rows_)
                add(x, y + 1);
        }
        return region;
    }

    static bool IsPicture(const Region& region) {
        const int64_t area = static_cast<int64_t>(region.box.Width()) * region.box.Height();
        return region.count * 100 >= area * kFill;
    }

    // The picture's box in blocks: the content region at the seed, else the
    // largest bounded one.
    std::optional<Rect> PictureBlocks(Point seed) {
        const int32_t sx = std::clamp(seed.x, 0, capture_.width - 1) / kBlock;
        const int32_t sy = std::clamp(seed.y, 0, capture_.height - 1) / kBlock;
        if (!surround_[Index(sx, sy)]) {
            const Region region = Grow(sx, sy, 1);
            return IsPicture(region) ? std::optional<Rect>(region.box) : std::nullopt;
        }
        std::optional<Rect> best;
        int64_t bestArea = 0;
        uint16_t label = 1;
        for (int32_t by = 0; by < rows_; ++by) {
            for (int32_t bx = 0; bx < columns_; ++bx) {
                if (surround_[Index(bx, by)] || region_[Index(bx, by)] != 0) {
                    continue;
                }
                const Region region = Grow(bx, by, label);
                label = static_cast<uint16_t>(label == 0xFFFF ? 1 : label + 1);
                const int64_t area = static_cast<int64_t>(region.box.Width()) * region.box.Height();
                if (IsPicture(region) && area > bestArea) {
                    best = region.box;
                    bestArea = area;
                }
            }
        }
        return best;
    }

    // Where an edge is met going from `from` along `step` for at most `count`
    // pixels: the first pixel that differs from the last one read by more
    // than kEdge (the overlay's pixels are read past); none without one.
    std::optional<int32_t> EdgeAlong(int32_t x, int32_t y, int32_t dx, int32_t dy,
                                     int32_t count) const {
        std::optional<uint32_t> last;
        for (int32_t n = 0; n < count; ++n, x += dx, y += dy) {
            if (x < 0 || y < 0 || x >= capture_.width || y >= capture_.height) {
                continue;
            }
            if (leftOut_.picture.pixels != nullptr && leftOut_.Has(x, y)) {
                continue;
            }
            const uint32_t p = capture_.At(x, y);
            if (last && Difference(p, *last) > kEdge) {
                return dx != 0 ? x : y;
            }
            last = p;
        }
        return std::nullopt;
    }

    // One edge: of the places each line across it meets the edge, the one
    // that only the outermost few (a speck of dust on the surround) pass.
    static int32_t Outermost(std::vector<int32_t>& places, int32_t fallback, bool smallest) {
        if (places.empty()) {
            return fallback;
        }
        std::sort(places.begin(), places.end());
        const size_t skip = places.size() / 50;
        return smallest ? places[skip] : places[places.size() - 1 - skip];
    }

    // The picture's edges to the pixel: each lies in its outermost block of
    // content or, unseen between the samples, in the surround block beyond.
    Rect Refine(const Rect& blocks) const {
        const Rect coarse{blocks.left * kBlock, blocks.top * kBlock,
                          std::min(blocks.right * kBlock, capture_.width),
                          std::min(blocks.bottom * kBlock, capture_.height)};
        const int32_t span = 3 * kBlock;
        std::vector<int32_t> left, right, top, bottom;
        for (int32_t y = coarse.top + kBlock; y < coarse.bottom - kBlock; ++y) {
            if (auto x = EdgeAlong(coarse.left - kBlock, y, 1, 0, span))
                left.push_back(*x);
            if (auto x = EdgeAlong(coarse.right + kBlock - 1, y, -1, 0, span))
                right.push_back(*x + 1);
        }
        for (int32_t x = coarse.left + kBlock; x < coarse.right - kBlock; ++x) {
            if (auto y = EdgeAlong(x, coarse.top - kBlock, 0, 1, span))
                top.push_back(*y);
            if (auto y = EdgeAlong(x, coarse.bottom + kBlock - 1, 0, -1, span))
                bottom.push_back(*y + 1);
        }
        return Rect{Outermost(left, coarse.left, true), Outermost(top, coarse.top, true),
                    Outermost(right, coarse.right, false), Outermost(bottom, coarse.bottom, false)};
    }

    // Whether the surround bounds the picture on all four sides. Where its
    // blocks reach the capture's edge, the surround there is narrower than a
    // block: at least one pixel, and smooth along the capture's edge (a
    // picture running off the capture is not).
    bool Bounded(const Rect& blocks, const Rect& picture) const {
        const auto smooth = [&](int32_t x, int32_t y, int32_t dx, int32_t dy, int32_t count) {
            int32_t steps = 0;
            for (int32_t n = 1; n < count; ++n) {
                const int32_t px = x + n * dx;
                const int32_t py = y + n * dy;
                if (Difference(capture_.At(px, py), capture_.At(px - dx, py - dy)) > kEdge) {
                    ++steps;
                }
            }
            return steps * 20 <= count;
        };
        const int32_t w = capture_.width;
        const int32_t h = capture_.height;
        if (picture.left < 1 || picture.top < 1 || picture.right > w - 1 ||
            picture.bottom > h - 1) {
            return false;
        }
        const bool left = blocks.left > 0 || smooth(0, picture.top, 0, 1, picture.Height());
        const bool right =
            blocks.right < columns_ || smooth(w - 1, picture.top, 0, 1, picture.Height());
        const bool top = blocks.top > 0 || smooth(picture.left, 0, 1, 0, picture.Width());
        const bool bottom =
            blocks.bottom < rows_ || smooth(picture.left, h - 1, 1, 0, picture.Width());
        return left && right && top && bottom;
    }

    const PixelView& capture_;
    const LeftOut& leftOut_;
    int32_t columns_;
    int32_t rows_;
    std::vector<Block> blocks_;
    std::vector<uint8_t> surround_;
    std::vector<uint16_t> region_;
};

}  // namespace

std::optional<Rect> FindPicture(const PixelView& capture, Point seed, const LeftOut& leftOut) {
    if (capture.pixels == nullptr || capture.width <= 0 || capture.height <= 0 ||
        capture.stride < capture.width) {
        return std::nullopt;
    }
    return Finder(capture, leftOut).Find(seed);
}
