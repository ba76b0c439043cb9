// The houses and barracks: each level of each raises a population limit.
#include "engine/scene/scene.h"
#include "game/buildings/apartment.h"
#include "game/buildings/barrack.h"
#include "game/units/units_quantity.h"

void Apartment::OnCreate() {
    Building::OnCreate();
    if (!quantity) quantity = Engine::Handle<UnitsQuantity>(GetScene().FindObjectOfType<UnitsQuantity>(true));
}

void Apartment::Setup(const BuildingSave& data) {
    Building::Setup(data);
    UpdateLimit();
}

void Apartment::FinishBuild() {
    Building::FinishBuild();
    UpdateLimit();
}

void Apartment::UpdateLimit() const {
    if (UnitsQuantity* counter = quantity.Get()) counter->UpdateMaxSettlersCount();
}

void Barrack::OnCreate() {
    Building::OnCreate();
    if (!quantity) quantity = Engine::Handle<UnitsQuantity>(GetScene().FindObjectOfType<UnitsQuantity>(true));
}

void Barrack::Setup(const BuildingSave& data) {
    Building::Setup(data);
    UpdateLimit();
}

void Barrack::FinishBuild() {
    Building::FinishBuild();
    UpdateLimit();
}

void Barrack::UpdateLimit() const {
    if (UnitsQuantity* counter = quantity.Get()) counter->UpdateMaxWarriorsCount();
}
