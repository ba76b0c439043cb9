/*
 * Adds a suspend button to the views of a building's panel. The overridden views run the base
 * version first and then hide the button, while the two views defined only here set it themselves.
 * Each view therefore settles the button's state, whichever view came before.
 */
#include "game/ui/toilet_presentor.h"

void ToiletPresentor::HideAll() {
    BuildingPresentor::HideAll();
    HideSuspendButton();
}

void ToiletPresentor::ShowInfoWhileBuilding() {
    BuildingPresentor::ShowInfoWhileBuilding();
    HideSuspendButton();
}

void ToiletPresentor::ShowInfoWhileNobodySelected(BuildState state) {
    BuildingPresentor::ShowInfoWhileNobodySelected(state);
    HideSuspendButton();
}

void ToiletPresentor::ShowInfoWhileSelectedBuilder(BuildState state, bool canBuild) {
    BuildingPresentor::ShowInfoWhileSelectedBuilder(state, canBuild);
    HideSuspendButton();
}

// Does not build on a base view, so each control must be switched here by name.
void ToiletPresentor::ShowInfoWhileSuspending() {
    ShowTitle();
    HideOutline();
    HideBuildPrice();
    HideBuildButton();
    HideSuspendButton();
    HideSkipButtonsForBuilding();
}

void ToiletPresentor::ShowInfoWhileCandidateSelected() {
    ShowTitle();
    ShowSuspendButton();
    ShowOutline();
    HideBuildPrice();
    HideBuildButton();
    HideSkipButtonsForBuilding();
}

void ToiletPresentor::ShowSuspendButton() {
    if (Engine::Object* button = suspendButton.Get()) button->SetActive(true);
}

void ToiletPresentor::HideSuspendButton() {
    if (Engine::Object* button = suspendButton.Get()) button->SetActive(false);
}
