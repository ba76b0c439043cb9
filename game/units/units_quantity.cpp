#include "game/units/units_quantity.h"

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

int UnitsQuantity::RoleCap(UnitRole role) {
    switch (role) {
        case UnitRole::Builder:
        case UnitRole::Miner:
        case UnitRole::RockCrasher:
        case UnitRole::WoodCutter:
        case UnitRole::Knight:
        case UnitRole::Archer:
        case UnitRole::Wizard: return 3;
        default: return noRoleCap;
    }
}

bool UnitsQuantity::HaveMaxSettlersForRole(UnitRole role) const {
    const int cap = RoleCap(role);
    // At or beyond: a save edited to hold more than the cap does not reopen the trade.
    return cap != noRoleCap && GetCountForRole(role) >= cap;
}
