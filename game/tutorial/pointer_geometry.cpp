/*
 * Arithmetic along x alone that places the pointer and sets its turn from the target's and the
 * hero's positions; it keeps no state between calls.
 */
#include "game/tutorial/pointer_geometry.h"

namespace Vastholm::Tutorial {

Engine::Vector3 PointerPositionOverTarget(float targetX, float playerX, float reach, float height,
                                          float edgeInset) {
    if (targetX - reach < playerX && playerX < targetX + reach) return {targetX, height, 0.0f};
    const float side = targetX - playerX < 0.0f ? -1.0f : 1.0f;
    return {playerX + side * (reach - edgeInset), height, 0.0f};
}

std::optional<float> PointerAngleToTarget(float targetX, float playerX, float reach, float straightDistance,
                                          float leftAngle, float rightAngle, float straightAngle) {
    if (playerX == targetX) return std::nullopt;
    const float range = reach - straightDistance;
    const float sideways = playerX > targetX ? leftAngle : rightAngle;
    // Tested before the division below, which a range of zero would break.
    if (range <= 0.0f) return straightAngle;
    // With reach 10, straightDistance 2, target at 0 and hero at 6, t is (0 + 10 - 6) / 8 = 0.5,
    // half of the turn.
    const float t = playerX > targetX ? (targetX + reach - playerX) / range : (playerX - targetX + reach) / range;
    return Engine::Mathf::Lerp(sideways, straightAngle, t);
}

}  // namespace Vastholm::Tutorial
