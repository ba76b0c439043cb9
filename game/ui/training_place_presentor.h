#pragma once

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/ui/building_presentor.h"

// The training ground's panel: the building's, plus the train button offered to a selected warrior
// and the skip buttons of a running training with their gem price. Every building view also closes
// the ground's own controls, so a view never leaves a train button over a building site.
class TrainingPlacePresentor : public BuildingPresentor {
public:
    // Scene values; each may be left empty and is then skipped.
    Engine::Handle<Engine::Object> trainButton;
    Engine::Handle<Engine::Object> skipButtonsForTraining;
    Engine::Handle<Engine::Text> skipTrainingPriceNumber;

    void Setup(const BuildingSave& data) override;
    void HideAll() override;
    void ShowInfoWhileBuilding() override;
    void ShowInfoWhileNobodySelected(BuildState state) override;
    void ShowInfoWhileSelectedBuilder(BuildState state, bool canBuild) override;

    // A warrior trains: the name plate only (the training's frames show the bar and skips).
    void ShowInfoWhileUpgrading();
    // A warrior that may train: outlined, the next level's price and the train button.
    void ShowInfoWhileSelectedWarrior();
    // A warrior at its last level: the name plate only, nothing to pay for.
    void ShowInfoWhileWarriorAtLastLevel();

    // They act on the train button.
    void ShowTeachButton();
    void HideTeachButton();
    void ShowSkipButtonsForTraining();
    void HideSkipButtonsForTraining();
    void SetSkipCostForTraining(int cost);

private:
    void HideTrainingControls();
};
