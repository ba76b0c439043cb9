#pragma once

#include <cmath>

#include "engine/core/math.h"

namespace Vastholm::Battle::ProjectileFlight {

// The unit vector along `delta`; a zero delta (a projectile already on its aim point) gives zero
// rather than a division by zero.
inline Engine::Vector3 Direction(Engine::Vector3 delta) {
    const float length = delta.Length();
    return length > 0.0f ? delta / length : Engine::Vector3{};
}

// The angle about the screen's depth axis, in degrees, that points a projectile drawn along +x in
// `direction`.
inline float FacingDegrees(Engine::Vector3 direction) { return std::atan2(direction.y, direction.x) * Engine::Mathf::Rad2Deg; }

}  // namespace Vastholm::Battle::ProjectileFlight
