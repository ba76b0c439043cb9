#pragma once

namespace Engine {
class Scene;
}
namespace Vastholm::Battle {
class BattleController;
}
namespace Vastholm::Tutorial {
class TutorialController;
}
class SaveableEntity;
class UnitSpawner;
struct VillageStreet;

struct VillageTutorial {
    Vastholm::Tutorial::TutorialController* controller = nullptr;
    // Restored after every other saved object.
    SaveableEntity* entity = nullptr;
};

// The tutorial: its pointer, the setuper with the street's parts it switches, and the designed
// step sequence from the first walk to the second battle.
VillageTutorial BuildVillageTutorial(Engine::Scene& scene, const VillageStreet& street, UnitSpawner& spawner,
                                     Vastholm::Battle::BattleController& battle);
