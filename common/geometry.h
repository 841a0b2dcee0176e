// Value types shared by every layer: whole-pixel points and rectangles and
// colours in the 0x00BBGGRR layout.
#pragma once

#include <cstdint>

struct Point {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// left, top, right, bottom; right and bottom exclusive.
struct Rect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    // Inside means left <= x < right and top <= y < bottom.
    bool Contains(Point p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    // Whether `o` lies wholly inside this one.
    bool Contains(const Rect& o) const {
        return !IsEmpty() && o.left >= left && o.top >= top && o.right <= right &&
               o.bottom <= bottom;
    }
    // The middle pixel, halves truncated toward zero.
    Point Centre() const { return Point{(left + right) / 2, (top + bottom) / 2}; }

    // New rectangles; the operands stay as they are.
    Rect Translated(int32_t dx, int32_t dy) const {
        return Rect{left + dx, top + dy, right + dx, bottom + dy};
    }
    Rect Translated(Point d) const { return Translated(d.x, d.y); }
    // Grows every side outward by d (shrinks for negative d).
    Rect Inflated(int32_t d) const { return Rect{left - d, top - d, right + d, bottom + d}; }
    // The common part; empty (right <= left or bottom <= top) when none.
    Rect Intersected(const Rect& o) const {
        return Rect{left > o.left ? left : o.left, top > o.top ? top : o.top,
                    right < o.right ? right : o.right, bottom < o.bottom ? bottom : o.bottom};
    }
    // The smallest rectangle around both; an empty operand adds nothing.
    Rect United(const Rect& o) const {
        if (o.IsEmpty()) {
            return *this;
        }
        if (IsEmpty()) {
            return o;
        }
        return Rect{left < o.left ? left : o.left, top < o.top ? top : o.top,
                    right > o.right ? right : o.right, bottom > o.bottom ? bottom : o.bottom};
    }
    // A rectangle of this one's size with its top-left corner at p.
    Rect MovedTo(Point p) const { return Rect{p.x, p.y, p.x + Width(), p.y + Height()}; }
    // A w x h rectangle centred in (0, 0, Width(), Height()), in 64-bit
    // arithmetic so that sizes from odd settings cannot overflow.
    Rect CenteredSize(int32_t w, int32_t h) const {
        const int64_t ow = Width();
        const int64_t oh = Height();
        return Rect{static_cast<int32_t>((ow - w) / 2), static_cast<int32_t>((oh - h) / 2),
                    static_cast<int32_t>((ow + w) / 2), static_cast<int32_t>((oh + h) / 2)};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

using Colorref = uint32_t;

constexpr Colorref Rgb(uint8_t r, uint8_t g, uint8_t b) {
    return static_cast<Colorref>(r) | (static_cast<Colorref>(g) << 8) |
           (static_cast<Colorref>(b) << 16);
}
constexpr uint8_t RedOf(Colorref c) {
    return static_cast<uint8_t>(c & 0xFF);
}
constexpr uint8_t GreenOf(Colorref c) {
    return static_cast<uint8_t>((c >> 8) & 0xFF);
}
constexpr uint8_t BlueOf(Colorref c) {
    return static_cast<uint8_t>((c >> 16) & 0xFF);
}

#include <ostream>

inline std::ostream& operator<<(std::ostream& out, const Rect& r) {
    return out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
inline std::ostream& operator<<(std::ostream& out, const Point& p) {
    return out << "(" << p.x << ", " << p.y << ")";
}
