#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/signal/event.h"
#include "game/common/unit_role.h"
#include "game/persistence/unit_saves.h"

class UnitsQuantity;

// The next serial number of each trade. A unit taking a trade reads its number here, and being
// counted in advances it, so numbers only grow: one given up at the toilet is not handed out again.
class SerialNumbersHolder : public Engine::Component {
public:
    SerialNumbersSave numbers;

    // Listens to the scene's unit counter from creation on.
    void OnCreate() override;
    void OnDestroy() override;

    // The next number of a counted trade; 0 for settlers, cooks and Undefined.
    int GetNextSerialNumberFor(UnitRole role) const;

private:
    void Advance(UnitRole role);

    Engine::Handle<UnitsQuantity> quantity;
    Engine::SubscriptionId subscription = 0;
};
