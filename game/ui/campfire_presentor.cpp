#include "game/ui/campfire_presentor.h"

namespace {

void SetActive(const Engine::Handle<Engine::Object>& element, bool active) {
    if (Engine::Object* object = element.Get()) object->SetActive(active);
}

}  // namespace

void CampfirePresentor::Setup() {
    Engine::Figure* food = foodAnimator.Get();
    foodAnimationState = food ? &food->State() : nullptr;
    HideAll();
    HideFood();
}

void CampfirePresentor::HideAll() {
    HideTitle();
    HideOutline();
    HideSetFoodButton();
}

void CampfirePresentor::ShowFood() {
    Engine::Figure* food = foodAnimator.Get();
    if (!food) return;
    food->GetObject().SetActive(true);
    if (foodAnimationState) foodAnimationState->SetAnimation(0, "idle", true);
}

void CampfirePresentor::SetFoodBoiling() {
    if (foodAnimationState) foodAnimationState->SetAnimation(0, "boiling", true);
}

void CampfirePresentor::HideFood() {
    if (Engine::Figure* food = foodAnimator.Get()) food->GetObject().SetActive(false);
}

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
