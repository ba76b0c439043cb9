#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/resource_type.h"

class LocalizedText;
class ProgressBar;

// The panel over a unit in the street: its trade's name and level, the action buttons while it is
// selected, a progress bar for timed work and the load it carries. It shows and hides; the unit and
// its jobs decide. Every element may be absent, and then its operations do nothing.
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
    std::string iconResourceWood;
    std::string iconResourceGold;
    std::string iconResourceRock;

    void Setup();
    void ShowTitle(const std::string& roleKey, bool withLevel);
    void HideRoleInfo();
    void SetLevelNumber(int value);
    void ShowActionButtons();
    void HideActionButtons();
    void ShowProgressBar();
    void HideProgressBar();
    void UpdateProgressBar(float progress);
    void ShowResourceIndicator();
    void HideResourceIndicator();
    void UpdateResourceIndicator(ResourceType type, int currentValue);
    void SetResourceIcon(ResourceType type);
};
