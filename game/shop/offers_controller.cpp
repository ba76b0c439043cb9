/*
 * Decides when empty slots get a new offer and which one. SetCurrentBattlePassedCount switches it
 * on after enough battles, Update runs the cooldown, and FillEmptySlots gives each free slot a
 * random eligible offer. When a slot empties, its event leads to HandleOfferFinishShowing, which
 * may start the cooldown again. isWorking and isCounting must both be true for time to pass.
 */
#include "game/shop/offers_controller.h"

#include "engine/device/random.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "game/shop/offer.h"
#include "game/shop/offer_slot.h"
#include "game/startup/slot_params.h"

void OffersController::OnCreate() {
    for (const auto& slot : allSlots) {
        if (OfferSlot* place = slot.Get()) place->OnOfferFinishShowing.Add(this, &OffersController::HandleOfferFinishShowing);
    }
    isWorking = false;
    timer = slotParams ? slotParams->cooldown : 0.0f;
    firstCooldown = timer;
}

void OffersController::OnDestroy() {
    for (const auto& slot : allSlots) {
        if (OfferSlot* place = slot.Get()) place->OnOfferFinishShowing.RemoveAllOf(this);
    }
}

void OffersController::Setup() {
    // Runs before the offers find their targets again, so a repeated Setup begins with empty slots
    // and the first cooldown.
    if (setUp) StartAfresh();
    setUp = true;
    const float duration = slotParams ? slotParams->showInSlotDuration : 0.0f;
    for (const auto& slot : allSlots) {
        if (OfferSlot* place = slot.Get()) place->Setup(duration);
    }
    for (const auto& offer : allOffers) {
        if (Offer* each = offer.Get()) each->Setup();
    }
}

void OffersController::SetCurrentBattlePassedCount(int newCount) {
    const int startAfterFight = slotParams ? slotParams->startAfterFight : 0;
    // The count has to exceed the setting: with startAfterFight 2, two battles change nothing and
    // the third starts the offers.
    if (startAfterFight >= newCount) return;
    isWorking = true;
    CheckEmptySlots();
}

OfferSlot* OffersController::GetSlotByIndex(int index) const {
    // Covers the -1 of an offer without a slot and a number from a save that matches none.
    if (index < 0 || index >= slotCount) return nullptr;
    return allSlots[static_cast<std::size_t>(index)].Get();
}

Offer* OffersController::FindOffer(OfferName name) const {
    for (const auto& offer : allOffers) {
        if (offer && offer->_name == name) return offer.Get();
    }
    return nullptr;
}

void OffersController::CloseAllPreviews() {
    for (const auto& offer : allOffers) {
        if (Offer* each = offer.Get()) each->ClosePreview();
    }
}

void OffersController::ForceClearHeroSlots() {
    for (const auto& slot : allSlots) {
        if (OfferSlot* place = slot.Get()) place->TryForceClearSlot();
    }
}

void OffersController::CheckEmptySlots() {
    isCounting = false;
    for (const auto& slot : allSlots) {
        const OfferSlot* place = slot.Get();
        if (place && !place->HasOffer()) isCounting = true;
    }
}

void OffersController::Update() {
    if (!isWorking || !isCounting) return;
    timer -= Time().deltaTime;
    if (timer > 0.0f) return;
    FillEmptySlots();
    // Slots left empty for want of an offer wait for the next cleared slot or battle count. The
    // timer stays at or below 0, so a new battle count fills them on the next Update.
    isCounting = false;
}

void OffersController::FillEmptySlots() {
    for (const auto& slot : allSlots) {
        OfferSlot* place = slot.Get();
        // Picked one slot at a time: SetOffer marks the offer as shown through the slot's
        // presentor, which keeps the next pick from repeating it. A null pick is logged and leaves
        // the slot empty.
        if (place && !place->HasOffer()) place->SetOffer(PickOffer());
    }
}

Offer* OffersController::PickOffer() const {
    std::vector<Offer*> eligible;
    for (const auto& offer : allOffers) {
        if (offer && offer->CanShowAsOffer()) eligible.push_back(offer.Get());
    }
    if (eligible.empty()) return nullptr;
    Engine::IRandom* random = GetScene().GetServices().random;
    // Used directly as an index, so with 3 eligible offers the draw must be 0, 1 or 2. Without a
    // random source the first eligible offer is taken.
    const int drawn = random ? random->Range(0, static_cast<int>(eligible.size())) : 0;
    return eligible[static_cast<std::size_t>(drawn)];
}

void OffersController::StartAfresh() {
    for (const auto& slot : allSlots) {
        OfferSlot* place = slot.Get();
        if (place && place->HasOffer()) place->ClearSlot();
    }
    // Reset after the loop, because each ClearSlot calls HandleOfferFinishShowing, which can turn
    // counting on again.
    isWorking = false;
    isCounting = false;
    timer = firstCooldown;
}

void OffersController::HandleOfferFinishShowing() {
    for (const auto& slot : allSlots) {
        const OfferSlot* place = slot.Get();
        // An untaken offer elsewhere holds the cooldown back; it restarts once the slots are all
        // empty or running a bonus.
        if (place && place->HasOffer() && !place->HasActiveOffer()) return;
    }
    isCounting = true;
    timer = slotParams ? slotParams->cooldown : 0.0f;
}
