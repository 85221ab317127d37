// Places and colours as game code sees them: canvas units, y pointing up.
#pragma once

#include <cmath>

namespace dishwave::inline platform {

// A point or a distance, passed by value. Equality is exact, so two sums that differ only by
// rounding are unequal.
struct Vec2 {
    float x = 0;
    float y = 0;

    [[nodiscard]] float Length() const { return std::hypot(x, y); }

    bool operator==(const Vec2&) const = default;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
};

// Contains counts all four edges as inside, so two rectangles that share an edge both contain its
// points. Size is negative where max lies below min.
struct Rect {
    Vec2 min;
    Vec2 max;

    [[nodiscard]] Vec2 Size() const { return max - min; }
    [[nodiscard]] bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// Opaque white unless told otherwise.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
};

} // namespace dishwave::inline platform
