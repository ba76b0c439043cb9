#include "game/buildings/kitchen.h"

void Kitchen::Setup(const KitchenSave& data) {
    Building::Setup(data.building);
    cooking = data.cooking;
    teaching = data.teaching;
    nextMealIndex = data.nextMealIndex;
    hasWorker = data.hasWorker;
    canCookNewFood = data.canCookNewFood;
    foodIsReady = data.foodIsReady;
}

SaveState Kitchen::CaptureState() {
    KitchenSave save;
    save.building = CaptureBuildingState();
    save.cooking = cooking;
    save.teaching = teaching;
    save.nextMealIndex = nextMealIndex;
    save.hasWorker = hasWorker;
    save.canCookNewFood = canCookNewFood;
    save.foodIsReady = foodIsReady;
    return save;
}

bool Kitchen::RestoringState(const SaveState& state) {
    const auto* data = std::get_if<KitchenSave>(&state);
    if (!data) return false;
    Setup(*data);
    return true;
}
