/*
 * Small value types and scalar helpers for positions, angles and stepping. Vector operators work
 * on plain floats without checks, and == compares exactly. Both MoveTowards functions return the
 * target itself once a step reaches it, so a caller can detect arrival with ==.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace Engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // `s` must not be 0, or the components become infinite or NaN.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr bool operator==(const Vector2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
};

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vector3&) const = default;

    constexpr Vector2 XY() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
    // Distance in the drawing plane (x and y), ignoring depth.
    static float PlaneDistance(Vector3 a, Vector3 b) { return Vector2::Distance(a.XY(), b.XY()); }

    // Moves `current` towards `target` by at most `maxDelta`; never overshoots, and is exact (no
    // division) when the two points coincide or the step reaches the target.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        const Vector3 delta = target - current;
        const float distance = delta.Length();
        // The zero test matters for a negative `maxDelta`, which the first comparison lets
        // through: it keeps the next line from dividing by 0.
        if (distance <= maxDelta || distance == 0.0f) return target;
        // From (0, 0, 0) towards (3, 4, 0) with a `maxDelta` of 2, the distance is 5, the factor
        // 0.4 and the result (1.2, 1.6, 0).
        return current + delta * (maxDelta / distance);
    }
};

namespace Mathf {

constexpr float Pi = 3.14159265358979323846f;
constexpr float Deg2Rad = Pi / 180.0f;
constexpr float Rad2Deg = 180.0f / Pi;

// Expects `lo` <= `hi`. A NaN fails both comparisons and comes back unchanged.
constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
// Clamping `t` keeps the result between the ends: Lerp(10, 20, 1.5) gives 20, not 25.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

// Moves `current` towards `target` by at most `maxDelta`, never past it.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    // From 5 towards 2 with a `maxDelta` of 1 this gives 4; a negative `maxDelta` moves away from
    // the target instead, here to 6 for -1.
    return current + (target > current ? maxDelta : -maxDelta);
}

inline bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude but never falls below 1e-6: about 0.001 around
    // 1000, and 0.000001 around 0.5 or 0.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}

}  // namespace Mathf

}  // namespace Engine
