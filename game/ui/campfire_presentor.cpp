/*
 * Shows and hides the campfire's panel parts and the soup on the fire. The three soup methods all
 * go through PlayFood, which records the look and derives both pictures from it, so the two cannot
 * disagree.
 */
#include "game/ui/campfire_presentor.h"

namespace {

void SetActive(const Engine::Handle<Engine::Object>& element, bool active) {
    if (Engine::Object* object = element.Get()) object->SetActive(active);
}

}  // namespace

void CampfirePresentor::Setup() {
    HideAll();
    HideFood();
}

// Leaves the soup alone, so the panel can close while the pot stays on the fire; Setup clears the
// soup separately.
void CampfirePresentor::HideAll() {
    HideTitle();
    HideOutline();
    HideSetFoodButton();
}

// "idle" shows the pot only, "boiling" the pot and the steam, and no name hides both. The name is
// stored even when a picture is absent, so FoodAnimation still reports it.
void CampfirePresentor::PlayFood(const std::string& name) {
    foodAnimation = name;
    SetActive(foodVisual, !name.empty());
    SetActive(boilingVisual, name == boilingAnimation);
}

void CampfirePresentor::ShowFood() { PlayFood(idleAnimation); }

void CampfirePresentor::SetFoodBoiling() { PlayFood(boilingAnimation); }

void CampfirePresentor::HideFood() { PlayFood({}); }

void CampfirePresentor::ShowTitle() { SetActive(title, true); }
void CampfirePresentor::HideTitle() { SetActive(title, false); }

void CampfirePresentor::ShowOutline() {
    for (const auto& renderer : _renderers) {
        if (Engine::SpriteRenderer* sprite = renderer.Get()) sprite->SetMaterial(outlineMaterial);
    }
}

void CampfirePresentor::HideOutline() {
    for (const auto& renderer : _renderers) {
        if (Engine::SpriteRenderer* sprite = renderer.Get()) sprite->SetMaterial(defaultMaterial);
    }
}

void CampfirePresentor::ShowSetFoodButton() { SetActive(setFoodButton, true); }
void CampfirePresentor::HideSetFoodButton() { SetActive(setFoodButton, false); }
