/*
 * Keeps the soup on the fire as two flags and mirrors each change on the campfire's panel.
 * Delivery sets both flags, the end of the wait clears the counting one, and taking the soup
 * clears the other. A restore redraws the panel from the same two flags.
 */
#include "game/buildings/campfire.h"

#include "game/hero/player.h"
#include "game/ui/campfire_presentor.h"

void Campfire::Setup(const CampfireSave& data) {
    buildingState = data._state;
    isCountingForNewPlayer = data.isCounting;
    if (CampfirePresentor* panel = campfirePresentor.Get()) panel->Setup();
    hasFood = data.hasFood;
    if (CampfirePresentor* panel = campfirePresentor.Get(); panel && hasFood) {
        // Soup that no longer counts has called its newcomer already: it boils until eaten.
        if (isCountingForNewPlayer) {
            panel->ShowFood();
        } else {
            panel->SetFoodBoiling();
        }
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

void Campfire::DeliverFood() {
    Player* hero = player.Get();
    if (!playerIsClose || !hero || !hero->HasFood() || !CanPlaceFood()) return;
    hasFood = true;
    isCountingForNewPlayer = true;
    if (CampfirePresentor* panel = campfirePresentor.Get()) {
        panel->ShowFood();
        panel->HideSetFoodButton();
        panel->HideOutline();
    }
    // The soup is spent last, once every test has passed and the fire holds it, so a refused tap
    // costs the hero nothing.
    hero->SpendFoodResource();
}

void Campfire::SetFoodBoiling() {
    // hasFood stays true here, so CanPlaceFood refuses a second soup until HideFood.
    isCountingForNewPlayer = false;
    if (CampfirePresentor* panel = campfirePresentor.Get()) panel->SetFoodBoiling();
}

void Campfire::HideFood() {
    hasFood = false;
    if (CampfirePresentor* panel = campfirePresentor.Get()) panel->HideFood();
}

void Campfire::HandlePlayerFar() {
    playerIsClose = false;
    // Update returns early once the hero is away, so the flag must be cleared here or it would
    // keep its last value.
    canInteract = false;
    if (CampfirePresentor* panel = campfirePresentor.Get()) panel->HideAll();
}

void Campfire::Update() {
    CampfirePresentor* panel = campfirePresentor.Get();
    if (!playerIsClose || !panel) return;
    panel->ShowTitle();
    const Player* hero = player.Get();
    canInteract = hero && hero->HasFood() && CanPlaceFood();
    if (canInteract) {
        panel->ShowOutline();
        panel->ShowSetFoodButton();
    } else {
        panel->HideOutline();
        panel->HideSetFoodButton();
    }
}
