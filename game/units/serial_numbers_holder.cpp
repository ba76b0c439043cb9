/*
 * Keeps one counter per trade and advances it whenever the unit counter reports an added unit.
 * Reading a number does not change it. Reading and advancing both go through NumberOf, so they
 * agree on which roles are numbered.
 */
#include "game/units/serial_numbers_holder.h"

#include "engine/scene/scene.h"
#include "game/units/units_quantity.h"

void SerialNumbersHolder::OnCreate() {
    quantity = Engine::Handle<UnitsQuantity>(GetScene().FindObjectOfType<UnitsQuantity>(true));
    if (UnitsQuantity* counter = quantity.Get()) {
        // The lambda captures this, so OnDestroy must remove the subscription before the holder
        // goes away.
        subscription = counter->OnUnitAdded.Add([this](UnitRole role) { Advance(role); });
    }
}

void SerialNumbersHolder::OnDestroy() {
    if (UnitsQuantity* counter = quantity.Get()) counter->OnUnitAdded.Remove(subscription);
}

namespace {

// The counter of a role inside `numbers`, const or not; nullptr for roles without numbers.
template <class Numbers>
auto NumberOf(Numbers& numbers, UnitRole role) -> decltype(&numbers.builderNumber) {
    // For const numbers the result points to const, so the getter cannot alter a counter while
    // Advance can.
    switch (role) {
        case UnitRole::Builder: return &numbers.builderNumber;
        case UnitRole::Miner: return &numbers.minerNumber;
        case UnitRole::RockCrasher: return &numbers.masonNumber;
        case UnitRole::WoodCutter: return &numbers.woodCutterNumber;
        case UnitRole::Knight: return &numbers.knightNumber;
        case UnitRole::Archer: return &numbers.archerNumber;
        case UnitRole::Wizard: return &numbers.wizardNumber;
        default: return nullptr;
    }
}

}  // namespace

int SerialNumbersHolder::GetNextSerialNumberFor(UnitRole role) const {
    const std::int32_t* number = NumberOf(numbers, role);
    // A builder counter at 1 gives 1 on every read until a builder is added, then 2.
    return number ? *number : 0;
}

void SerialNumbersHolder::Advance(UnitRole role) {
    if (std::int32_t* number = NumberOf(numbers, role)) ++*number;
}
