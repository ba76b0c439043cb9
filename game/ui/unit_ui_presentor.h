#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/resource_type.h"
#include "game/startup/localized_text.h"
#include "game/ui/progress_bar.h"

// The panel over a unit in the street: its trade and level, its action buttons while selected, a
// bar for timed work and the load it carries. It decides nothing; the unit and its jobs call it.
// Operations on an element the scene left out do nothing.
class UnitUIPresentor : public Engine::Component {
public:
    // Scene values.
    bool hasActionButtons = false;
    Engine::Handle<Engine::Object> actionButtons;
    bool hasRoleTitleAndLevel = false;
    Engine::Handle<Engine::Object> roleTitle;
    Engine::Handle<LocalizedText> roleName;
    Engine::Handle<Engine::Object> level;
    Engine::Handle<Engine::Text> levelNumber;
    bool hasResourceIndicator = false;
    Engine::Handle<Engine::Object> resourceIndicator;
    Engine::Handle<Engine::Image> resourceIcon;
    Engine::Handle<Engine::Text> resourceCounter;
    bool hasProgressBar = false;
    Engine::Handle<ProgressBar> progressBar;
    // Pictures of the three loads.
    std::string iconResourceWood = "icon_wood";
    std::string iconResourceGold = "icon_gold";
    std::string iconResourceRock = "icon_rock";

    // Hides every part this panel has.
    void Setup();

    void ShowTitle(const std::string& roleKey, bool withLevel);
    void HideRoleInfo();
    void SetLevelNumber(std::int32_t value);

    void ShowActionButtons() { SetShown(actionButtons, true); }
    void HideActionButtons() { SetShown(actionButtons, false); }

    void ShowProgressBar();
    void HideProgressBar();
    void UpdateProgressBar(float progress);

    void ShowResourceIndicator() { SetShown(resourceIndicator, true); }
    void HideResourceIndicator() { SetShown(resourceIndicator, false); }
    void UpdateResourceIndicator(ResourceType type, std::int32_t currentValue);
    void SetResourceIcon(ResourceType type);

private:
    static void SetShown(const Engine::Handle<Engine::Object>& part, bool shown);
};
