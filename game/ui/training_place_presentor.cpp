/*
 * Adds a train button, training skip buttons and their price to a building's panel. The overridden
 * views run the base version first and then hide the training controls. The views for warriors set
 * the elements one by one, because they mix the building's controls with the training's.
 */
#include "game/ui/training_place_presentor.h"

#include <string>

namespace {

void SetActive(const Engine::Handle<Engine::Object>& element, bool active) {
    if (Engine::Object* object = element.Get()) object->SetActive(active);
}

}  // namespace

void TrainingPlacePresentor::HideTrainingControls() {
    HideTeachButton();
    HideSkipButtonsForTraining();
}

// Hiding comes after the base setup, so the panel starts without training controls whatever the
// data holds.
void TrainingPlacePresentor::Setup(const BuildingSave& data) {
    BuildingPresentor::Setup(data);
    HideTrainingControls();
}

void TrainingPlacePresentor::HideAll() {
    BuildingPresentor::HideAll();
    HideTrainingControls();
}

void TrainingPlacePresentor::ShowInfoWhileBuilding() {
    BuildingPresentor::ShowInfoWhileBuilding();
    HideTrainingControls();
}

void TrainingPlacePresentor::ShowInfoWhileNobodySelected(BuildState state) {
    BuildingPresentor::ShowInfoWhileNobodySelected(state);
    HideTrainingControls();
}

void TrainingPlacePresentor::ShowInfoWhileSelectedBuilder(BuildState state, bool canBuild) {
    BuildingPresentor::ShowInfoWhileSelectedBuilder(state, canBuild);
    HideTrainingControls();
}

void TrainingPlacePresentor::ShowInfoWhileUpgrading() {
    ShowTitle();
    HideBuildButton();
    HideBuildPrice();
    HideOutline();
    // Only the train button is hidden, not both training controls: the skip buttons belong to a
    // running training and keep their current state.
    HideTeachButton();
    HideSkipButtonsForBuilding();
}

void TrainingPlacePresentor::ShowInfoWhileSelectedWarrior() {
    ShowTitle();
    ShowOutline();
    // The building's price element is reused for the training; only the skip price has a text of
    // its own here.
    ShowBuildPrice(true);
    ShowTeachButton();
    HideBuildButton();
    HideSkipButtonsForBuilding();
    HideSkipButtonsForTraining();
}

// Undoes what the view for a trainable warrior shows, since the selection may pass straight from
// one to the other.
void TrainingPlacePresentor::ShowInfoWhileWarriorAtLastLevel() {
    ShowTitle();
    HideOutline();
    HideBuildPrice();
    HideBuildButton();
    HideSkipButtonsForBuilding();
    HideTrainingControls();
}

void TrainingPlacePresentor::ShowTeachButton() { SetActive(trainButton, true); }
void TrainingPlacePresentor::HideTeachButton() { SetActive(trainButton, false); }
void TrainingPlacePresentor::ShowSkipButtonsForTraining() { SetActive(skipButtonsForTraining, true); }
void TrainingPlacePresentor::HideSkipButtonsForTraining() { SetActive(skipButtonsForTraining, false); }

// Writes the number only; showing the skip buttons is a separate call.
void TrainingPlacePresentor::SetSkipCostForTraining(int cost) {
    if (Engine::Text* text = skipTrainingPriceNumber.Get()) text->text = std::to_string(cost);
}
