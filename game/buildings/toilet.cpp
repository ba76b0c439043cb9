#include "game/buildings/toilet.h"

void Toilet::Setup(const ToiletSave& data) {
    Building::Setup(data.building);
    suspending = data.suspending;
}

SaveState Toilet::CaptureState() {
    ToiletSave save;
    save.building = CaptureBuildingState();
    save.suspending = suspending;
    return save;
}

bool Toilet::RestoringState(const SaveState& state) {
    const auto* data = std::get_if<ToiletSave>(&state);
    if (!data) return false;
    Setup(*data);
    return true;
}
