/*
 * Brings units into the scene, from saved records or as newcomers. Update counts only while the
 * campfire asks for it, and when the time is up a newcomer's record goes through RestoreUnit like
 * a saved one. Setup restarts the drawing indices, so it has to come before units are restored.
 */
#include "game/units/unit_spawner.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/device/random.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/buildings/campfire.h"
#include "game/hero/player.h"
#include "game/ui/progress_bar.h"
#include "game/units/unit.h"
#include "game/units/units_pool.h"

Unit* UnitSpawner::RestoreUnit(UnitSave data) {
    // The record's own index is replaced: units get 0, 1, 2 and so on in order of arrival since
    // Setup.
    data.indexInLayer = indexInLayerForNewUnit++;
    UnitsPool* units = pool.Get();
    Unit* unit = units ? units->GetNextUnit() : nullptr;
    if (!unit) return nullptr;
    unit->GetObject().SetActive(true);
    unit->Setup(data, converter);
    // Raised after the unit's setup, so listeners receive it with role and activity in place.
    OnUnitSpawned.Invoke(*unit);
    return unit;
}

void UnitSpawner::Setup(float timerValue) {
    timer = timerValue;
    indexInLayerForNewUnit = 0;
    CloseSpawn = false;
    if (ProgressBar* bar = progressBar.Get()) bar->HideBar();
}

bool UnitSpawner::RestoringState(const SaveState& state) {
    const auto* saved = std::get_if<float>(&state);
    // Any other kind of state is refused before the spawner is touched.
    if (!saved) return false;
    Setup(*saved);
    return true;
}

void UnitSpawner::MeasureScreen() {
    const Engine::Camera* camera = Engine::Camera::Main(GetScene());
    // Without a camera screenMeasured stays false, so the next newcomer tries again.
    if (!camera) return;
    const auto width = static_cast<float>(camera->ScreenWidth());
    const float left = camera->ScreenToWorld({0.0f, 0.0f}).x;
    const float right = camera->ScreenToWorld({width, 0.0f}).x;
    distanceToScreenEdgeInWorldUnits = (right - left) / 2.0f;
    maxDistanceForNormalSpawning = distanceToScreenEdgeInWorldUnits + 2.0f;
    screenMeasured = true;
}

float UnitSpawner::RandomValue() const {
    Engine::IRandom* random = GetScene().GetServices().random;
    // The fallback of 0.5 puts a randomly placed newcomer exactly at the spawner.
    return random ? random->Value() : 0.5f;
}

Engine::Vector3 UnitSpawner::NewcomerPosition(float random) {
    if (!screenMeasured) MeasureScreen();
    const float edge = distanceToScreenEdgeInWorldUnits + UNIT_WIDTH;
    const float here = GetTransform().Position().x;
    const Player* hero = player.Get();
    // A value of 0 gives here - spawnRadius and 1 gives here + spawnRadius.
    float x = here + (2.0f * random - 1.0f) * spawnRadius;
    if (hero) {
        const float heroX = hero->GetTransform().Position().x;
        const bool heroToTheRight = heroX > here;
        if (CloseSpawn) {
            // Measured from the hero, on the spawner's side: with the hero at 20, the spawner at 0
            // and an edge of 9, the newcomer appears at 11.
            x = heroToTheRight ? heroX - edge : heroX + edge;
        } else if (std::abs(heroX - here) < maxDistanceForNormalSpawning) {
            // Measured from the spawner, on the side away from the hero: with the hero at 5, the
            // spawner at 0 and an edge of 9, x is -9.
            x = heroToTheRight ? here - edge : here + edge;
        }
    }
    return {x, farRowCoordForUnits, 0.0f};
}

Unit* UnitSpawner::SpawnNewcomer() {
    UnitSave data;
    const Engine::Vector3 position = NewcomerPosition(RandomValue());
    data.unitPosition = SerializableVector(position.x, position.y, position.z);
    data.lastRowCoord = farRowCoordForUnits;
    return RestoreUnit(data);
}

void UnitSpawner::Update() {
    Campfire* fire = campfire.Get();
    // The timer is kept while the campfire is not counting, so the wait resumes where it stopped.
    if (!fire || !fire->isCountingForNewPlayer) return;
    timer += Time().deltaTime;
    ProgressBar* bar = progressBar.Get();
    if (bar) {
        bar->ShowBar();
        // A zero arrival time fills the bar rather than dividing by it.
        bar->UpdateProgressBar(timeForNewUnitToArrive > 0.0f ? timer / timeForNewUnitToArrive : 1.0f);
    }
    if (timer < timeForNewUnitToArrive) return;
    if (bar) bar->HideBar();
    timer = 0.0f;
    fire->SetFoodBoiling();
    SpawnNewcomer();
}
