#pragma once

namespace Engine {
class FigureLibrary;
class Object;
class Scene;
}  // namespace Engine

namespace Vastholm::Battle {
class ProjectilesSpawner;
}

// The six projectile pools (warriors' and enemies' arrows and fireballs, the training ground's
// arrows and fireballs) and their spawner, under `parent`; every projectile starts inactive.
Vastholm::Battle::ProjectilesSpawner& BuildProjectiles(Engine::Scene& scene, Engine::Object& parent,
                                                        Engine::FigureLibrary& figures);

// A unit's battle values: where its arrows and fireballs start (on its figures' object, so that
// they turn with its facing) and its speeds in battle.
void WireWarriorForBattle(Engine::Scene& scene, Engine::Object& unit, Engine::Object& figures);
