/*
 * Switches groups of the interface on and off, drives a frame through animator triggers, and saves
 * and restores which groups are shown. The objects' own active flags are the state: capturing
 * reads them and restoring writes them back through Setup. The frame is not part of the save.
 */
#include "game/ui/ui_controller.h"


void UIController::SetShown(const Engine::Handle<Engine::Object>& group, bool shown) {
    if (Engine::Object* object = group.Get()) object->SetActive(shown);
}

bool UIController::IsShown(const Engine::Handle<Engine::Object>& group) {
    const Engine::Object* object = group.Get();
    // A missing object counts as hidden and is therefore saved as false.
    return object && object->ActiveSelf();
}

void UIController::ShowCinematicFrame() {
    Engine::UiAnimator* animator = frame.Get();
    if (!animator) return;
    // The opposite trigger is cleared first, so that an earlier request still waiting does not
    // compete with this one.
    animator->ResetTrigger(frameHideTrigger);
    animator->SetTrigger(frameShowTrigger);
}

void UIController::HideCinematicFrame() {
    Engine::UiAnimator* animator = frame.Get();
    if (!animator) return;
    animator->ResetTrigger(frameShowTrigger);
    animator->SetTrigger(frameHideTrigger);
}

// Each pair of group and field must match the one in CaptureState, or a group would come back in
// another's state.
void UIController::Setup(const UIControllerSave& data) {
    SetShown(movementTutorial, data.movementTutorialIsShowing);
    SetShown(quantityPanel, data.isQuantityAvailable);
    SetShown(walletPresentors, data.isResourcePresentorsAvailable);
    SetShown(tutorialTask, data.tutorialTaskIsShowing);
    SetShown(settlersLimitation, data.settlersLimitationIsShowing);
    SetShown(warriorsLimitation, data.warriorsLimitationIsShowing);
}

SaveState UIController::CaptureState() {
    UIControllerSave data;
    data.movementTutorialIsShowing = IsShown(movementTutorial);
    data.isQuantityAvailable = IsShown(quantityPanel);
    data.isResourcePresentorsAvailable = IsShown(walletPresentors);
    data.tutorialTaskIsShowing = IsShown(tutorialTask);
    data.settlersLimitationIsShowing = IsShown(settlersLimitation);
    data.warriorsLimitationIsShowing = IsShown(warriorsLimitation);
    return data;
}

bool UIController::RestoringState(const SaveState& state) {
    const auto* data = std::get_if<UIControllerSave>(&state);
    // A state of another type is refused before any group is touched.
    if (!data) return false;
    Setup(*data);
    return true;
}
