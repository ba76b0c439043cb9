#include "game/buildings/campfire.h"

#include "game/hero/player.h"
#include "game/ui/campfire_presentor.h"

void Campfire::Setup(const CampfireSave& data) {
    buildingState = data._state;
    isCountingForNewPlayer = data.isCounting;
    if (CampfirePresentor* panel = campfirePresentor.Get()) panel->Setup();
    hasFood = data.hasFood;
    if (hasFood) {
        if (CampfirePresentor* panel = campfirePresentor.Get()) panel->ShowFood();
    }
}

SaveState Campfire::CaptureState() {
    CampfireSave save;
    save._state = buildingState;
    save.hasFood = hasFood;
    save.isCounting = isCountingForNewPlayer;
    return save;
}

bool Campfire::RestoringState(const SaveState& state) {
    const auto* data = std::get_if<CampfireSave>(&state);
    if (!data) return false;
    Setup(*data);
    return true;
}

void Campfire::StartFoodBoiling() {
    isCountingForNewPlayer = false;
    if (CampfirePresentor* panel = campfirePresentor.Get()) panel->SetFoodBoiling();
}

void Campfire::HideFood() {
    hasFood = false;
    if (CampfirePresentor* panel = campfirePresentor.Get()) panel->HideFood();
}

void Campfire::HandlePlayerFar() {
    playerIsClose = false;
    canInteract = false;
    if (CampfirePresentor* panel = campfirePresentor.Get()) panel->HideAll();
}

void Campfire::Update() {
    CampfirePresentor* panel = campfirePresentor.Get();
    if (!playerIsClose || !panel) return;
    panel->ShowTitle();
    const Player* hero = player.Get();
    canInteract = hero && hero->HasFood();
    if (canInteract) {
        panel->ShowOutline();
        panel->ShowSetFoodButton();
    } else {
        panel->HideOutline();
        panel->HideSetFoodButton();
    }
}
