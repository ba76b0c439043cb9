/*
 * Extends the building panel with the controls for teaching a unit. The views inherited from the
 * base first run their base version and then close the school controls, while the two learning
 * views set the shared parts themselves. SetInfoAboutLearner supplies the texts and the subtitle
 * that ShowInfoWhileLearnerSelected later reveals.
 */
#include "game/ui/college_presentor.h"

#include "game/startup/localized_text.h"

namespace {

void SetActive(const Engine::Handle<Engine::Object>& element, bool active) {
    if (Engine::Object* object = element.Get()) object->SetActive(active);
}

}  // namespace

void CollegePresentor::HideSchoolControls() {
    HideTeachButton();
    HideSkipButtonsForLearning();
}

// Also reached from the base Setup through the virtual call, which closes the school controls at
// the start.
void CollegePresentor::HideAll() {
    BuildingPresentor::HideAll();
    HideSchoolControls();
}

void CollegePresentor::ShowInfoWhileBuilding() {
    BuildingPresentor::ShowInfoWhileBuilding();
    HideSchoolControls();
}

void CollegePresentor::ShowInfoWhileNobodySelected(BuildState state) {
    BuildingPresentor::ShowInfoWhileNobodySelected(state);
    HideSchoolControls();
}

void CollegePresentor::ShowInfoWhileSelectedBuilder(BuildState state, bool canBuild) {
    BuildingPresentor::ShowInfoWhileSelectedBuilder(state, canBuild);
    HideSchoolControls();
}

// Does not touch the skip buttons for learning; the caller decides about them.
void CollegePresentor::ShowInfoWhileLearning() {
    ShowTitle();
    HideOutline();
    HideBuildPrice();
    HideBuildButton();
    HideTeachButton();
    HideSkipButtonsForBuilding();
}

void CollegePresentor::SetInfoAboutLearner(bool learnerIsFirstLevel, ResourcesAmount costs, int skipPrice) {
    SetCosts(costs);
    SetSkipCostForLearning(skipPrice);
    SetTeachButtonTitle(learnerIsFirstLevel ? keyTeach : keyLevelUp);
    // Must follow SetCosts, which switches the subtitle off. A first-level learner gets keyTeach
    // and no subtitle, a later one keyLevelUp and the subtitle.
    SetActive(title_nextLevel, !learnerIsFirstLevel);
}

void CollegePresentor::ShowInfoWhileLearnerSelected(bool unitCanBeTeached) {
    ShowTitle();
    if (unitCanBeTeached) {
        // The overload without a flag keeps the subtitle chosen in SetInfoAboutLearner.
        ShowBuildPrice();
        ShowTeachButton();
        ShowOutline();
    } else {
        // Unlike the builder's view, a refused learner sees no price at all.
        HideBuildPrice();
        HideTeachButton();
        HideOutline();
    }
    HideBuildButton();
    HideSkipButtonsForBuilding();
    HideSkipButtonsForLearning();
}

void CollegePresentor::ShowTeachButton() { SetActive(teachButton, true); }
void CollegePresentor::HideTeachButton() { SetActive(teachButton, false); }

void CollegePresentor::SetTeachButtonTitle(const std::string& key) {
    if (LocalizedText* caption = teachButtonTitle.Get()) caption->Localize(key);
}

void CollegePresentor::ShowSkipButtonsForLearning() { SetActive(skipButtonsForLearning, true); }
void CollegePresentor::HideSkipButtonsForLearning() { SetActive(skipButtonsForLearning, false); }

void CollegePresentor::SetSkipCostForLearning(int cost) {
    if (Engine::Text* text = skipLearningPriceNumber.Get()) text->text = std::to_string(cost);
}
