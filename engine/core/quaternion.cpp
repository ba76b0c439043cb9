/*
 * Builds rotations from Euler angles, composes them, applies them to vectors and reads the angles
 * back. Composition is the Hamilton product, so a * b turns by b first and then by a; Euler() and
 * EulerAngles() both depend on that order. Nothing here normalizes, so inputs must have unit
 * length.
 */
#include "engine/core/quaternion.h"

#include <cmath>

namespace Engine {
namespace {

// fmod keeps the sign: -90 stays -90 and is then lifted to 270, while 725 becomes 5.
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // Rounding can turn -0.00001 into 360; fold it back.
    if (wrapped >= 360.0f) wrapped -= 360.0f;
    return wrapped;
}

Quaternion AxisAngle(float ax, float ay, float az, float degrees) {
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {ax * s, ay * s, az * s, std::cos(half)};
}

}  // namespace

Quaternion Quaternion::Euler(Vector3 degrees) {
    const Quaternion qx = AxisAngle(1, 0, 0, degrees.x);
    const Quaternion qy = AxisAngle(0, 1, 0, degrees.y);
    const Quaternion qz = AxisAngle(0, 0, 1, degrees.z);
    return qy * qx * qz;
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler(): rotation matrix elements for the order y * x * z.
    const float sinX = 2.0f * (w * x - y * z);
    float ex, ey, ez;
    // Within about 0.26 degrees of straight up or down, y and z turn about the same line and
    // cannot be told apart. The whole turn goes to y: Euler(90, 30, 10) reads back as (90, 20, 0).
    // This branch also keeps a sine rounded past 1 away from asin.
    if (std::fabs(sinX) >= 0.99999f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * Mathf::Rad2Deg * -1.0f;
        ez = 0.0f;
    } else {
        ex = std::asin(sinX) * Mathf::Rad2Deg;
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * Mathf::Rad2Deg;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * Mathf::Rad2Deg;
    }
    return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Needs a unit quaternion. A yaw of 180 is (0, 1, 0, 0): for v = (1, 0, 0) tz is -2, and x becomes
// 1 - 2 = -1.
Vector3 Quaternion::Rotate(Vector3 v) const {
    // v' = q v q^-1, expanded.
    const float tx = 2.0f * (y * v.z - z * v.y);
    const float ty = 2.0f * (z * v.x - x * v.z);
    const float tz = 2.0f * (x * v.y - y * v.x);
    return {v.x + w * tx + (y * tz - z * ty), v.y + w * ty + (z * tx - x * tz),
            v.z + w * tz + (x * ty - y * tx)};
}

}  // namespace Engine
