#pragma once

#include <array>
#include <map>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/signal/event.h"
#include "engine/ui/text.h"
#include "game/common/unit_role.h"

class UnitGroupPresentor;
struct QuantityLimitations;

// Counts the units of each role. Units count themselves in and out as they take and leave roles,
// so the counts are rebuilt by restoring the units and never saved. Every change refreshes the
// population panel's nine cells and the settler and warrior limit counters.
class UnitsQuantity : public Engine::Component {
public:
    static constexpr int roleCount = 9;
    // The cap of each trade; settlers and cooks have none (-1).
    static constexpr int maxPerTrade = 3;

    // Scene values: one cell per role, Unemployed to Wizard in UnitRole order; the two "count/limit"
    // counters; the balance record the limits come from. Each may be missing.
    std::array<Engine::Handle<UnitGroupPresentor>, roleCount> presentors;
    Engine::Handle<Engine::Text> settlersPresentor;
    Engine::Handle<Engine::Text> warriorsPresentor;
    const QuantityLimitations* limitations = nullptr;

    // The current population limits.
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

    // The limits from the record and the levels of every house (or barrack) in the scene; each
    // refreshes its counter.
    void UpdateMaxSettlersCount();
    void UpdateMaxWarriorsCount();
    // "7/10": the count, "/", the limit.
    void UpdateSettlersPresentor();
    void UpdateWarriorsPresentor();

    // The population (warriors) has reached its limit.
    bool HaveMaxSettlers() const { return GetSettlersCount() >= currentMaxSettlers; }
    bool HaveMaxWarriors() const { return GetWarriorsCount() >= currentMaxWarriors; }

    // The most units a role may have, or noRoleCap: three of each trade and warrior kind.
    static constexpr int noRoleCap = -1;
    static int RoleCap(UnitRole role);
    // The role is full: its count has reached its cap. Never for settlers and cooks.
    bool HaveMaxSettlersForRole(UnitRole role) const;

private:
    void UpdateGroupPresentors();
    int SumOfLevels(int buildingType) const;

    std::map<UnitRole, int> quantity;
};
