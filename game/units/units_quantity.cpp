#include "game/units/units_quantity.h"

#include "engine/scene/scene.h"
#include "game/buildings/apartment.h"
#include "game/buildings/barrack.h"
#include "game/startup/quantity_limitations.h"

namespace {

template <class Kind>
int SummedLevels(const Engine::Scene& scene) {
    int sum = 0;
    for (const Kind* building : scene.FindObjectsOfType<Kind>(true)) sum += building->GetCurrentLevel();
    return sum;
}

}  // namespace

UnitsQuantity::UnitsQuantity() {
    for (int role = static_cast<int>(UnitRole::Unemployed); role <= static_cast<int>(UnitRole::Wizard); ++role) {
        quantity[static_cast<UnitRole>(role)] = 0;
    }
}

void UnitsQuantity::AddUnit(UnitRole role) {
    // Only Undefined can be missing: a unit handed back to the pool. It is never displayed.
    auto found = quantity.find(role);
    if (found == quantity.end()) {
        quantity[role] = 0;
    } else {
        ++found->second;
    }
    OnUnitAdded.Invoke(role);
}

void UnitsQuantity::RemoveUnit(UnitRole role) {
    auto found = quantity.find(role);
    if (found != quantity.end() && found->second > 0) --found->second;
}

int UnitsQuantity::GetCountForRole(UnitRole role) const {
    auto found = quantity.find(role);
    return found == quantity.end() ? 0 : found->second;
}

int UnitsQuantity::GetSettlersCount() const {
    int sum = 0;
    for (const auto& [role, count] : quantity) {
        if (role != UnitRole::Undefined) sum += count;
    }
    return sum;
}

int UnitsQuantity::GetWarriorsCount() const {
    return GetCountForRole(UnitRole::Knight) + GetCountForRole(UnitRole::Archer) + GetCountForRole(UnitRole::Wizard);
}

void UnitsQuantity::UpdateMaxSettlersCount() {
    const QuantityLimitations figures = limitations ? *limitations : QuantityLimitations{};
    currentMaxSettlers = figures.initialSettlersCount + SummedLevels<Apartment>(GetScene()) * figures.settlersPerApartmentLevel;
}

void UnitsQuantity::UpdateMaxWarriorsCount() {
    const QuantityLimitations figures = limitations ? *limitations : QuantityLimitations{};
    currentMaxWarriors = figures.initialWarriorsCount + SummedLevels<Barrack>(GetScene()) * figures.warriorsPerBarrackLevel;
}
