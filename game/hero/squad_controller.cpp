/*
 * Keeps the followers in a vector whose index decides the slot each one follows, so joining
 * appends and leaving hands out the slots again. Each entry holds the ids of its two handlers on
 * the unit's events, and Detach needs them to remove those handlers before the entry goes.
 */
#include "game/hero/squad_controller.h"

#include <algorithm>
#include <string>

#include "engine/core/object.h"
#include "engine/core/quaternion.h"
#include "engine/scene/scene.h"
#include "game/units/unit.h"

void SquadController::OnDestroy() {
    // The handlers capture this controller, so units that outlive it must not keep them.
    for (Member& member : squad) Detach(member);
    squad.clear();
}

Engine::Object& SquadController::SlotFor(std::size_t index) {
    const auto& children = GetObject().Children();
    if (index < children.size()) return *children[index];
    const std::size_t before = children.size();
    Engine::Object& slot = GetScene().CreateObject("Slot (" + std::to_string(before) + ")", &GetObject());
    // Slots line up behind the hero: with two children present, the new one is "Slot (2)" at x =
    // -3 * slotOffset.
    slot.GetTransform().SetLocalPosition({-slotOffset * static_cast<float>(before + 1), 0.0f, 0.0f});
    return slot;
}

void SquadController::AddUnitToSquad(Unit& newUnit) {
    // A second entry would give one unit two slots and two sets of handlers.
    if (HasUnit(newUnit)) return;
    Member member{Engine::Handle<Unit>(newUnit)};
    member.cancelSubscription = newUnit.OnCancelingSelection.Add([this] { HandleSelectionCancelled(); });
    member.kickSubscription = newUnit.OnKickingFromSquad.Add([this](Unit& kicked) { RemoveUnitFromSquad(kicked); });
    squad.push_back(member);
    newUnit.SetFollowingTransform(&SlotFor(squad.size() - 1));
}

void SquadController::Detach(Member& member) {
    if (Unit* unit = member.unit.Get()) {
        unit->OnCancelingSelection.Remove(member.cancelSubscription);
        unit->OnKickingFromSquad.Remove(member.kickSubscription);
    }
}

void SquadController::RemoveUnitFromSquad(Unit& unit) {
    auto found = std::find_if(squad.begin(), squad.end(), [&](const Member& m) { return m.unit.Get() == &unit; });
    if (found == squad.end()) return;
    // Must precede the erase, which destroys the subscription ids.
    Detach(*found);
    squad.erase(found);
    currentSelectedUnit.Reset();
    // Later members move up: when B leaves A, B, C, C goes from slot 2 to slot 1.
    for (std::size_t i = 0; i < squad.size(); ++i) {
        if (Unit* member = squad[i].unit.Get()) member->SetFollowingTransform(&SlotFor(i));
    }
}

void SquadController::SelectUnit(Unit& unit) {
    if (currentSelectedUnit.Get() == &unit) return;
    // Cancelled before the new unit is stored, because a member's cancel event resets
    // currentSelectedUnit and would wipe the new choice.
    if (Unit* previous = currentSelectedUnit.Get()) previous->CancelSelection();
    currentSelectedUnit = Engine::Handle<Unit>(unit);
}

bool SquadController::HasUnit(const Unit& unit) const {
    return std::any_of(squad.begin(), squad.end(), [&](const Member& m) { return m.unit.Get() == &unit; });
}

std::vector<Unit*> SquadController::GetAllUnitsInSquad() const {
    std::vector<Unit*> members;
    for (const Member& member : squad) {
        if (Unit* unit = member.unit.Get()) members.push_back(unit);
    }
    return members;
}

void SquadController::UpdateRelativePosition(int direction) {
    if (direction == 0) return;
    // Half a turn about y mirrors the slots: one at local x -1 ends up on the +1 side.
    GetTransform().SetLocalEulerAngles({0.0f, direction > 0 ? 0.0f : 180.0f, 0.0f});
}
