/*
 * Scrolls the backdrop by placing a layer at the followed x times its speed plus a stored start.
 * Start must record those starts before LateUpdate uses them, and LateUpdate then shifts them by
 * whole picture widths as the view moves on.
 */
#include "game/hero/background_parallax_controller.h"

#include <algorithm>

#include "engine/core/object.h"

// The shortest list sets the count, so indexing stays in range when the scene lists differ in
// length.
std::size_t BackgroundParallaxController::LayerCount() const {
    return std::min({LayerObjects.size(), layerSpeed.size(), layerOffset.size(), maxLayers});
}

void BackgroundParallaxController::Start() {
    for (std::size_t i = 0; i < LayerCount(); ++i) {
        if (const Engine::Object* layer = LayerObjects[i].Get()) startPos[i] = layer->GetTransform().Position().x;
    }
}

void BackgroundParallaxController::LateUpdate() {
    const Engine::Object* followed = target.Get();
    if (!followed) return;
    const float x = followed->GetTransform().Position().x;
    for (std::size_t i = 0; i < LayerCount(); ++i) {
        Engine::Object* layer = LayerObjects[i].Get();
        if (!layer) continue;
        Engine::Transform& transform = layer->GetTransform();
        transform.SetLocalPosition({x * layerSpeed[i] + startPos[i], transform.LocalPosition().y, 0.0f});
        // How far the view has moved relative to the layer. With speed 0.25, offset 20 and start
        // 0, x = 28 puts the layer at 7 and gives 21; that exceeds 20, so the start becomes 20 and
        // the next frame draws the layer at 27.
        const float travel = x * (1.0f - layerSpeed[i]);
        if (travel > startPos[i] + layerOffset[i]) startPos[i] += layerOffset[i];
        if (travel < startPos[i] - layerOffset[i]) startPos[i] -= layerOffset[i];
    }
}
