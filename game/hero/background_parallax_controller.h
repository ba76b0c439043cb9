#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace Engine {
class Object;
class Transform;
}  // namespace Engine

// Moves the background layers with the camera at their own speeds: speed 1 travels with the view,
// speed 0 stays in the world. Each layer's picture repeats every `layerOffset` world units, and the
// layer jumps by that much once the view has travelled past it, so the street's backdrop never ends.
class BackgroundParallaxController : public Engine::Component {
public:
    static constexpr std::size_t maxLayers = 9;

    // Scene values, one entry per layer; at most maxLayers are moved.
    std::vector<Engine::Handle<Engine::Object>> LayerObjects = std::vector<Engine::Handle<Engine::Object>>(maxLayers);
    std::vector<float> layerSpeed = std::vector<float>(maxLayers);
    std::vector<float> layerOffset = std::vector<float>(maxLayers);
    Engine::Handle<Engine::Object> target;

    float StartPosition(std::size_t layer) const { return startPos.at(layer); }

    void Start() override;
    void LateUpdate() override;

private:
    std::size_t LayerCount() const;

    std::array<float, maxLayers> startPos{};
};
