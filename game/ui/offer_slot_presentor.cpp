/*
 * Paints one offer slot and switches it on and off; the timer text and its strip are shown and
 * hidden together.
 */
#include "game/ui/offer_slot_presentor.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui/offer_timer_text.h"

void OfferSlotPresentor::ShowSlot() {
    if (Engine::Object* object = visual.Get()) object->SetActive(true);
}

void OfferSlotPresentor::HideSlot() {
    if (Engine::Object* object = visual.Get()) object->SetActive(false);
}

void OfferSlotPresentor::Setup(const std::string& iconName, Engine::Color color) {
    if (Engine::Image* background = back.Get()) background->color = color;
    if (Engine::Image* picture = icon.Get()) picture->picture = "ui/" + iconName;
}

void OfferSlotPresentor::SetTimerText(float timerValue) {
    Engine::Text* text = timer.Get();
    if (!text) return;
    const long long seconds = OfferTimerShownSeconds(timerValue);
    if (seconds != shownSeconds) text->text = OfferSlotTimerText(timerValue);
    shownSeconds = seconds;
    // Activation runs on every call, not only on a new second, so the timer comes back after
    // HideTimer even when the second is unchanged.
    text->GetObject().SetActive(true);
    if (Engine::Object* strip = timerBack.Get()) strip->SetActive(true);
}

// `shownSeconds` is kept, because the hidden text still holds the string for that second.
void OfferSlotPresentor::HideTimer() {
    if (Engine::Text* text = timer.Get()) text->GetObject().SetActive(false);
    if (Engine::Object* strip = timerBack.Get()) strip->SetActive(false);
}
