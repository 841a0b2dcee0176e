#include "frame/picture_finder.h"

#include "frame/picture_edges.h"
#include "frame/picture_rays.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Blocks of 8 x 8 pixels, each read on every fourth row: a flat block is one
// whose pixels read lie within kFlat of each other in every channel (slight
// noise, a soft gradient of a level or so a pixel).
constexpr int32_t kBlock = 8;
constexpr int32_t kSampleStep = 4;
constexpr int32_t kFlat = 16;
// Neighbouring flat blocks whose middle colours differ by at most this much
// belong to one surround (a gradient of about one level a pixel).
constexpr int32_t kStep = 12;
// A step between neighbouring pixels larger than this is an edge.
constexpr int32_t kEdge = kPictureEdgeStep;
// The share of its bounding box's blocks the picture must fill, in percent.
constexpr int32_t kFill = 75;

// Sixteen bytes, four pixels, compared byte by byte (the compiler's vector
// extension, which becomes the machine's own vector instructions).
using Bytes = uint8_t __attribute__((vector_size(16)));

Bytes Min(Bytes a, Bytes b) {
    return a < b ? a : b;
}
Bytes Max(Bytes a, Bytes b) {
    return a > b ? a : b;
}

// One pixel's bytes: blue, green, red and the unused one.
using Quad = uint8_t __attribute__((vector_size(4)));
using Half = uint8_t __attribute__((vector_size(8)));

// The least (or greatest) of four pixels, byte by byte.
Quad Fold(Bytes four, bool least) {
    Half a;
    Half b;
    std::memcpy(&a, &four, sizeof a);
    std::memcpy(&b, reinterpret_cast<const uint8_t*>(&four) + sizeof a, sizeof b);
    const Half two = least ? (a < b ? a : b) : (a > b ? a : b);
    Quad c;
    Quad d;
    std::memcpy(&c, &two, sizeof c);
    std::memcpy(&d, reinterpret_cast<const uint8_t*>(&two) + sizeof c, sizeof d);
    return least ? (c < d ? c : d) : (c > d ? c : d);
}

int32_t Channel(uint32_t p, int shift) {
    return static_cast<int32_t>((p >> shift) & 0xFF);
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
        if (const auto found = FromBlocks(seed)) {
            return found;
        }
        // The surround's flood may have run into a soft picture: the rays
        // from the capture's sides still stop at most of its edge.
        const auto rays = PictureFromRays(capture_, seed, leftOut_);
        if (!rays) {
            return std::nullopt;
        }
        const Rect blocks{rays->left / kBlock, rays->top / kBlock,
                          (rays->right + kBlock - 1) / kBlock,
                          (rays->bottom + kBlock - 1) / kBlock};
        return Bounded(blocks, *rays) ? rays : std::nullopt;
    }

  private:
    // The first way: the surround flooded block by block, the picture the
    // content it does not reach.
    std::optional<Rect> FromBlocks(Point seed) {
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

    size_t Index(int32_t bx, int32_t by) const { return static_cast<size_t>(by) * columns_ + bx; }

    // Each block's range of colours over its even rows: 16 bytes (four
    // pixels) at a time, the overlay's pixels one by one.
    void Sample() {
        const size_t columns = static_cast<size_t>(columns_);
        std::vector<Bytes> low(columns);
        std::vector<Bytes> high(columns);
        std::vector<std::array<int32_t, 6>> range(columns);
        std::vector<uint8_t> read(columns);
        for (int32_t by = 0; by < rows_; ++by) {
            for (size_t bx = 0; bx < columns; ++bx) {
                low[bx] = Bytes{} - 1;
                high[bx] = Bytes{};
                range[bx] = {255, 255, 255, 0, 0, 0};
                read[bx] = 0;
            }
            const int32_t yEnd = std::min(capture_.height, (by + 1) * kBlock);
            for (int32_t y = by * kBlock; y < yEnd; y += kSampleStep) {
                const uint32_t* row = capture_.pixels + static_cast<int64_t>(y) * capture_.stride;
                // The overlay's columns on this row, read one by one.
                int32_t ownLeft = capture_.width;
                int32_t ownRight = capture_.width;
                if (leftOut_.picture.pixels != nullptr && y >= leftOut_.at.y &&
                    y < leftOut_.at.y + leftOut_.picture.height) {
                    ownLeft = std::max(0, leftOut_.at.x);
                    ownRight = std::min(capture_.width, leftOut_.at.x + leftOut_.picture.width);
                }
                for (int32_t bx = 0; bx < columns_; ++bx) {
                    const int32_t x0 = bx * kBlock;
                    const int32_t x1 = std::min(capture_.width, x0 + kBlock);
                    if (x1 - x0 == kBlock && (x1 <= ownLeft || x0 >= ownRight)) {
                        Bytes a;
                        Bytes b;
                        std::memcpy(&a, row + x0, sizeof a);
                        std::memcpy(&b, row + x0 + 4, sizeof b);
                        const size_t i = static_cast<size_t>(bx);
                        low[i] = Min(low[i], Min(a, b));
                        high[i] = Max(high[i], Max(a, b));
                        read[i] = 1;
                        continue;
                    }
                    auto& r = range[static_cast<size_t>(bx)];
                    for (int32_t x = x0; x < x1; ++x) {
                        if (x >= ownLeft && x < ownRight && leftOut_.Has(x, y)) {
                            continue;
                        }
                        const uint32_t p = row[x];
                        for (int c = 0; c < 3; ++c) {
                            const int32_t v = Channel(p, 16 - 8 * c);
                            r[static_cast<size_t>(c)] = std::min(r[static_cast<size_t>(c)], v);
                            r[static_cast<size_t>(c) + 3] =
                                std::max(r[static_cast<size_t>(c) + 3], v);
                        }
                    }
                }
            }
            for (int32_t bx = 0; bx < columns_; ++bx) {
                auto& r = range[static_cast<size_t>(bx)];
                // The four pixels' lanes folded into one: blue, green, red.
                if (read[static_cast<size_t>(bx)]) {
                    const Quad lo = Fold(low[static_cast<size_t>(bx)], true);
                    const Quad hi = Fold(high[static_cast<size_t>(bx)], false);
                    for (int c = 0; c < 3; ++c) {
                        const size_t i = static_cast<size_t>(c);
                        r[i] = std::min<int32_t>(r[i], lo[2 - c]);
                        r[i + 3] = std::max<int32_t>(r[i + 3], hi[2 - c]);
                    }
                }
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
            } else if (!edge && ColourDifference(block.middle, from) > kStep) {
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
            if (last && ColourDifference(p, *last) > kEdge) {
                return dx != 0 ? x : y;
            }
            last = p;
        }
        return std::nullopt;
    }

    // EdgeAlong for each column of [x0, x1) from row `from` along `dy`,
    // read row by row: the rows where columns meet an edge.
    void EdgesAcross(int32_t x0, int32_t x1, int32_t from, int32_t dy, int32_t count,
                     std::vector<int32_t>& edges) const {
        x0 = std::max(x0, 0);
        x1 = std::min(x1, capture_.width);
        if (x1 <= x0) {
            return;
        }
        const size_t n = static_cast<size_t>(x1 - x0);
        std::vector<uint32_t> last(n);
        std::vector<uint8_t> state(n, 0);  // 0: nothing read, 1: reading, 2: edge met
        for (int32_t i = 0, y = from; i < count; ++i, y += dy) {
            if (y < 0 || y >= capture_.height) {
                continue;
            }
            const uint32_t* row = capture_.pixels + static_cast<int64_t>(y) * capture_.stride;
            for (size_t k = 0; k < n; ++k) {
                if (state[k] == 2) {
                    continue;
                }
                const int32_t x = x0 + static_cast<int32_t>(k);
                if (leftOut_.picture.pixels != nullptr && leftOut_.Has(x, y)) {
                    continue;
                }
                const uint32_t p = row[x];
                if (state[k] == 1 && ColourDifference(p, last[k]) > kEdge) {
                    state[k] = 2;
                    edges.push_back(y);
                    continue;
                }
                last[k] = p;
                state[k] = 1;
            }
        }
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
        // Down and up the columns, a row at a time (as the pixels lie).
        EdgesAcross(coarse.left + kBlock, coarse.right - kBlock, coarse.top - kBlock, 1, span, top);
        EdgesAcross(coarse.left + kBlock, coarse.right - kBlock, coarse.bottom + kBlock - 1, -1,
                    span, bottom);
        for (int32_t& y : bottom) {
            ++y;
        }
        // Each edge: of the places each line across it meets the edge, the
        // outermost that more than a speck on the surround passes.
        return Rect{OutermostPlace(left, coarse.left, true), OutermostPlace(top, coarse.top, true),
                    OutermostPlace(right, coarse.right, false),
                    OutermostPlace(bottom, coarse.bottom, false)};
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
                if (ColourDifference(capture_.At(px, py), capture_.At(px - dx, py - dy)) > kEdge) {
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
