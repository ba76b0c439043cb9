#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/signal/event.h"
#include "engine/ui/button.h"
#include "game/common/unit_role.h"
#include "game/tutorial/step_data.h"

class InputTouchReader;
class LocalizedText;
class Player;
class Storage;
class UIController;
class UnitSpawner;

namespace Vastholm::Tutorial {

class PointerBrain;

// Applies a step's data to the rest of the game when the step starts, and brings in parts of the
// interface and the first villagers at fixed step indexes.
class StepSetuper : public Engine::Component {
public:
    // Scene values.
    Engine::Handle<UnitSpawner> spawner;
    Engine::Handle<InputTouchReader> touchReader;
    Engine::Handle<Storage> storage;
    Engine::Handle<UIController> uiController;
    Engine::Handle<LocalizedText> taskPresentor;
    Engine::Handle<Player> player;
    Engine::Handle<PointerBrain> pointer;
    Engine::Handle<Engine::Object> obstacles;  // may be absent
    std::int32_t lastStepObstacleHasPlace = -1;
    std::int32_t appearingOfQuantity = -1;
    std::int32_t appearingOfResources = -1;
    std::int32_t appearingOfSettlersCounter = -1;
    std::int32_t appearingOfWarriorsCounter = -1;
    std::int32_t appearingOfBuilder = -1;
    std::int32_t appearingOfChef = -1;
    Engine::Vector2 spawnPositionForBuilder;
    Engine::Vector2 spawnPositionForChef;
    std::int32_t stepToBuildTheStorage = -1;

    // Raised with the step's index when a checkpoint step starts.
    Engine::Event<int> OnReachedCheckpoint;

    // Undoes the previous step's locks, then applies `step`.
    void PrepareNextStep(const StepData& step);
    void CheckAppearenceRequirments(int stepIndex);
    bool AlreadySpawnedWithRole(UnitRole role) const;

    // On the current step's unwanted buttons. Appearing and enabling give each button back what it
    // had before the step locked it.
    void AppearUnwantedButtons();
    void DisappearUnwantedButtons();
    void EnableUnwantedButtons();
    void DisableUnwantedButtons();

private:
    // A locked button and what it had before the lock.
    struct LockedButton {
        Engine::Handle<Engine::Button> button;
        bool wasActive = true;
        bool wasInteractable = true;
    };

    void SpawnFirstBuilder();
    void SpawnFirstChef();

    std::vector<LockedButton> cachedUnwantedButtons;
};

}  // namespace Vastholm::Tutorial
