/*
 * Keeps one shared panel that shows warnings, plus a separate dialog that is simply switched on
 * and off. The first panel created registers itself and stays registered until it is destroyed.
 */
#include "game/ui/caution_panel.h"

#include <string>

#include "engine/log/log.h"

CautionPanel* CautionPanel::instance = nullptr;

void CautionPanel::OnCreate() {
    if (instance && instance != this) {
        Engine::Log::Error("A second caution panel was created; the first one stays in use", &GetObject());
        return;
    }
    instance = this;
}

void CautionPanel::OnDestroy() {
    // A rejected second panel must not clear the pointer to the first one when it goes away.
    if (instance == this) instance = nullptr;
}

void CautionPanel::ShowCautionMessage(CautionCase cautionCase) {
    const auto key = CautionMessageKey(cautionCase);
    if (!key) {
        Engine::Log::Error("Unknown caution case " + std::to_string(static_cast<std::int32_t>(cautionCase)),
                           &GetObject());
        return;
    }
    // The text is replaced before the trigger, so the appearance starts with the new message.
    if (LocalizedText* message = cautionMessage.Get()) message->Localize(std::string(*key));
    if (Engine::UiAnimator* appearance = animator.Get()) appearance->SetTrigger(showTrigger);
}

void CautionPanel::ShowCancelTransitioningDialog() {
    if (Engine::Object* window = modalWindow.Get()) window->SetActive(true);
}

void CautionPanel::HideCancelTransitioningDialog() {
    if (Engine::Object* window = modalWindow.Get()) window->SetActive(false);
}
