/*
 * Adds a harvest button to the building's panel. Each overridden view runs the building's version
 * first and hides the button last, so the button appears only through the harvester view or a
 * direct ShowHarvestButton call.
 */
#include "game/ui/mine_presentor.h"

void MinePresentor::HideAll() {
    BuildingPresentor::HideAll();
    HideHarvestButton();
}

void MinePresentor::ShowInfoWhileBuilding() {
    BuildingPresentor::ShowInfoWhileBuilding();
    HideHarvestButton();
}

void MinePresentor::ShowInfoWhileNobodySelected(BuildState state) {
    BuildingPresentor::ShowInfoWhileNobodySelected(state);
    HideHarvestButton();
}

void MinePresentor::ShowInfoWhileSelectedBuilder(BuildState state, bool canBuild) {
    BuildingPresentor::ShowInfoWhileSelectedBuilder(state, canBuild);
    HideHarvestButton();
}

// No building view runs first here, so the title, price, build button and building skips must be
// closed one by one.
void MinePresentor::ShowInfoWhileHarvesterSelected(bool canHarvest) {
    ShowOutline();
    if (canHarvest) {
        ShowHarvestButton();
    } else {
        HideHarvestButton();
    }
    HideTitle();
    HideBuildPrice();
    HideBuildButton();
    HideSkipButtonsForBuilding();
}

void MinePresentor::ShowHarvestButton() {
    if (Engine::Object* button = harvestButton.Get()) button->SetActive(true);
}

void MinePresentor::HideHarvestButton() {
    if (Engine::Object* button = harvestButton.Get()) button->SetActive(false);
}
