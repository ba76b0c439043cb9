/*
 * Switches the panel's parts by setting their objects active or by passing the call on to the
 * ProgressBar. Handles are resolved at the time of the call, and a part that isn't there is
 * skipped. The has... flags matter in Setup alone; later calls depend just on the handles. Filling
 * and showing are separate steps: writing the level number or the load leaves visibility as it
 * was.
 */
#include "game/ui/unit_ui_presentor.h"

#include "game/startup/localized_text.h"
#include "game/ui/progress_bar.h"

namespace {

void SetShown(const Engine::Handle<Engine::Object>& element, bool shown) {
    if (Engine::Object* object = element.Get()) object->SetActive(shown);
}

}  // namespace

void UnitUIPresentor::Setup() {
    if (hasRoleTitleAndLevel) HideRoleInfo();
    if (hasActionButtons) HideActionButtons();
    if (hasProgressBar) HideProgressBar();
    if (hasResourceIndicator) HideResourceIndicator();
}

// The level follows `withLevel` both ways, so passing false also hides a level that an earlier
// call had shown.
void UnitUIPresentor::ShowTitle(const std::string& roleKey, bool withLevel) {
    if (LocalizedText* name = roleName.Get()) name->Localize(roleKey);
    SetShown(roleTitle, true);
    SetShown(level, withLevel);
}

void UnitUIPresentor::HideRoleInfo() {
    SetShown(roleTitle, false);
    SetShown(level, false);
}

void UnitUIPresentor::SetLevelNumber(int value) {
    if (Engine::Text* number = levelNumber.Get()) number->text = std::to_string(value);
}

void UnitUIPresentor::ShowActionButtons() { SetShown(actionButtons, true); }
void UnitUIPresentor::HideActionButtons() { SetShown(actionButtons, false); }

void UnitUIPresentor::ShowProgressBar() {
    if (ProgressBar* bar = progressBar.Get()) bar->ShowBar();
}

void UnitUIPresentor::HideProgressBar() {
    if (ProgressBar* bar = progressBar.Get()) bar->HideBar();
}

void UnitUIPresentor::UpdateProgressBar(float progress) {
    if (ProgressBar* bar = progressBar.Get()) bar->UpdateProgressBar(progress);
}

void UnitUIPresentor::ShowResourceIndicator() { SetShown(resourceIndicator, true); }
void UnitUIPresentor::HideResourceIndicator() { SetShown(resourceIndicator, false); }

// Doesn't show the indicator; the caller pairs it with ShowResourceIndicator.
void UnitUIPresentor::UpdateResourceIndicator(ResourceType type, int currentValue) {
    SetResourceIcon(type);
    if (Engine::Text* counter = resourceCounter.Get()) counter->text = std::to_string(currentValue);
}

void UnitUIPresentor::SetResourceIcon(ResourceType type) {
    Engine::Image* icon = resourceIcon.Get();
    // Skips the picture alone: UpdateResourceIndicator still writes the counter after this
    // returns.
    if (!icon) return;
    switch (type) {
        case ResourceType::Wood: icon->picture = iconResourceWood; break;
        case ResourceType::Rock: icon->picture = iconResourceRock; break;
        case ResourceType::Gold: icon->picture = iconResourceGold; break;
    }
}
