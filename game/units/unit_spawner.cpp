#include "game/units/unit_spawner.h"

#include "engine/core/object.h"
#include "game/units/unit.h"
#include "game/units/units_pool.h"

Unit* UnitSpawner::RestoreUnit(UnitSave data) {
    data.indexInLayer = indexInLayerForNewUnit++;
    UnitsPool* units = pool.Get();
    Unit* unit = units ? units->GetNextUnit() : nullptr;
    if (!unit) return nullptr;
    unit->GetObject().SetActive(true);
    unit->Setup(data, converter);
    OnUnitSpawned.Invoke(*unit);
    return unit;
}

void UnitSpawner::Setup(float timerValue) {
    timer = timerValue;
    indexInLayerForNewUnit = 0;
}

bool UnitSpawner::RestoringState(const SaveState& state) {
    const auto* saved = std::get_if<float>(&state);
    if (!saved) return false;
    Setup(*saved);
    return true;
}
