/*
 * Shows one offer at a time and decides when it leaves. SetOffer subscribes to the offer's finish
 * event; ClearSlot is the common exit, reached from that event, from Update when the show time
 * runs out, or by force. It tells the offer, then the controller through OnOfferFinishShowing.
 */
#include "game/shop/offer_slot.h"

#include "engine/log/log.h"
#include "game/shop/offer.h"
#include "game/ui/offer_slot_presentor.h"

void OfferSlot::OnCreate() {
    if (OfferSlotPresentor* view = presentor.Get()) view->HideSlot();
}

void OfferSlot::SetOffer(Offer* offer) {
    if (!offer) {
        Engine::Log::Error("Try to set null offer", &GetObject());
        return;
    }
    // Has to run before currentOffer changes, since it unsubscribes from whatever offer that
    // handle names.
    StopListening();
    currentOffer = Engine::Handle<Offer>(offer);
    OfferSlotPresentor* view = presentor.Get();
    if (view) view->ShowSlot();
    showTimer = showDuration;
    if (view) offer->HandleBeenPutInSlot(*view, index);
    finishSubscription = offer->OnBonusFinished.Add([this] { ClearSlot(); });
}

bool OfferSlot::HasOffer() const { return static_cast<bool>(currentOffer); }

bool OfferSlot::HasActiveOffer() const {
    const Offer* offer = currentOffer.Get();
    return offer && offer->IsActive();
}

void OfferSlot::HandleSlotClick() {
    Offer* offer = currentOffer.Get();
    if (offer && !offer->IsActive()) offer->OpenPreview();
}

void OfferSlot::TryForceClearSlot() {
    const Offer* offer = currentOffer.Get();
    if (offer && (offer->_name == OfferName::SpeedBoostHero || offer->_name == OfferName::SuperSkin)) ClearSlot();
}

void OfferSlot::ClearSlot() {
    Offer* offer = currentOffer.Get();
    StopListening();
    if (offer) offer->HandleClearFromSlot();
    if (OfferSlotPresentor* view = presentor.Get()) view->HideSlot();
    // Emptied before the event, so the controller's handler already counts this slot as free.
    currentOffer.Reset();
    OnOfferFinishShowing.Invoke();
}

void OfferSlot::StopListening() {
    if (Offer* offer = currentOffer.Get()) offer->OnBonusFinished.Remove(finishSubscription);
    finishSubscription = 0;
}

// The subscription captures this slot, so it must not outlive it.
void OfferSlot::OnDestroy() { StopListening(); }

void OfferSlot::Update() {
    Offer* offer = currentOffer.Get();
    if (!offer) return;
    OfferSlotPresentor* view = presentor.Get();
    if (offer->IsActive()) {
        if (view) view->SetTimerText(offer->DurationTimer());
        // The show time stands still once the offer is taken; the end of its bonus clears the slot
        // instead.
        return;
    }
    if (view) {
        if (offer->IsExpirable()) {
            view->SetTimerText(offer->ExpireTimer());
        } else {
            view->HideTimer();
        }
    }
    showTimer -= Time().deltaTime;
    if (showTimer <= 0.0f) ClearSlot();
}
