#pragma once

#include "game/buildings/building.h"

// The kitchen, where meals for new settlers are ordered and cooked. A hired cook marks it as
// having its worker. Until its cooking is built, what its record holds beyond the building goes
// back into the file as it came.
class Kitchen : public Building {
public:
    bool hasWorker = false;
    BuildingActionSave cooking;
    BuildingActionSave teaching;
    int nextMealIndex = 1;
    bool canCookNewFood = true;
    bool foodIsReady = false;

    // Raised when a meal is cooked; the tutorial listens.
    Engine::Event<> OnFinishCooking;

    // A new settler has reached the campfire: the kitchen may cook for the next one.
    void EnableCooking() { canCookNewFood = true; }

    using Building::Setup;
    void Setup(const KitchenSave& data);
    std::string FullTypeName() const override { return "Kitchen"; }
    void Initialize() override { Setup(KitchenSave{}); }
    SaveState CaptureState() override;
    bool RestoringState(const SaveState& state) override;
};
