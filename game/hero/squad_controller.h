#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/signal/event.h"

class Unit;
namespace Engine {
class Object;
}

// The hero's following party: the members in joining order, each following the squad object's child
// of the same index, and at most one selected member. Slots are the object's children; missing ones
// are made on demand and never destroyed, so a member that leaves only moves the later ones up.
class SquadController : public Engine::Component {
public:
    // Scene values.
    float slotOffset = 1.0f;
    int countLimit = 6;

    void OnDestroy() override;

    // Appends without checking the limit (the caller checks it); a unit already in the squad is
    // ignored. The caller then sets the unit to Following.
    void AddUnitToSquad(Unit& newUnit);
    // Also attached to every member's OnKickingFromSquad. Clears the selection, whoever it was.
    void RemoveUnitFromSquad(Unit& unit);
    void SelectUnit(Unit& unit);
    Unit* GetSelectedUnit() const { return currentSelectedUnit.Get(); }
    bool ReachUnitsCountLimit() const { return static_cast<int>(squad.size()) >= countLimit; }
    bool HasUnit(const Unit& unit) const;
    // The members still alive, in order.
    std::vector<Unit*> GetAllUnitsInSquad() const;
    // Positive faces the slots' "behind" to the left of the hero, negative to the right; 0 keeps it.
    void UpdateRelativePosition(int direction);

private:
    struct Member {
        Engine::Handle<Unit> unit;
        Engine::SubscriptionId cancelSubscription = 0;
        Engine::SubscriptionId kickSubscription = 0;
    };

    Engine::Object& SlotFor(std::size_t index);
    void Detach(Member& member);
    void HandleSelectionCancelled() { currentSelectedUnit.Reset(); }

    std::vector<Member> squad;
    Engine::Handle<Unit> currentSelectedUnit;
};
