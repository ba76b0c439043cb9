#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/common/offer_name.h"

class Offer;
class OfferSlot;
struct SlotParams;

// Decides when the three offer slots are filled and with what. Offers start once the battles won
// pass `startAfterFight`; then, whenever a slot is empty, a cooldown runs and at its end every empty
// slot gets an offer picked at random among those that may be shown. The cooldown starts again
// when no slot still shows an offer waiting to be taken.
class OffersController : public Engine::Component {
public:
    static constexpr int slotCount = 3;

    // Scene values.
    std::vector<Engine::Handle<Offer>> allOffers;
    std::array<Engine::Handle<OfferSlot>, slotCount> allSlots;
    // Filled by the slots' page; the first cooldown is the value it holds before the page is read.
    const SlotParams* slotParams = nullptr;

    bool IsWorking() const { return isWorking; }
    bool IsCounting() const { return isCounting; }
    float Timer() const { return timer; }

    // Called by the slots' page once it is read, at every start of the loading sequence: hands the
    // slots their show duration and lets every offer find its targets. A later start (the save
    // deleted and the game begun again) first empties the slots and waits for the battles anew.
    void Setup();
    // The battles won so far, at start and after each won battle: past `startAfterFight` the
    // offers start.
    void SetCurrentBattlePassedCount(int newCount);
    // The slot at `index`, or nullptr outside 0..2.
    OfferSlot* GetSlotByIndex(int index) const;
    // The offer of that kind, or nullptr.
    Offer* FindOffer(OfferName name) const;
    // One preview at a time: opening one closes the others.
    void CloseAllPreviews();
    // Empties every slot that shows the hero speed boost or the super skin.
    void ForceClearHeroSlots();

    // Subscribes to the slots and takes the first cooldown.
    void OnCreate() override;
    void OnDestroy() override;
    // Counts the cooldown down while offers work and a slot is empty; fills the empty slots at 0.
    void Update() override;

private:
    void CheckEmptySlots();
    void FillEmptySlots();
    // Uniform among the offers that may be shown now; nullptr when none may.
    Offer* PickOffer() const;
    void HandleOfferFinishShowing();
    void StartAfresh();

    bool isWorking = false;
    bool isCounting = false;
    float timer = 0.0f;
    // The cooldown the first fill of a start waits for.
    float firstCooldown = 0.0f;
    bool setUp = false;
};
