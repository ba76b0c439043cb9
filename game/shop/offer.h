#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/signal/event.h"
#include "game/common/offer_effected.h"
#include "game/common/offer_name.h"
#include "game/persistence/progress_saves.h"
#include "game/persistence/saveable.h"

struct OfferParams;
class OfferPreviewPresentor;
class OfferSlotPresentor;
class OffersController;

// One thing a bonus acts on: the hero or a unit, held so that a unit gone from the scene is
// skipped instead of reached through a stale pointer.
struct OfferTarget {
    Engine::Handle<Engine::Component> owner;
    IOfferEffected* effected = nullptr;

    template <class T>
    static OfferTarget Of(T& component) {
        return {Engine::Handle<Engine::Component>(&component), &component};
    }
    IOfferEffected* Get() const { return owner ? effected : nullptr; }
};

// One boost offer of the slots: its expire and duration timers, its preview, the bonus it starts
// and ends on its targets, and its saved state. An offer is available, then shown in a slot, then
// either left untaken (available again) or taken for a video: its bonus runs for `duration`, or for
// good when it is an expiring offer. Each kind says what its targets are.
class Offer : public Engine::Component, public ISaveable, public IInitializable {
public:
    // Scene values.
    OfferName _name = OfferName::SuperSkin;
    // The offer's figures, filled by the offers' page before any offer runs.
    const OfferParams* _params = nullptr;
    Engine::Handle<OfferPreviewPresentor> preview;
    // The slots' controller: a restored offer goes back into its slot through it.
    Engine::Handle<OffersController> controller;

    // Raised when the bonus ends.
    Engine::Event<> OnBonusFinished;

    float ExpireTimer() const { return expireTimer; }
    float DurationTimer() const { return durationTimer; }
    bool AlreadyShowen() const { return alreadyShowen; }
    bool IsActive() const { return isActive; }
    bool IsDisabled() const { return isDisabled; }
    int CurrentSlot() const { return currentSlot; }
    const OfferParams* Params() const { return _params; }

    // Called by the offers controller once the slots' page is read: finds the targets. May run
    // again on a later start of the loading sequence.
    virtual void Setup() {}

    bool IsExpirable() const;
    // Whether the bonus, once started, runs until the end of the game instead of for `duration`.
    virtual bool RunsForGood() const { return IsExpirable(); }
    // Whether the slots may pick it now.
    bool CanShowAsOffer() const;
    void HandleBeenPutInSlot(OfferSlotPresentor& presentor, int slotIndex);
    // Closes any other offer's preview first.
    void OpenPreview();
    void ClosePreview();
    void HandleClearFromSlot();

    // Taking the offer (the preview's button): at once on a device that grants video rewards
    // without a video, otherwise once a video has been watched. Refused while the bonus runs.
    virtual void ActivateOffer();
    // The reward of the video: hides the preview and starts the bonus, unless it already runs or
    // the offer was switched off meanwhile.
    void ConfirmOffer();
    virtual void StartBonus();
    virtual void FinishBonus();

    // --- Saving ---
    std::string FullTypeName() const override = 0;
    void Initialize() override;
    SaveState CaptureState() override;
    bool RestoringState(const SaveState& state) override;

    // Counts the expire timer of an expiring offer, or the duration of a running one.
    void Update() override;

protected:
    // What the bonus hands its targets: the speed kinds their speed, the others 0.
    virtual float BonusSpeed() const { return 0.0f; }
    float ParamSpeed() const;
    void StartBonusOnTargets();
    void FinishBonusOnTargets();
    // Adds the target unless it is there already.
    bool AddTarget(const OfferTarget& target);
    void ClearTargets() { targets.clear(); }
    void Disable() { isDisabled = true; }
    void MarkActive() { isActive = true; }

    std::vector<OfferTarget> targets;

private:
    void PutBackIntoSavedSlot();

    int currentSlot = -1;
    float expireTimer = 0.0f;
    float durationTimer = 0.0f;
    bool alreadyShowen = false;
    bool isActive = false;
    bool isDisabled = false;
};
