#pragma once

#include "game/buildings/building.h"

// The training ground, where warriors are trained to higher levels. Built once. Until training is
// built, the session its record holds goes back into the file as it came.
class TrainingPlace : public Building {
public:
    BuildingActionSave upgrading;
    int skipPriceForUpgrading = 0;
    // Whether the skip buttons are offered while training; the tutorial holds them back for its
    // guided training.
    bool CanSkipTraining = true;

    // Raised when a training starts and when it is done; the tutorial listens.
    Engine::Event<> OnStartTraining;
    Engine::Event<> OnFinishTraining;

    using Building::Setup;
    void Setup(const TrainingFieldSave& data);
    std::string FullTypeName() const override { return "TrainingPlace"; }
    void Initialize() override { Setup(TrainingFieldSave{}); }
    SaveState CaptureState() override;
    bool RestoringState(const SaveState& state) override;
};
