#include "game/buildings/training_place.h"

void TrainingPlace::Setup(const TrainingFieldSave& data) {
    Building::Setup(data.building);
    upgrading = data.upgrading;
    skipPriceForUpgrading = data.skipPriceForUpgrading;
}

SaveState TrainingPlace::CaptureState() {
    TrainingFieldSave save;
    save.building = CaptureBuildingState();
    save.upgrading = upgrading;
    save.skipPriceForUpgrading = skipPriceForUpgrading;
    return save;
}

bool TrainingPlace::RestoringState(const SaveState& state) {
    const auto* data = std::get_if<TrainingFieldSave>(&state);
    if (!data) return false;
    Setup(*data);
    return true;
}
