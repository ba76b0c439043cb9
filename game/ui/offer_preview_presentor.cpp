/*
 * Opens and closes an offer's preview and keeps its time text current, rebuilding the string only
 * when the displayed second changes.
 */
#include "game/ui/offer_preview_presentor.h"

#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/shop/ads.h"
#include "game/startup/localized_text.h"
#include "game/ui/offer_timer_text.h"

void OfferPreviewPresentor::OpenPreview() {
    if (Engine::Object* object = visual.Get()) object->SetActive(true);
    if (LocalizedText* caption = takeCaption.Get()) {
        // The key is chosen at each opening, so the caption follows what the ads report at that
        // moment.
        caption->Localize(Ads::GrantsRewardWithoutVideo(GetScene().GetServices()) ? "offer_free" : "offer_take");
    }
}

void OfferPreviewPresentor::ClosePreview() {
    if (Engine::Object* object = visual.Get()) object->SetActive(false);
}

bool OfferPreviewPresentor::IsOpen() const {
    const Engine::Object* object = visual.Get();
    return object && object->ActiveSelf();
}

void OfferPreviewPresentor::SetTimerText(float timerValue) {
    Engine::Text* text = timer.Get();
    // Returning before `shownSeconds` changes keeps it true to what was really written.
    if (!text) return;
    const long long seconds = OfferTimerShownSeconds(timerValue);
    if (seconds != shownSeconds) text->text = OfferPreviewTimerText(timerValue);
    shownSeconds = seconds;
}
