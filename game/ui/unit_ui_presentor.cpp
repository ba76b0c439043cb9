#include "game/ui/unit_ui_presentor.h"

void UnitUIPresentor::SetShown(const Engine::Handle<Engine::Object>& part, bool shown) {
    if (Engine::Object* object = part.Get()) object->SetActive(shown);
}

void UnitUIPresentor::Setup() {
    if (hasRoleTitleAndLevel) HideRoleInfo();
    if (hasActionButtons) HideActionButtons();
    if (hasProgressBar) HideProgressBar();
    if (hasResourceIndicator) HideResourceIndicator();
}

void UnitUIPresentor::ShowTitle(const std::string& roleKey, bool withLevel) {
    if (LocalizedText* name = roleName.Get()) name->Localize(roleKey);
    SetShown(roleTitle, true);
    SetShown(level, withLevel);
}

void UnitUIPresentor::HideRoleInfo() {
    SetShown(roleTitle, false);
    SetShown(level, false);
}

void UnitUIPresentor::SetLevelNumber(std::int32_t value) {
    if (Engine::Text* text = levelNumber.Get()) text->text = std::to_string(value);
}

void UnitUIPresentor::ShowProgressBar() {
    if (ProgressBar* bar = progressBar.Get()) bar->ShowBar();
}

void UnitUIPresentor::HideProgressBar() {
    if (ProgressBar* bar = progressBar.Get()) bar->HideBar();
}

void UnitUIPresentor::UpdateProgressBar(float progress) {
    if (ProgressBar* bar = progressBar.Get()) bar->UpdateProgressBar(progress);
}

void UnitUIPresentor::UpdateResourceIndicator(ResourceType type, std::int32_t currentValue) {
    SetResourceIcon(type);
    if (Engine::Text* text = resourceCounter.Get()) text->text = std::to_string(currentValue);
}

void UnitUIPresentor::SetResourceIcon(ResourceType type) {
    Engine::Image* icon = resourceIcon.Get();
    if (!icon) return;
    switch (type) {
        case ResourceType::Wood: icon->picture = iconResourceWood; break;
        case ResourceType::Rock: icon->picture = iconResourceRock; break;
        case ResourceType::Gold: icon->picture = iconResourceGold; break;
    }
}
