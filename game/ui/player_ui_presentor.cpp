#include "game/ui/player_ui_presentor.h"

#include "game/startup/localized_text.h"

void PlayerUIPresentor::Setup() {
    HideFoodIcon();
    HideDescription();
}

void PlayerUIPresentor::SetDestination(const std::string& description) {
    Engine::Text* text = unitActionDescription.Get();
    if (!text) return;
    text->GetObject().SetActive(true);
    // In the village the description is a text key, shown in the player's language and following
    // a change of language while the hero walks.
    if (auto* localized = text->GetComponent<LocalizedText>()) {
        localized->Localize(description);
    } else {
        text->text = description;
    }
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
