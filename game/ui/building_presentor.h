#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/common/build_state.h"
#include "game/common/resources_amount.h"
#include "game/persistence/building_saves.h"

class BuildingCostPresentor;
class LocalizedText;
class ProgressBar;

// A building's panel in the street and its looks: the name plate, the level badge, the price
// block, the build and skip buttons, the progress bar with its remaining time, the level's sprite
// and the building site. It decides nothing: the building's per-frame step picks one view, and
// each operation shows or hides a fixed set of elements. Elements marked optional may be left
// empty by the scene and are then skipped.
class BuildingPresentor : public Engine::Component {
public:
    inline static const std::string keyUpgrade = "button_upgrade";
    inline static const std::string keyBuild = "button_build";

    // Scene values.
    std::vector<Engine::Handle<Engine::SpriteRenderer>> _renderers;
    Engine::Handle<Engine::Object> visual;
    Engine::Handle<Engine::SpriteRenderer> placeholder;
    Engine::Handle<Engine::Object> title;
    Engine::Handle<Engine::Object> level;
    Engine::Handle<Engine::Text> levelNumber;
    Engine::Handle<Engine::Object> buildPrice;
    Engine::Handle<Engine::Object> title_nextLevel;
    Engine::Handle<BuildingCostPresentor> costPresentor;
    Engine::Handle<Engine::Text> skipBuildingPriceNumber;
    Engine::Handle<ProgressBar> progressBar;                  // optional
    Engine::Handle<Engine::Text> timerText;                   // optional
    Engine::Handle<Engine::Object> skipButtonsForBuilding;    // optional
    Engine::Handle<Engine::Object> buildButton;               // optional
    Engine::Handle<LocalizedText> buildButtonTitle;
    Engine::Material defaultMaterial = Engine::Material::Plain;
    Engine::Material outlineMaterial = Engine::Material::Outlined;

    // --- Views, called by the building's per-frame step and its setup ---

    // The built sprite shows from level 1, the building site at level 0 once the building is in
    // the street; everything else closes.
    virtual void Setup(const BuildingSave& data);
    virtual void HideAll();
    virtual void ShowInfoWhileBuilding();
    virtual void ShowInfoWhileSelectedBuilder(BuildState state, bool canBuild);
    virtual void ShowInfoWhileNobodySelected(BuildState state);

    // --- Elements ---

    void ShowTitle();
    void HideTitle();
    void ShowOutline();
    void HideOutline();
    void ShowBuildPrice(bool withTitle_nextLevel);
    void ShowBuildPrice();
    void HideBuildPrice();
    // Captions "button_upgrade" for Finished and "button_build" for NotBuilt; other states keep it.
    void ShowBuildButton(BuildState state);
    void HideBuildButton();
    void ShowSkipButtonsForBuilding();
    void HideSkipButtonsForBuilding();
    void SetSkipCostForBuilding(int cost);
    void ShowLevel();
    void HideLevel();
    void SetLevelNumber(int value);
    void SetVisual(const std::string& newVisual);
    void SetCosts(ResourcesAmount costs, int targetCatleLevel, int targetBuilderLevel);
    void SetCosts(ResourcesAmount costs, int targetBuilderLevel);
    // The resources only, without the next-level subtitle.
    void SetCosts(ResourcesAmount costs);
    void ShowProgressBar();
    void HideProgressBar();
    // The fill is timerValue / duration within 0..1 (full for a duration of 0 or less); the timer
    // text shows what remains.
    void UpdateProgressBar(float duration, float timerValue);
    // The built look replaces the site; the skip buttons and the bar close.
    void HandleFinishingBuild();

protected:
    // The price block as the two "info" views show it: none at the top level, with the next-level
    // subtitle once the building stands.
    void ShowPriceForState(BuildState state);
};
