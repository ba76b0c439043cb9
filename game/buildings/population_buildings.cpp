// The houses and barracks: each level of each raises a population limit.
#include "engine/scene/scene.h"
#include "game/buildings/apartment.h"
#include "game/buildings/barrack.h"
#include "game/units/units_quantity.h"

// A counter wired in the scene is kept; the search runs only when the handle is empty.
void PopulationBuilding::OnCreate() {
    Building::OnCreate();
    if (!quantity) quantity = Engine::Handle<UnitsQuantity>(GetScene().FindObjectOfType<UnitsQuantity>(true));
}

// The level must be restored before the count, or the limit would miss it.
void PopulationBuilding::Setup(const BuildingSave& data) {
    Building::Setup(data);
    RecountLimit();
}

void PopulationBuilding::FinishBuild() {
    Building::FinishBuild();
    RecountLimit();
}

// Without a counter the recount is skipped, and building or restoring still completes.
void PopulationBuilding::RecountLimit() const {
    if (UnitsQuantity* counter = quantity.Get()) UpdateLimit(*counter);
}

void Apartment::UpdateLimit(UnitsQuantity& counter) const { counter.UpdateMaxSettlersCount(); }

void Barrack::UpdateLimit(UnitsQuantity& counter) const { counter.UpdateMaxWarriorsCount(); }
