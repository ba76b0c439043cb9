#pragma once

#include <map>

#include "engine/core/component.h"
#include "engine/signal/event.h"
#include "game/common/unit_role.h"

// Counts the units of each role. Units count themselves in and out as they take and leave roles,
// so the counts are rebuilt by restoring the units and never saved.
class UnitsQuantity : public Engine::Component {
public:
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

    // The most units a role may have, or noRoleCap: three of each trade and warrior kind.
    static constexpr int noRoleCap = -1;
    static int RoleCap(UnitRole role);
    // The role is full: its count has reached its cap. Never for settlers and cooks.
    bool HaveMaxSettlersForRole(UnitRole role) const;

private:
    std::map<UnitRole, int> quantity;
};
