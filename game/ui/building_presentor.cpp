/*
 * Switches the parts of a building's panel on and off and writes their texts. The view methods are
 * built from the small show and hide methods, and each view touches only its own set of parts:
 * whatever it leaves out, such as the level badge or the progress bar, keeps its previous state.
 * Setup brings the panel to its closed starting look, and HandleFinishingBuild swaps the building
 * site for the built sprite.
 */
#include "game/ui/building_presentor.h"

#include <string>

#include "game/startup/localized_text.h"
#include "game/ui/building_cost_presentor.h"
#include "game/ui/progress_bar.h"
#include "game/ui/remaining_time_text.h"

namespace {

void SetActive(const Engine::Handle<Engine::Object>& element, bool active) {
    if (Engine::Object* object = element.Get()) object->SetActive(active);
}

}  // namespace

void BuildingPresentor::Setup(const BuildingSave& data) {
    SetActive(visual, data.level > 0);
    if (Engine::SpriteRenderer* site = placeholder.Get()) {
        // At level 0 the site shows unless the state is NotAvailable, when neither picture is
        // seen; from level 1 only the built sprite is.
        site->GetObject().SetActive(data._state != BuildState::NotAvailable && data.level == 0);
    }
    // A virtual call, so a derived panel closes its own controls here as well. The progress bar is
    // not part of HideAll and needs the separate call.
    HideAll();
    HideProgressBar();
}

void BuildingPresentor::HideAll() {
    HideTitle();
    HideOutline();
    HideBuildPrice();
    HideBuildButton();
    HideSkipButtonsForBuilding();
}

// Leaves the skip buttons as they are, unlike the two views below; the caller shows or hides them
// while the work runs.
void BuildingPresentor::ShowInfoWhileBuilding() {
    ShowTitle();
    HideOutline();
    HideBuildPrice();
    HideBuildButton();
}

void BuildingPresentor::ShowPriceForState(BuildState state) {
    if (state == BuildState::MaxLevel) {
        HideBuildPrice();
    } else {
        // Finished is the one state that adds the next-level subtitle; a building not yet built
        // gets the plain price.
        ShowBuildPrice(state == BuildState::Finished);
    }
}

void BuildingPresentor::ShowInfoWhileNobodySelected(BuildState state) {
    ShowTitle();
    HideOutline();
    ShowPriceForState(state);
    HideBuildButton();
    HideSkipButtonsForBuilding();
}

// canBuild governs the outline and the button but not the price, so the cost stays readable when
// building is refused.
void BuildingPresentor::ShowInfoWhileSelectedBuilder(BuildState state, bool canBuild) {
    ShowTitle();
    if (canBuild) {
        ShowOutline();
    } else {
        HideOutline();
    }
    ShowPriceForState(state);
    if (canBuild) {
        ShowBuildButton(state);
    } else {
        HideBuildButton();
    }
    HideSkipButtonsForBuilding();
}

void BuildingPresentor::ShowTitle() { SetActive(title, true); }
void BuildingPresentor::HideTitle() { SetActive(title, false); }

void BuildingPresentor::ShowOutline() {
    for (const auto& renderer : _renderers) {
        if (Engine::SpriteRenderer* sprite = renderer.Get()) sprite->SetMaterial(outlineMaterial);
    }
    // The site is handled apart from _renderers, so the outline is set on it whether or not it is
    // the picture now showing.
    if (Engine::SpriteRenderer* site = placeholder.Get()) site->SetMaterial(outlineMaterial);
}

void BuildingPresentor::HideOutline() {
    for (const auto& renderer : _renderers) {
        if (Engine::SpriteRenderer* sprite = renderer.Get()) sprite->SetMaterial(defaultMaterial);
    }
    if (Engine::SpriteRenderer* site = placeholder.Get()) site->SetMaterial(defaultMaterial);
}

void BuildingPresentor::ShowBuildPrice(bool withTitle_nextLevel) {
    SetActive(buildPrice, true);
    SetActive(title_nextLevel, withTitle_nextLevel);
}

// Leaves the next-level subtitle untouched, for callers that have already set it; the overload
// with a flag would overwrite it.
void BuildingPresentor::ShowBuildPrice() { SetActive(buildPrice, true); }
void BuildingPresentor::HideBuildPrice() { SetActive(buildPrice, false); }

void BuildingPresentor::ShowBuildButton(BuildState state) {
    if (LocalizedText* caption = buildButtonTitle.Get()) {
        // The caption is set before the button appears, so it never shows up with the text of an
        // earlier state.
        if (state == BuildState::Finished) caption->Localize(keyUpgrade);
        if (state == BuildState::NotBuilt) caption->Localize(keyBuild);
    }
    SetActive(buildButton, true);
}

void BuildingPresentor::HideBuildButton() { SetActive(buildButton, false); }
void BuildingPresentor::ShowSkipButtonsForBuilding() { SetActive(skipButtonsForBuilding, true); }
void BuildingPresentor::HideSkipButtonsForBuilding() { SetActive(skipButtonsForBuilding, false); }

void BuildingPresentor::SetSkipCostForBuilding(int cost) {
    if (Engine::Text* text = skipBuildingPriceNumber.Get()) text->text = std::to_string(cost);
}

void BuildingPresentor::ShowLevel() { SetActive(level, true); }
void BuildingPresentor::HideLevel() { SetActive(level, false); }

void BuildingPresentor::SetLevelNumber(int value) {
    if (Engine::Text* text = levelNumber.Get()) text->text = std::to_string(value);
}

void BuildingPresentor::SetVisual(const std::string& newVisual) {
    if (Engine::Object* object = visual.Get()) {
        // The picture is changed on the sprite renderer of the visual object itself; without that
        // component the call does nothing.
        if (auto* sprite = object->GetComponent<Engine::SpriteRenderer>()) sprite->SetPicture(newVisual);
    }
}

void BuildingPresentor::SetCosts(ResourcesAmount costs, int targetCatleLevel, int targetBuilderLevel) {
    if (BuildingCostPresentor* rows = costPresentor.Get()) rows->SetCosts(costs, targetCatleLevel, targetBuilderLevel);
}

void BuildingPresentor::SetCosts(ResourcesAmount costs, int targetBuilderLevel) {
    if (BuildingCostPresentor* rows = costPresentor.Get()) rows->SetCosts(costs, targetBuilderLevel);
}

void BuildingPresentor::SetCosts(ResourcesAmount costs) {
    if (BuildingCostPresentor* rows = costPresentor.Get()) rows->SetCosts(costs);
    // Callers that want the subtitle with a resource-only price must switch it on after this call.
    SetActive(title_nextLevel, false);
}

void BuildingPresentor::ShowProgressBar() {
    if (ProgressBar* bar = progressBar.Get()) bar->ShowBar();
    if (Engine::Text* text = timerText.Get()) text->GetObject().SetActive(true);
}

void BuildingPresentor::HideProgressBar() {
    if (ProgressBar* bar = progressBar.Get()) bar->HideBar();
    if (Engine::Text* text = timerText.Get()) text->GetObject().SetActive(false);
}

// With a duration of 10 and a timer of 4 the bar is filled to 0.4 and the text is made from the
// remaining 6.
void BuildingPresentor::UpdateProgressBar(float duration, float timerValue) {
    ProgressBar* bar = progressBar.Get();
    // Without a bar the timer text is not updated either.
    if (!bar) return;
    // A build of no length is done; a timer past its duration never overfills the bar.
    const float fill = duration > 0.0f ? timerValue / duration : 1.0f;
    // The first test catches NaN, the only value unequal to itself. Both range comparisons are
    // false for it, so it would otherwise reach the bar unchanged. A timer of 12 over 10 gives 1.2
    // and is cut to 1.
    bar->UpdateProgressBar(fill != fill ? 0.0f : (fill < 0.0f ? 0.0f : (fill > 1.0f ? 1.0f : fill)));
    if (Engine::Text* text = timerText.Get()) text->text = RemainingTimeText(duration - timerValue);
}

// Shows the built sprite without looking at the level, and leaves the title, price and outline to
// the next view.
void BuildingPresentor::HandleFinishingBuild() {
    SetActive(visual, true);
    if (Engine::SpriteRenderer* site = placeholder.Get()) site->GetObject().SetActive(false);
    HideSkipButtonsForBuilding();
    HideProgressBar();
}
