#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/signal/event.h"
#include "game/common/unit_role.h"
#include "game/persistence/saveable.h"
#include "game/persistence/unit_saves.h"

class UnitsQuantity;

// The next serial number of each trade. A unit taking a trade reads its number here, and being
// counted in advances it, so numbers only grow: one given up at the toilet is not handed out again.
class SerialNumbersHolder : public Engine::Component, public ISaveable, public IInitializable {
public:
    SerialNumbersSave numbers;

    // Listens to the scene's unit counter from creation on.
    void OnCreate() override;
    void OnDestroy() override;

    // The next number of a counted trade; 0 for settlers, cooks and Undefined.
    int GetNextSerialNumberFor(UnitRole role) const;

    // A new game: every number 1 but the knights', whose first is already taken by the first knight.
    void Initialize() override { numbers = SerialNumbersSave{}; }
    std::string FullTypeName() const override { return "SerialNumbersHolder"; }
    SaveState CaptureState() override { return numbers; }
    bool RestoringState(const SaveState& state) override {
        const auto* saved = std::get_if<SerialNumbersSave>(&state);
        if (!saved) return false;
        numbers = *saved;
        return true;
    }

private:
    void Advance(UnitRole role);

    Engine::Handle<UnitsQuantity> quantity;
    Engine::SubscriptionId subscription = 0;
};
