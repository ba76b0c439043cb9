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

// A ground shadow for a figure: a second figure of the same data under `owner`, flattened onto
// the ground, dark and see-through, on the shadows layer. It plays what the body plays when its
// owner's skin or motor drives it, and hides and shows with its owner.
Engine::Figure& AddFigureShadow(Engine::Scene& scene, Engine::Object& owner, std::shared_ptr<const Engine::FigureData> data);
