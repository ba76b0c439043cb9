#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/signal/event.h"
#include "game/buildings/scene_building_converter.h"
#include "game/persistence/saveable.h"
#include "game/persistence/unit_saves.h"

class Campfire;
class Player;
class ProgressBar;
class Unit;
class UnitsPool;

// Makes units from the pool: a newcomer some time after the hero brought soup to the campfire, and
// the saved ones on restore. Its own saved state is the time counted towards the next newcomer.
//
// A newcomer appears just beyond the screen edge and walks to the campfire: near the spawner at a
// random place within spawnRadius, or, when the hero stands so near that it would see the unit pop
// up, one half screen plus a unit width beyond the spawner on the side away from the hero.
class UnitSpawner : public Engine::Component, public ISaveable, public IInitializable {
public:
    static constexpr float UNIT_WIDTH = 1.0f;

    // Scene values. The converter's building order is part of the save format.
    Engine::Handle<Player> player;
    Engine::Handle<ProgressBar> progressBar;  // may be absent
    Engine::Handle<Campfire> campfire;
    Engine::Handle<UnitsPool> pool;
    float spawnRadius = 3.0f;
    float timeForNewUnitToArrive = 10.0f;
    float farRowCoordForUnits = 1.7f;
    SceneBuildingConverter converter;

    // While true, newcomers appear next to the screen edge near the hero (the tutorial's first).
    bool CloseSpawn = false;

    // Raised for every unit made or restored.
    Engine::Event<Unit&> OnUnitSpawned;

    // The pool's next unit, made active and set up from `data`; each gets its own drawing order,
    // so the saved one is not kept. nullptr when the pool has none.
    Unit* RestoreUnit(UnitSave data);
    // A newcomer at once.
    Unit* TestSpawn() { return SpawnNewcomer(); }
    // Where a newcomer would appear now; `random` is a uniform number in [0, 1].
    Engine::Vector3 NewcomerPosition(float random);

    float Timer() const { return timer; }
    void Setup(float timerValue);
    // Counts towards the next newcomer while the campfire counts.
    void Update() override;

    std::string FullTypeName() const override { return "UnitSpawner"; }
    SaveState CaptureState() override { return timer; }
    bool RestoringState(const SaveState& state) override;
    void Initialize() override { Setup(0.0f); }

private:
    Unit* SpawnNewcomer();
    // Half the screen's width in world units through the main camera; measured once it runs.
    void MeasureScreen();
    float RandomValue() const;

    float timer = 0.0f;
    int indexInLayerForNewUnit = 0;
    float distanceToScreenEdgeInWorldUnits = 0.0f;
    float maxDistanceForNormalSpawning = 2.0f;
    bool screenMeasured = false;
};
