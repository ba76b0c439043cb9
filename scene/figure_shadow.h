#pragma once

#include <memory>

namespace Engine {
class Figure;
class FigureData;
class Object;
class Scene;
}  // namespace Engine

// The drawing layer that holds every figure's shadow: above the ground and the buildings, below
// every figure, so that no shadow ever falls across a body.
inline constexpr const char* shadowsLayer = "Shadows";

// A ground shadow for a figure: a soft dark ellipse at its feet and, faint over it, a second figure
// of the same data under `owner`, flattened onto the ground, both on the shadows layer. The figure
// plays what the body plays when its owner's skin or motor drives it; both hide and show with
// their owner.
Engine::Figure& AddFigureShadow(Engine::Scene& scene, Engine::Object& owner, std::shared_ptr<const Engine::FigureData> data);
