#pragma once

#include "game/buildings/building.h"

// The training ground, where warriors are trained to higher levels. Built once. Until training is
// built, the session its record holds goes back into the file as it came.
class TrainingPlace : public Building {
public:
    BuildingActionSave upgrading;
    int skipPriceForUpgrading = 0;

    using Building::Setup;
    void Setup(const TrainingFieldSave& data);
    std::string FullTypeName() const override { return "TrainingPlace"; }
    void Initialize() override { Setup(TrainingFieldSave{}); }
    SaveState CaptureState() override;
    bool RestoringState(const SaveState& state) override;
};
