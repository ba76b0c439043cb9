#pragma once

namespace Engine {
class Object;
class Scene;
}  // namespace Engine
namespace Vastholm::Battle {
class HealthBar;
}

// The small health bar over a fighter (an enemy of the pool, or a unit for its battles): a slider
// bar over the head, hidden until a round shows it, with the "HP: " and "DMG: " numbers above it
// that the developer panel switches on. A boss's bar stands higher, over its taller body.
Vastholm::Battle::HealthBar& BuildFighterHealthBar(Engine::Scene& scene, Engine::Object& fighter);
