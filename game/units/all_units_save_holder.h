#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/persistence/saveable.h"

class SquadController;
class Unit;
class UnitSpawner;

// Captures every unit of the village and the squad's order into the save file, and brings them
// back through the spawner with the squad in its saved slot order.
class AllUnitsSaveHolder : public Engine::Component, public ISaveable, public IInitializable {
public:
    // Scene values.
    Engine::Handle<UnitSpawner> spawner;
    Engine::Handle<SquadController> squad;

    std::string FullTypeName() const override { return "AllUnitsSaveHolder"; }
    SaveState CaptureState() override;
    bool RestoringState(const SaveState& state) override;
    // A new game: one first-level knight by the campfire, outside the squad.
    void Initialize() override { Restore(AllUnitsSave{}); }

private:
    // A record's squad place that is out of range or already taken is skipped (and logged), and so
    // is a place no record fills, so a damaged file never gives the squad a gap or a unit twice.
    void Restore(const AllUnitsSave& data);

    std::vector<Engine::Handle<Unit>> unitsInSquad;
};
