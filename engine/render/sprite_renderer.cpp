/*
 * Computes a sprite's world rectangle from its size, pivot and transform.
 */
#include "engine/render/sprite_renderer.h"

#include <cmath>

#include "engine/core/transform.h"

namespace Engine {

Rect SpriteRenderer::WorldBounds() const {
    const Transform& transform = GetTransform();
    const Vector3 scale = transform.LossyScale();
    // A negative scale mirrors the picture; its sign is dropped so the extent does not flip.
    const Vector2 scaled{size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
    const Vector3 position = transform.Position();
    return {position.x - scaled.x * pivot.x, position.y - scaled.y * pivot.y, scaled.x, scaled.y};
}

}  // namespace Engine
