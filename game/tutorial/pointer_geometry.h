#pragma once

#include <optional>

#include "engine/core/math.h"

namespace Vastholm::Tutorial {

// Where the pointer stands over a unit or building target at x `targetX` while the hero stands at
// `playerX`, with `reach` the hero's distance to the screen edge: over the target while it is on
// screen, else at the screen edge on the target's side (a target at the hero's own x counts as on
// the right), `edgeInset` inside it so that the waiting pointer stays in view.
Engine::Vector3 PointerPositionOverTarget(float targetX, float playerX, float reach, float height,
                                          float edgeInset = 0.0f);

// The pointer's turn about z, in degrees, from sideways (the hero a screen half or more away) to
// `straightAngle` (the hero within `straightDistance`). Nothing when the hero stands exactly at the
// target: the turn stays. A range of no width points straight at once.
std::optional<float> PointerAngleToTarget(float targetX, float playerX, float reach, float straightDistance,
                                          float leftAngle, float rightAngle, float straightAngle);

}  // namespace Vastholm::Tutorial
