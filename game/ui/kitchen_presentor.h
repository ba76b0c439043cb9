#pragma once

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/ui/building_presentor.h"

// The kitchen's panel: the building's, plus the hire button offered to a selected settler while
// there is no cook, the cook button that orders a meal, the get-food button once it is ready, the
// skip buttons of a running cooking with their gem price, and the pot standing in the kitchen.
// Every building view also closes the kitchen's own controls, so no view leaves one over a site.
class KitchenPresentor : public BuildingPresentor {
public:
    // Scene values; each may be left empty and is then skipped.
    Engine::Handle<Engine::Object> hireButton;
    Engine::Handle<Engine::Object> getFoodButton;
    Engine::Handle<Engine::Object> cookButton;
    Engine::Handle<Engine::Object> skipButtonsForCooking;
    Engine::Handle<Engine::Text> skipCookingPriceNumber;
    Engine::Handle<Engine::SpriteRenderer> foodVisual;
    Engine::Material outlineFood = Engine::Material::Outlined;
    Engine::Material defaultFood = Engine::Material::Plain;

    void Setup(const BuildingSave& data) override;
    void HideAll() override;
    void ShowInfoWhileBuilding() override;
    void ShowInfoWhileNobodySelected(BuildState state) override;
    void ShowInfoWhileSelectedBuilder(BuildState state, bool canBuild) override;

    // A settler walks in to become the cook: the name plate only.
    void ShowInfoWhileLearning();
    // A meal cooks: the name plate only (the cooking itself shows the bar and the skips).
    void ShowInfoWhileCooking();
    // With the cook and nobody selected: the get-food button while a meal waits, else the price and
    // the cook button while a meal may be ordered, else the name plate alone.
    void ShowInfoAboutFood(bool canCookNewFood, bool foodIsReady);
    // A settler is selected and the kitchen has no cook: the hire button, outlined.
    void ShowInfoWhileUnemoployedSelected();

    void ShowFood();
    void HideFood();
    void ShowFoodOutline();
    void HideFoodOutline();
    void ShowHireButton();
    void HideHireButton();
    void ShowCookButton();
    void HideCookButton();
    void ShowGetFoodButton();
    void HideGetFoodButton();
    void ShowSkipButtonsForCooking();
    void HideSkipButtonsForCooking();
    void SetSkipCostForCooking(int cost);

private:
    void HideKitchenControls();
};
