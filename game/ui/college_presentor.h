#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/ui/building_presentor.h"

class LocalizedText;

// A settler school's panel: the building's panel plus the teach button, its caption, and the skip
// buttons of a running teaching with their gem price. Every building view also closes the school's
// own controls, so a view never leaves a teach button over a building site.
class CollegePresentor : public BuildingPresentor {
public:
    inline static const std::string keyTeach = "button_teach";
    inline static const std::string keyLevelUp = "button_levelUp";

    // Scene values; each may be left empty and is then skipped.
    Engine::Handle<Engine::Object> teachButton;
    Engine::Handle<LocalizedText> teachButtonTitle;
    Engine::Handle<Engine::Object> skipButtonsForLearning;
    Engine::Handle<Engine::Text> skipLearningPriceNumber;

    void HideAll() override;
    void ShowInfoWhileBuilding() override;
    void ShowInfoWhileNobodySelected(BuildState state) override;
    void ShowInfoWhileSelectedBuilder(BuildState state, bool canBuild) override;

    // A teaching runs: the name plate only (the school's per-frame work shows the bar and skips).
    void ShowInfoWhileLearning();
    // The learner's price and skip price; the caption reads "button_teach" for a first level,
    // "button_levelUp" otherwise, which also shows the next-level subtitle.
    void SetInfoAboutLearner(bool learnerIsFirstLevel, ResourcesAmount costs, int skipPrice);
    // The price, the teach button and the outline when the unit can be taught, none of them else.
    void ShowInfoWhileLearnerSelected(bool unitCanBeTeached);

    void ShowTeachButton();
    void HideTeachButton();
    void SetTeachButtonTitle(const std::string& key);
    void ShowSkipButtonsForLearning();
    void HideSkipButtonsForLearning();
    void SetSkipCostForLearning(int cost);

private:
    void HideSchoolControls();
};
