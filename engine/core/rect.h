#pragma once

#include <algorithm>

#include "engine/core/math.h"

namespace Engine {

// An axis-aligned rectangle: `x`, `y` is its lower-left corner (y grows upwards).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    static constexpr Rect FromCenter(Vector2 center, Vector2 size) {
        return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
    }

    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 Size() const { return {width, height}; }
    // Edges count as inside, so a point on the border of two touching rects hits both.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= XMax() && p.y >= y && p.y <= YMax(); }
    constexpr bool Overlaps(const Rect& o) const {
        return o.x <= XMax() && o.XMax() >= x && o.y <= YMax() && o.YMax() >= y;
    }
    Rect Intersection(const Rect& o) const {
        const float left = std::max(x, o.x);
        const float bottom = std::max(y, o.y);
        const float right = std::min(XMax(), o.XMax());
        const float top = std::min(YMax(), o.YMax());
        return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace Engine
