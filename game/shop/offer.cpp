/*
 * Runs one offer from being shown to the end of its bonus. ActivateOffer asks Ads for the reward,
 * which comes back through ConfirmOffer to StartBonus; Update counts the time down and calls
 * FinishBonus, whose event makes the slot clear itself. CaptureState and RestoringState carry the
 * flags, timers and slot number across sessions, and a restored running bonus is started again on
 * its targets. Setup has to have found the targets before that, or the bonus reaches nobody.
 */
#include "game/shop/offer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "game/shop/ads.h"
#include "game/shop/offer_slot.h"
#include "game/shop/offers_controller.h"
#include "game/startup/offer_params.h"
#include "game/ui/offer_preview_presentor.h"
#include "game/ui/offer_slot_presentor.h"

namespace {

// A timer read from the save file: not a number, or below 0, counts as 0.
float SavedTimer(float value) { return std::isnan(value) || value < 0.0f ? 0.0f : value; }

}  // namespace

bool Offer::IsExpirable() const { return _params && _params->expireable; }

float Offer::ParamSpeed() const { return _params ? _params->speed : 0.0f; }

// alreadyShowen is true only while a slot holds the offer, so an untaken one can return later. An
// expiring offer also needs time left and is out for good once its timer reaches 0.
bool Offer::CanShowAsOffer() const {
    if (isDisabled || !_params) return false;
    if (IsExpirable()) return !isActive && !alreadyShowen && expireTimer > 0.0f;
    return !isActive && !alreadyShowen;
}

void Offer::HandleBeenPutInSlot(OfferSlotPresentor& presentor, int slotIndex) {
    alreadyShowen = true;
    currentSlot = slotIndex;
    if (_params) {
        presentor.Setup(_params->icon, Engine::Color(_params->color.r, _params->color.g, _params->color.b, _params->color.a));
    }
}

void Offer::OpenPreview() {
    OfferPreviewPresentor* panel = preview.Get();
    if (!panel) return;
    // Closes this offer's own panel as well, so it has to come before the panel is opened.
    if (OffersController* slots = controller.Get()) slots->CloseAllPreviews();
    panel->OpenPreview();
    if (IsExpirable()) {
        panel->SetTimerText(expireTimer);
    } else if (!RunsForGood() && _params) {
        panel->SetTimerText(_params->duration);
    }
}

void Offer::ClosePreview() {
    if (OfferPreviewPresentor* panel = preview.Get()) panel->ClosePreview();
}

void Offer::HandleClearFromSlot() {
    alreadyShowen = false;
    ClosePreview();
}

void Offer::ActivateOffer() {
    if (isActive || isDisabled) return;
    // The reward may come frames later, so the action holds a handle and does nothing if the offer
    // is gone by then.
    Ads::RequestReward(GetScene(), [self = Engine::Handle<Offer>(this)] {
        if (Offer* offer = self.Get()) offer->ConfirmOffer();
    });
}

void Offer::ConfirmOffer() {
    // Checked again because the bonus may have started, or the offer been disabled, while the
    // video ran.
    if (isActive || isDisabled) return;
    ClosePreview();
    StartBonus();
    // A bonus for good has nothing left to count down: its slot frees for the next offer, as it
    // would be after a restore, instead of holding a finished timer for the rest of the session.
    if (!RunsForGood() || !alreadyShowen) return;
    OffersController* slots = controller.Get();
    OfferSlot* slot = slots ? slots->GetSlotByIndex(currentSlot) : nullptr;
    // currentSlot keeps its number after a slot is cleared, so the slot is emptied only if it
    // still shows this offer.
    if (slot && slot->CurrentOffer() == this) slot->ClearSlot();
}

void Offer::StartBonus() {
    isActive = true;
    durationTimer = _params ? _params->duration : 0.0f;
    StartBonusOnTargets();
}

void Offer::FinishBonus() {
    // Cleared before the event, so listeners already see the offer as not running.
    isActive = false;
    FinishBonusOnTargets();
    OnBonusFinished.Invoke();
}

void Offer::StartBonusOnTargets() {
    const float speed = BonusSpeed();
    for (const OfferTarget& target : targets) {
        if (IOfferEffected* effected = target.Get()) effected->StartBonus(_name, speed);
    }
}

void Offer::FinishBonusOnTargets() {
    for (const OfferTarget& target : targets) {
        if (IOfferEffected* effected = target.Get()) effected->FinishBonus(_name);
    }
}

bool Offer::AddTarget(const OfferTarget& target) {
    if (!target.Get()) return false;
    // Targets that are gone leave first; a new unit at the same address as a dead one would
    // otherwise pass for known and be turned away.
    std::erase_if(targets, [](const OfferTarget& held) { return !held.Get(); });
    const bool known = std::any_of(targets.begin(), targets.end(),
                                   [&](const OfferTarget& held) { return held.effected == target.effected; });
    if (known) return false;
    targets.push_back(target);
    return true;
}

// --- Saving ---

void Offer::Initialize() {
    isActive = false;
    isDisabled = false;
    expireTimer = _params ? _params->expireTime : 0.0f;
    durationTimer = _params ? _params->duration : 0.0f;
    currentSlot = -1;
}

SaveState Offer::CaptureState() {
    OfferSave save;
    save.isActive = isActive;
    save.isDisable = isDisabled;
    save.expireTimerValue = expireTimer;
    save.durationTimerValue = durationTimer;
    save.currentSlot = currentSlot;
    return save;
}

bool Offer::RestoringState(const SaveState& state) {
    // A state of another kind is refused before any field changes.
    const auto* save = std::get_if<OfferSave>(&state);
    if (!save) return false;
    isActive = save->isActive;
    isDisabled = save->isDisable;
    expireTimer = SavedTimer(save->expireTimerValue);
    durationTimer = SavedTimer(save->durationTimerValue);
    currentSlot = save->currentSlot;
    // Without a running bonus the fields are all there is to restore.
    if (!isActive || isDisabled) return true;
    if (!RunsForGood()) PutBackIntoSavedSlot();
    // The bonus starts again on the targets and goes on where it stopped.
    const float remaining = durationTimer;
    StartBonus();
    // StartBonus refills the timer. Saved with 12 seconds left of 30, it jumps to 30 and is set
    // back to 12 here. A saved 0 ends the bonus on the next Update.
    durationTimer = remaining;
    return true;
}

void Offer::PutBackIntoSavedSlot() {
    OffersController* slots = controller.Get();
    OfferSlot* slot = slots ? slots->GetSlotByIndex(currentSlot) : nullptr;
    std::string problem;
    if (!slot) {
        problem = "which is not one of the slots";
    } else if (slot->HasOffer()) {
        problem = "which already shows another offer";
    } else {
        slot->SetOffer(this);
        return;
    }
    Engine::Log::Error("Restored offer " + FullTypeName() + " names slot " + std::to_string(currentSlot) + ", " + problem +
                           "; its bonus goes on without a slot",
                       &GetObject());
    // Drops the refused number, so the next save does not name a slot this offer is not in.
    currentSlot = -1;
}

void Offer::Update() {
    const float delta = Time().deltaTime;
    if (IsExpirable()) {
        expireTimer = std::max(0.0f, expireTimer - delta);
        if (OfferPreviewPresentor* panel = preview.Get()) panel->SetTimerText(expireTimer);
        // Returns even while the bonus runs: by default an expiring offer's bonus is for good, so
        // no duration needs counting.
        return;
    }
    if (!isActive || RunsForGood()) return;
    durationTimer -= delta;
    if (durationTimer > 0.0f) return;
    durationTimer = 0.0f;
    FinishBonus();
}
