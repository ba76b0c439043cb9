/*
 * Converts between the live units and one AllUnitsSave. Capturing first lists the squad, then
 * writes a record per unit with its index in that list, or -1 outside the squad. Restoring goes
 * the other way in two passes: the spawner makes the units while their squad places are gathered,
 * then the squad is filled. A new game takes the same path with a default save.
 */
#include "game/units/all_units_save_holder.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "game/hero/squad_controller.h"
#include "game/units/unit.h"
#include "game/units/unit_spawner.h"

SaveState AllUnitsSaveHolder::CaptureState() {
    // Rebuilt on each capture, since the positions in this list become the saved squad places.
    unitsInSquad.clear();
    if (const SquadController* party = squad.Get()) {
        for (Unit* member : party->GetAllUnitsInSquad()) unitsInSquad.emplace_back(member);
    }
    AllUnitsSave data;
    data.squadQuantity = static_cast<std::int32_t>(unitsInSquad.size());
    data.units.clear();
    const UnitSpawner* maker = spawner.Get();
    const SceneBuildingConverter converter = maker ? maker->converter : SceneBuildingConverter{};
    for (Unit* unit : GetScene().FindObjectsOfType<Unit>()) {
        UnitSave record = unit->GetDataForSave(converter);
        const auto place = std::find_if(unitsInSquad.begin(), unitsInSquad.end(),
                                        [unit](const Engine::Handle<Unit>& member) { return member.Get() == unit; });
        record.placeInSquadIndex =
            place == unitsInSquad.end() ? -1 : static_cast<std::int32_t>(place - unitsInSquad.begin());
        data.units.push_back(record);
    }
    return data;
}

bool AllUnitsSaveHolder::RestoringState(const SaveState& state) {
    const auto* data = std::get_if<AllUnitsSave>(&state);
    if (!data) return false;
    Restore(*data);
    return true;
}

void AllUnitsSaveHolder::Restore(const AllUnitsSave& data) {
    UnitSpawner* maker = spawner.Get();
    if (!maker) {
        Engine::Log::Error("AllUnitsSaveHolder has no spawner", &GetObject());
        return;
    }
    // A negative quantity is raised to 0 first; cast directly to size_t it would ask for an
    // enormous vector.
    std::vector<Engine::Handle<Unit>> places(static_cast<std::size_t>(std::max(data.squadQuantity, 0)));
    for (const UnitSave& record : data.units) {
        Unit* unit = maker->RestoreUnit(record);
        // The unit already exists by now, so skipping a record from here on affects its squad
        // place and not its presence in the village.
        if (!unit || record.placeInSquadIndex < 0) continue;
        const auto place = static_cast<std::size_t>(record.placeInSquadIndex);
        if (place >= places.size()) {
            Engine::Log::Warning("Squad place " + std::to_string(place) + " is beyond the squad of " +
                                 std::to_string(places.size()) + "; the unit stays out of it");
        } else if (places[place]) {
            Engine::Log::Warning("Squad place " + std::to_string(place) + " is saved twice; the later unit stays out of it");
        } else {
            places[place] = Engine::Handle<Unit>(unit);
        }
    }
    SquadController* party = squad.Get();
    if (!party) return;
    // Adding waits until all records are read, because they come in scene order, not squad order:
    // records with places 1 and 0 still join as 0, then 1.
    for (const Engine::Handle<Unit>& member : places) {
        if (Unit* unit = member.Get()) party->AddUnitToSquad(*unit);
    }
}
