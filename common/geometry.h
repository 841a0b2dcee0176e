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
