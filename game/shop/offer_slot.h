#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/signal/event.h"

class Offer;
class OfferSlotPresentor;

// One of the three places at the screen's edge where an offer shows: for `showDuration` while it
// is not taken, or for as long as its bonus runs once it is. Tapping it opens the offer's preview.
class OfferSlot : public Engine::Component {
public:
    // Scene values.
    int index = 0;
    Engine::Handle<OfferSlotPresentor> presentor;

    // Raised when the slot became empty.
    Engine::Event<> OnOfferFinishShowing;

    void Setup(float duration) { showDuration = duration; }
    // Shows `offer` for the show duration; none is logged and changes nothing.
    void SetOffer(Offer* offer);
    bool HasOffer() const;
    bool HasActiveOffer() const;
    Offer* CurrentOffer() const { return currentOffer.Get(); }
    float ShowTimer() const { return showTimer; }

    // Bound to the slot: opens the preview of an offer not yet taken.
    void HandleSlotClick();
    // Empties the slot when it shows the hero speed boost or the super skin.
    void TryForceClearSlot();
    // Empties the slot, lets its offer be picked again later and raises OnOfferFinishShowing.
    void ClearSlot();

    // Hides the slot.
    void OnCreate() override;
    void OnDestroy() override;
    // A running bonus shows its remaining time; an untaken offer counts its show time down (and
    // shows its expire time when it expires).
    void Update() override;

private:
    void StopListening();

    Engine::Handle<Offer> currentOffer;
    Engine::SubscriptionId finishSubscription = 0;
    float showDuration = 0.0f;
    float showTimer = 0.0f;
};
