/*
 * Sells a warrior's next level and times the training for it. TryStartTraining checks the
 * selection, takes the price from the wallet, starts the timer and only then sends the unit off;
 * PerformTraining advances the timer and, once the duration is reached, FinishTraining raises
 * OnFinishTraining. Both skips merely fill the timer, so a skipped training ends through the next
 * PerformTraining like any other. Update picks the panel's view and refreshes the cached prices,
 * which the payment and the gem skip share.
 */
#include "game/buildings/training_place.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "game/economy/wallet.h"
#include "game/hero/squad_controller.h"
#include "game/shop/ads.h"
#include "game/startup/battle_actor_stats.h"
#include "game/startup/building_progression.h"
#include "game/startup/unit_progression.h"
#include "game/ui/training_place_presentor.h"
#include "game/units/unit.h"

namespace {

// The handle is asked at each call, so a scene point that is absent or gone gives the fallback
// instead of a null access.
Engine::Vector3 PositionOr(const Engine::Handle<Engine::Object>& point, Engine::Vector3 fallback) {
    if (const Engine::Object* object = point.Get()) return object->GetTransform().Position();
    return fallback;
}

}  // namespace

// --- The trainee's side ---

Engine::Vector3 TrainingPlace::GetPositionForTraining() const {
    return PositionOr(positionForTraining, GetEntrancePoint());
}

// Falls back to the ground's own position, not to the entrance, because the entrance is where the
// trainee is placed when no training position is wired.
Engine::Vector3 TrainingPlace::GetTargetForArchers() const {
    return PositionOr(targetForArchers, GetTransform().Position());
}

Engine::Vector3 TrainingPlace::GetTargetForWizards() const {
    return PositionOr(targetForWizards, GetTransform().Position());
}

void TrainingPlace::PerformTraining() {
    // A trainee restored into a ground that no longer trains gets no level for free.
    if (!isTraining) return;
    trainingTimer += Time().deltaTime;
    if (TrainingPlacePresentor* panel = trainingPresentor.Get()) {
        panel->UpdateProgressBar(trainingDuration, trainingTimer);
        panel->ShowProgressBar();
        // Read on each frame, so switching the flag during a training shows or hides the buttons
        // on the next one.
        if (CanSkipTraining) {
            panel->ShowSkipButtonsForTraining();
        } else {
            panel->HideSkipButtonsForTraining();
        }
    }
    if (trainingTimer >= trainingDuration) FinishTraining();
}

void TrainingPlace::FinishTraining() {
    // Cleared before the event: a listener that starts the next training at once would otherwise
    // be refused by TryStartTraining.
    isTraining = false;
    if (TrainingPlacePresentor* panel = trainingPresentor.Get()) {
        panel->HideProgressBar();
        panel->HideSkipButtonsForTraining();
    }
    OnFinishTraining.Invoke();
}

// --- Prices and rules ---

const UnitProgression* TrainingPlace::ProgressionFor(UnitRole role) const {
    switch (role) {
        case UnitRole::Knight: return knightProgression;
        case UnitRole::Archer: return archerProgression;
        case UnitRole::Wizard: return wizardProgression;
        default: return nullptr;
    }
}

bool TrainingPlace::IsAtLastLevel(const Unit& warrior) const {
    const UnitProgression* progression = ProgressionFor(warrior.GetCurrentRole());
    // A kind without a record counts as finished. SetCostsForTraining returns early for it and
    // leaves the prices of an earlier warrior in place, so this refusal keeps TryStartTraining
    // from charging them.
    if (!progression) return true;
    // Past the price list a training would cost its last entry again and again; past the strength
    // tables it would buy nothing.
    const int last = std::min(progression->GetLastLevel(warrior.GetSerialNumber()), BattleActorStats::levelCount - 1);
    // The nearer end decides: with a price list ending at level 9 and strength tables of 7 levels,
    // the last level is 6 and a warrior of level 6 is refused.
    return warrior.GetCurrentLevel() >= last;
}

void TrainingPlace::SetCostsForTraining(const Unit& warrior) {
    currentProgression = ProgressionFor(warrior.GetCurrentRole());
    if (!currentProgression) return;
    cachedTrainingCost = currentProgression->GetCostsForNextLevel(warrior.GetCurrentLevel(), warrior.GetSerialNumber());
    cachedSkipTrainingCost = currentProgression->GetSkipPriceForNextLevel(warrior.GetCurrentLevel());
    if (TrainingPlacePresentor* panel = trainingPresentor.Get()) {
        panel->SetCosts(cachedTrainingCost);
        panel->SetSkipCostForTraining(cachedSkipTrainingCost);
    }
}

// --- The panel, each frame ---

void TrainingPlace::ShowNobody() {
    canInteract = false;
    // Built once: a built ground shows no price of a next level it never takes.
    if (TrainingPlacePresentor* panel = trainingPresentor.Get()) {
        panel->ShowInfoWhileNobodySelected(IsBuilt() ? BuildState::MaxLevel : buildingState);
    }
}

void TrainingPlace::Update() {
    TrainingPlacePresentor* panel = trainingPresentor.Get();
    if (!BeginFrameByPanel(panel)) return;
    const Unit* unit = cachedSelectedUnit.Get();
    if (buildingState == BuildState::NotBuilt) {
        if (unit && IsBuilderSelected()) {
            Building::Update();
            return;
        }
        if (!unit) {
            SetCostsOnPresentor();
            if (buildingProgression && HasLevels()) {
                panel->SetSkipCostForBuilding(buildingProgression->GetSkipPriceForNextLevel(currentLevel));
            }
        }
        ShowNobody();
        return;
    }
    // Tested before the selection, so picking another warrior during a training neither offers the
    // train button nor overwrites the running training's prices.
    if (isTraining) {
        canInteract = false;
        panel->ShowInfoWhileUpgrading();
        return;
    }
    if (!unit || !IsWarrior(unit->GetCurrentRole())) {
        ShowNobody();
        return;
    }
    if (IsAtLastLevel(*unit)) {
        canInteract = false;
        panel->ShowInfoWhileWarriorAtLastLevel();
        return;
    }
    canInteract = true;
    SetCostsForTraining(*unit);
    panel->ShowInfoWhileSelectedWarrior();
}

// --- Buttons ---

void TrainingPlace::TryBuild() {
    if (IsBuilt()) return;
    Building::TryBuild();
}

void TrainingPlace::TryStartTraining() {
    if (isTraining || !playerIsClose || !IsBuilt()) return;
    // The warrior the panel was drawn for must still be the squad's selection.
    Unit* unit = cachedSelectedUnit.Get();
    const SquadController* party = squad.Get();
    if (!unit || !party || party->GetSelectedUnit() != unit || !IsWarrior(unit->GetCurrentRole())) return;
    if (IsAtLastLevel(*unit)) return;
    if (!Wallet::instance) {
        Engine::Log::Error("No wallet to pay the training at " + GetObject().Name(), &GetObject());
        return;
    }
    // The price of this warrior now, not of whoever was selected when the panel was last drawn.
    SetCostsForTraining(*unit);
    // The last test before anything changes: a refused payment leaves the ground idle, and after a
    // paid one nothing stops the training from starting.
    if (!Wallet::instance->TrySpendResources(cachedTrainingCost)) return;
    // The ground has to be training before the unit is sent, since PerformTraining ignores a
    // trainee while isTraining is false.
    StartTraining(*unit);
    unit->StartUpgrading();
}

void TrainingPlace::StartTraining(const Unit& warrior) {
    isTraining = true;
    // The warrior still has its old level here, so this is the duration of the step to the next
    // one. Without a record it is zero, and the first frame of training ends it.
    trainingDuration = currentProgression
                           ? currentProgression->GetDurationForNextLevel(warrior.GetCurrentLevel(), warrior.GetSerialNumber())
                           : 0.0f;
    trainingTimer = 0.0f;
    // Each start takes a new number, and the event comes last so that listeners find the timer,
    // the duration and the number already set.
    ++trainCounter;
    OnStartTraining.Invoke();
}

bool TrainingPlace::CanSkipRunningTraining() const {
    // A full timer counts as skipped already: a second press before the trainee's next frame costs
    // no more gems and asks for no second video.
    return CanSkipTraining && isTraining && trainingTimer < trainingDuration;
}

void TrainingPlace::SkipTrainingForGems() {
    if (!CanSkipRunningTraining() || !Wallet::instance) return;
    // The cached price is still the one of this training, because neither Update nor
    // TryStartTraining refreshes it while a training runs.
    if (Wallet::instance->TrySpendDiamonds(cachedSkipTrainingCost)) trainingTimer = trainingDuration;
}

void TrainingPlace::SkipTrainingForAds() {
    if (!CanSkipRunningTraining()) return;
    // The reward may come frames later: it names the training it was asked for.
    const Engine::Handle<TrainingPlace> self(this);
    // Copied now, as the counter may move on: a video asked for during training 3 and confirmed
    // during training 4 brings 3 and is ignored.
    const int forTraining = trainCounter;
    Ads::RequestReward(GetScene(), [self, forTraining] {
        if (TrainingPlace* ground = self.Get()) ground->ConfirmTrainingSkip(forTraining);
    });
}

void TrainingPlace::ConfirmTrainingSkip(int forTraining) {
    // An old confirmation never finishes a later training for free.
    if (forTraining != trainCounter || !isTraining) return;
    trainingTimer = trainingDuration;
}

// --- Records ---

void TrainingPlace::Setup(const TrainingFieldSave& data) {
    Building::Setup(data.building);
    isTraining = data.upgrading.isPerforming;
    // The duration comes from the record, not from the progression, so a running training keeps
    // the length it started with even if the balance has changed.
    trainingDuration = data.upgrading.durationValue;
    trainingTimer = data.upgrading.timerValue;
    // The flag is not part of the record, so whoever forbids skipping has to do it again after
    // Setup.
    CanSkipTraining = true;
    // A restored training may still be skipped at the price shown when it was started.
    cachedSkipTrainingCost = data.skipPriceForUpgrading;
    if (isTraining) {
        // A restored training gets a number of its own, so a video asked for before the restore
        // cannot finish it.
        ++trainCounter;
        if (TrainingPlacePresentor* panel = trainingPresentor.Get()) panel->SetSkipCostForTraining(cachedSkipTrainingCost);
    }
}

SaveState TrainingPlace::CaptureState() {
    TrainingFieldSave save;
    save.building = CaptureBuildingState();
    save.upgrading = BuildingActionSave(isTraining, trainingDuration, trainingTimer);
    save.skipPriceForUpgrading = cachedSkipTrainingCost;
    return save;
}

bool TrainingPlace::RestoringState(const SaveState& state) {
    const auto* data = std::get_if<TrainingFieldSave>(&state);
    if (!data) return false;
    Setup(*data);
    return true;
}
