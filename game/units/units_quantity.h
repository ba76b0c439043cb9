#pragma once

#include <map>

#include "engine/core/component.h"
#include "engine/signal/event.h"
#include "game/common/unit_role.h"

struct QuantityLimitations;

// Counts the units of each role and knows the population limits that the houses and barracks
// give. Units count themselves in and out as they take and leave roles, so the counts are rebuilt
// by restoring the units and never saved.
class UnitsQuantity : public Engine::Component {
public:
    // Scene value: the balance record of the limits, owned by the scene's balance records.
    const QuantityLimitations* limitations = nullptr;
    // 0 until the houses and barracks set them up.
    int currentMaxSettlers = 0;
    int currentMaxWarriors = 0;

    // Raised each time a unit is counted in.
    Engine::Event<UnitRole> OnUnitAdded;

    UnitsQuantity();

    void AddUnit(UnitRole role);
    // Never below 0; raises nothing.
    void RemoveUnit(UnitRole role);
    int GetCountForRole(UnitRole role) const;
    // The whole population, warriors included.
    int GetSettlersCount() const;
    int GetWarriorsCount() const;
    bool HaveMaxSettlers() const { return GetSettlersCount() >= currentMaxSettlers; }
    bool HaveMaxWarriors() const { return GetWarriorsCount() >= currentMaxWarriors; }

    // The initial count plus the summed levels of every house (every barrack) in the scene times
    // the per-level figure; a building that is not built has level 0.
    void UpdateMaxSettlersCount();
    void UpdateMaxWarriorsCount();

private:
    std::map<UnitRole, int> quantity;
};
