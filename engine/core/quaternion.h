#pragma once

#include "engine/core/math.h"

namespace Engine {

// A rotation. Euler angles are in degrees and applied in the order z, then x, then y (roll, pitch,
// yaw), so a yaw of 180 turns a side-view figure to face the other way.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static Quaternion Identity() { return {}; }
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }

    // Euler angles in degrees, each in [0, 360).
    Vector3 EulerAngles() const;
    Quaternion Inverse() const { return {-x, -y, -z, w}; }

    Quaternion operator*(const Quaternion& o) const;
    // Most objects of a side view never turn: the identity is answered without the arithmetic,
    // which gives the same vector.
    Vector3 operator*(Vector3 v) const {
        if (x == 0.0f && y == 0.0f && z == 0.0f) return v;
        return Rotate(v);
    }

private:
    Vector3 Rotate(Vector3 v) const;
};

}  // namespace Engine
