/*
 * Keeps a map from role to head count and derives the settler and warrior totals, the full-trade
 * check and the displayed texts from it. AddUnit and RemoveUnit change the map first and refresh
 * the displays afterwards, so that these read the new counts. The two population limits are stored
 * apart from the map and are recomputed from building levels only when their update methods are
 * called.
 */
#include "game/units/units_quantity.h"

#include <string>

#include "engine/scene/scene.h"
#include "game/buildings/building.h"
#include "game/common/building_type.h"
#include "game/startup/quantity_limitations.h"
#include "game/ui/unit_group_presentor.h"

namespace {

void ShowCountAndLimit(const Engine::Handle<Engine::Text>& counter, int count, int limit) {
    if (Engine::Text* text = counter.Get()) text->text = std::to_string(count) + "/" + std::to_string(limit);
}

}  // namespace

UnitsQuantity::UnitsQuantity() {
    // Gives each displayed role an entry at 0 up front, because AddUnit increments only an entry
    // that already exists. The loop relies on the roles from Unemployed to Wizard having
    // consecutive values.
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
    if (IsWarrior(role)) UpdateWarriorsPresentor();
    UpdateGroupPresentors();
    UpdateSettlersPresentor();
    // Raised last, so a listener that asks for the counts gets the updated ones.
    OnUnitAdded.Invoke(role);
}

void UnitsQuantity::RemoveUnit(UnitRole role) {
    auto found = quantity.find(role);
    // A role that has no entry or already stands at 0 is left alone; the displays are refreshed
    // all the same.
    if (found != quantity.end() && found->second > 0) --found->second;
    if (IsWarrior(role)) UpdateWarriorsPresentor();
    UpdateGroupPresentors();
    UpdateSettlersPresentor();
}

int UnitsQuantity::GetCountForRole(UnitRole role) const {
    auto found = quantity.find(role);
    return found == quantity.end() ? 0 : found->second;
}

int UnitsQuantity::GetSettlersCount() const {
    int sum = 0;
    for (const auto& [role, count] : quantity) {
        // Undefined gets an entry of its own once a unit is counted in under it, so it has to be
        // left out of the population here.
        if (role != UnitRole::Undefined) sum += count;
    }
    return sum;
}

int UnitsQuantity::GetWarriorsCount() const {
    return GetCountForRole(UnitRole::Knight) + GetCountForRole(UnitRole::Archer) + GetCountForRole(UnitRole::Wizard);
}

int UnitsQuantity::RoleCap(UnitRole role) {
    switch (role) {
        case UnitRole::Builder:
        case UnitRole::Miner:
        case UnitRole::RockCrasher:
        case UnitRole::WoodCutter:
        case UnitRole::Knight:
        case UnitRole::Archer:
        case UnitRole::Wizard: return maxPerTrade;
        default: return noRoleCap;
    }
}

bool UnitsQuantity::HaveMaxSettlersForRole(UnitRole role) const {
    // The cap is tested for noRoleCap first: any count is >= -1, so the comparison alone would
    // report every uncapped role as full.
    const int cap = RoleCap(role);
    // At or beyond: a save edited to hold more than the cap does not reopen the trade.
    return cap != noRoleCap && GetCountForRole(role) >= cap;
}

int UnitsQuantity::SumOfLevels(int buildingType) const {
    int levels = 0;
    for (const Building* building : GetScene().FindObjectsOfType<Building>()) {
        if (static_cast<int>(building->GetBuildingType()) == buildingType) levels += building->GetCurrentLevel();
    }
    return levels;
}

void UnitsQuantity::UpdateMaxSettlersCount() {
    if (limitations) {
        // With 4 initial settlers, 2 per level and houses at levels 1 and 3, the limit is 4 + (1 +
        // 3) * 2 = 12. Without a record the last limit stays and only the counter is redrawn.
        currentMaxSettlers = limitations->initialSettlersCount +
                             SumOfLevels(static_cast<int>(BuildingType::Apartment)) * limitations->settlersPerApartmentLevel;
    }
    UpdateSettlersPresentor();
}

void UnitsQuantity::UpdateMaxWarriorsCount() {
    if (limitations) {
        currentMaxWarriors = limitations->initialWarriorsCount +
                             SumOfLevels(static_cast<int>(BuildingType::Army)) * limitations->warriorsPerBarrackLevel;
    }
    UpdateWarriorsPresentor();
}

void UnitsQuantity::UpdateSettlersPresentor() { ShowCountAndLimit(settlersPresentor, GetSettlersCount(), currentMaxSettlers); }

void UnitsQuantity::UpdateWarriorsPresentor() { ShowCountAndLimit(warriorsPresentor, GetWarriorsCount(), currentMaxWarriors); }

void UnitsQuantity::UpdateGroupPresentors() {
    for (int i = 0; i < roleCount; ++i) {
        UnitGroupPresentor* cell = presentors[static_cast<std::size_t>(i)].Get();
        if (!cell) continue;
        // Cell 0 belongs to the role with value 1 and cell 8 to value 9, so the order of the
        // scene's cells must follow the enum.
        const auto role = static_cast<UnitRole>(i + 1);
        const bool capped = role != UnitRole::Unemployed && role != UnitRole::Cook;
        cell->UpdatePresentor(GetCountForRole(role), capped ? maxPerTrade : -1);
    }
}
