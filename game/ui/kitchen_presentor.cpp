/*
 * Switches the kitchen panel's scene objects on and off for each situation. The overridden
 * building views run the building's version first and close the kitchen's controls afterwards, so
 * the closing has the last word. The learning, cooking and hiring views skip the building's
 * version and set the elements one by one, while ShowInfoAboutFood starts from the building's view
 * and then picks one of three button sets. The food sprite's visibility is separate from these
 * views: they change its outline only.
 */
#include "game/ui/kitchen_presentor.h"

#include <string>

namespace {

void SetActive(const Engine::Handle<Engine::Object>& element, bool active) {
    if (Engine::Object* object = element.Get()) object->SetActive(active);
}

}  // namespace

// Only the outline is taken off the food here. The sprite keeps its visibility, so a meal on show
// stays in the kitchen when the panel closes.
void KitchenPresentor::HideKitchenControls() {
    HideCookButton();
    HideSkipButtonsForCooking();
    HideFoodOutline();
    HideGetFoodButton();
    HideHireButton();
}

void KitchenPresentor::Setup(const BuildingSave& data) {
    BuildingPresentor::Setup(data);
    HideCookButton();
    HideSkipButtonsForCooking();
}

void KitchenPresentor::HideAll() {
    BuildingPresentor::HideAll();
    HideKitchenControls();
}

void KitchenPresentor::ShowInfoWhileBuilding() {
    BuildingPresentor::ShowInfoWhileBuilding();
    HideKitchenControls();
}

void KitchenPresentor::ShowInfoWhileNobodySelected(BuildState state) {
    BuildingPresentor::ShowInfoWhileNobodySelected(state);
    HideKitchenControls();
}

void KitchenPresentor::ShowInfoWhileSelectedBuilder(BuildState state, bool canBuild) {
    BuildingPresentor::ShowInfoWhileSelectedBuilder(state, canBuild);
    HideKitchenControls();
}

void KitchenPresentor::ShowInfoWhileLearning() {
    ShowTitle();
    HideOutline();
    HideBuildPrice();
    HideBuildButton();
    HideHireButton();
    HideSkipButtonsForBuilding();
    HideCookButton();
    HideSkipButtonsForCooking();
    HideFoodOutline();
}

// The cooking skips are the one kitchen control left untouched, so calling this during a cooking
// does not close them.
void KitchenPresentor::ShowInfoWhileCooking() {
    ShowTitle();
    HideOutline();
    HideBuildPrice();
    HideCookButton();
    HideHireButton();
    HideBuildButton();
    HideFoodOutline();
    HideGetFoodButton();
    HideSkipButtonsForBuilding();
}

void KitchenPresentor::ShowInfoAboutFood(bool canCookNewFood, bool foodIsReady) {
    // The qualified call runs the building's view without this class's override. It comes first so
    // that the branches below decide the final state of the price and the buttons.
    BuildingPresentor::ShowInfoWhileNobodySelected(BuildState::MaxLevel);
    // A ready meal wins over a new order: with both flags true the get-food button shows and the
    // cook button is hidden.
    if (foodIsReady) {
        ShowFoodOutline();
        ShowGetFoodButton();
        HideCookButton();
        HideSkipButtonsForCooking();
    } else if (canCookNewFood) {
        // The building's price display is used again beside the cook button.
        ShowBuildPrice();
        ShowCookButton();
        HideFoodOutline();
        HideGetFoodButton();
        HideSkipButtonsForCooking();
    } else {
        HideCookButton();
        HideSkipButtonsForCooking();
        HideGetFoodButton();
        HideFoodOutline();
    }
    // This view is for a kitchen that has its cook, so hiring is closed in all three cases.
    HideHireButton();
}

void KitchenPresentor::ShowInfoWhileUnemoployedSelected() {
    ShowTitle();
    ShowOutline();
    ShowHireButton();
    HideBuildPrice();
    HideCookButton();
    HideBuildButton();
    HideGetFoodButton();
    HideSkipButtonsForBuilding();
    HideSkipButtonsForCooking();
    HideFoodOutline();
}

void KitchenPresentor::ShowFood() {
    if (Engine::SpriteRenderer* food = foodVisual.Get()) food->GetObject().SetActive(true);
}

void KitchenPresentor::HideFood() {
    if (Engine::SpriteRenderer* food = foodVisual.Get()) food->GetObject().SetActive(false);
}

// The outline is a change of material, so it does not reveal a hidden sprite; ShowFood must do
// that.
void KitchenPresentor::ShowFoodOutline() {
    if (Engine::SpriteRenderer* food = foodVisual.Get()) food->SetMaterial(outlineFood);
}

void KitchenPresentor::HideFoodOutline() {
    if (Engine::SpriteRenderer* food = foodVisual.Get()) food->SetMaterial(defaultFood);
}

void KitchenPresentor::ShowHireButton() { SetActive(hireButton, true); }
void KitchenPresentor::HideHireButton() { SetActive(hireButton, false); }
void KitchenPresentor::ShowCookButton() { SetActive(cookButton, true); }
void KitchenPresentor::HideCookButton() { SetActive(cookButton, false); }
void KitchenPresentor::ShowGetFoodButton() { SetActive(getFoodButton, true); }
void KitchenPresentor::HideGetFoodButton() { SetActive(getFoodButton, false); }
void KitchenPresentor::ShowSkipButtonsForCooking() { SetActive(skipButtonsForCooking, true); }
void KitchenPresentor::HideSkipButtonsForCooking() { SetActive(skipButtonsForCooking, false); }

// Writes the number without showing the buttons, so the price can be set before they appear.
void KitchenPresentor::SetSkipCostForCooking(int cost) {
    if (Engine::Text* text = skipCookingPriceNumber.Get()) text->text = std::to_string(cost);
}
