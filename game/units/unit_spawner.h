#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/signal/event.h"
#include "game/buildings/scene_building_converter.h"
#include "game/persistence/saveable.h"

class Unit;
class UnitsPool;

// Makes units from the pool: the saved ones on restore. Its own saved state is the time counted
// towards the next newcomer.
class UnitSpawner : public Engine::Component, public ISaveable, public IInitializable {
public:
    // Scene values. The converter's building order is part of the save format.
    Engine::Handle<UnitsPool> pool;
    SceneBuildingConverter converter;

    // Raised for every unit made or restored.
    Engine::Event<Unit&> OnUnitSpawned;

    // The pool's next unit, made active and set up from `data`; each gets its own drawing order,
    // so the saved one is not kept. nullptr when the pool has none.
    Unit* RestoreUnit(UnitSave data);

    float Timer() const { return timer; }
    void Setup(float timerValue);

    std::string FullTypeName() const override { return "UnitSpawner"; }
    SaveState CaptureState() override { return timer; }
    bool RestoringState(const SaveState& state) override;
    void Initialize() override { Setup(0.0f); }

private:
    float timer = 0.0f;
    int indexInLayerForNewUnit = 0;
};
