#include "game/buildings/college_for_warriors.h"

Engine::Vector3 CollegeForWarriors::GetStandingPointForBuilder() const {
    Engine::Vector3 point = GetEntrancePoint();
    point.x += builderOffset;
    return point;
}

void CollegeForWarriors::Setup(const SchoolSave& data) {
    Building::Setup(data.building);
    isTeaching = data.teaching.isPerforming;
    teachingDuration = data.teaching.durationValue;
    teachingTimer = data.teaching.timerValue;
    cachedSkipPriceForTeaching = data.skipPrice;
}

SaveState CollegeForWarriors::CaptureState() {
    SchoolSave save;
    save.building = CaptureBuildingState();
    save.teaching = BuildingActionSave(isTeaching, teachingDuration, teachingTimer);
    save.skipPrice = cachedSkipPriceForTeaching;
    return save;
}

bool CollegeForWarriors::RestoringState(const SaveState& state) {
    const auto* data = std::get_if<SchoolSave>(&state);
    if (!data) return false;
    Setup(*data);
    return true;
}
