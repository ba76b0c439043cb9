#include "game/ui/player_ui_presentor.h"

void PlayerUIPresentor::Setup() {
    HideFoodIcon();
    HideDescription();
}

void PlayerUIPresentor::SetDestination(const std::string& description) {
    Engine::Text* text = unitActionDescription.Get();
    if (!text) return;
    text->GetObject().SetActive(true);
    text->text = description;
}

void PlayerUIPresentor::HideDescription() {
    if (Engine::Text* text = unitActionDescription.Get()) text->GetObject().SetActive(false);
}

void PlayerUIPresentor::ShowFoodIcon() {
    if (Engine::Object* icon = foodIcon.Get()) icon->SetActive(true);
}

void PlayerUIPresentor::HideFoodIcon() {
    if (Engine::Object* icon = foodIcon.Get()) icon->SetActive(false);
}
