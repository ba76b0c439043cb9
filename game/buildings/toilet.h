#pragma once

#include "game/buildings/building.h"

// The toilet, which turns a worker back into a settler. Until that is built, the visit its record
// holds goes back into the file as it came.
class Toilet : public Building {
public:
    BuildingActionSave suspending;

    using Building::Setup;
    void Setup(const ToiletSave& data);
    std::string FullTypeName() const override { return "Toilet"; }
    void Initialize() override { Setup(ToiletSave{}); }
    SaveState CaptureState() override;
    bool RestoringState(const SaveState& state) override;
};
