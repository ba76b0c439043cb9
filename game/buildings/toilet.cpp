/*
 * Runs the visit that takes a unit's trade away. StartSuspending checks the selection, zeroes the
 * timer and sends the unit on a transition with this building as its target; PerformTeaching then
 * adds frame time until FinishLearning frees the building and raises finishTeaching. Update only
 * picks the panel's view and sets canInteract, it does not move the timer. A running visit
 * survives a save, but its duration is taken from the settings again.
 */
#include "game/buildings/toilet.h"

#include "engine/core/object.h"
#include "game/hero/squad_controller.h"
#include "game/startup/economy_settings.h"
#include "game/ui/toilet_presentor.h"
#include "game/units/unit.h"
#include "game/units/units_quantity.h"

bool Toilet::MayBeSuspended(UnitRole role, int countOfRole) {
    switch (role) {
        case UnitRole::Builder:
        case UnitRole::Miner:
        case UnitRole::RockCrasher:
        case UnitRole::WoodCutter:
            // The count includes the unit itself: of 2 miners one may go, a single one is refused.
            return countOfRole > 1;
        case UnitRole::Knight:
        case UnitRole::Archer:
        case UnitRole::Wizard:
            return true;
        case UnitRole::Undefined:
        case UnitRole::Unemployed:
        case UnitRole::Cook:
            return false;
    }
    return false;
}

bool Toilet::IsSuspenderSelected() const {
    const Unit* unit = cachedSelectedUnit.Get();
    if (!unit) return false;
    const UnitsQuantity* counts = quantity.Get();
    const UnitRole role = unit->GetCurrentRole();
    // Without the counts a worker's trade counts as 0 and is refused, while warriors may still go.
    return MayBeSuspended(role, counts ? counts->GetCountForRole(role) : 0);
}

float Toilet::ConfiguredDuration() const {
    return settings ? settings->suspendingDuration : defaultSuspendingDuration;
}

// --- Frame ---

void Toilet::Update() {
    ToiletPresentor* panel = toiletPresentor.Get();
    if (!BeginFrameByPanel(panel)) return;
    if (buildingState == BuildState::NotBuilt && cachedSelectedUnit && IsBuilderSelected()) {
        canInteract = true;
        SetCostsOnPresentor();
        // A builder too young for the build would find the button refusing it.
        panel->ShowInfoWhileSelectedBuilder(buildingState, BuilderAllowJob() && HasLevels());
        return;
    }
    if (IsBuilt()) {
        // Tested before the selection, so another candidate does not bring the button back while
        // the toilet is occupied.
        if (isSuspending) {
            canInteract = false;
            panel->ShowInfoWhileSuspending();
            return;
        }
        if (IsSuspenderSelected()) {
            canInteract = true;
            panel->ShowInfoWhileCandidateSelected();
            return;
        }
    }
    canInteract = false;
    panel->ShowInfoWhileNobodySelected(buildingState);
}

// --- Orders ---

void Toilet::TryBuild() {
    if (IsBuilt()) return;
    Building::TryBuild();
}

void Toilet::StartSuspending() {
    if (!playerIsClose || !IsBuilt() || isSuspending) return;
    // The selection the button was shown for must still be the squad's.
    const SquadController* party = squad.Get();
    Unit* selected = party ? party->GetSelectedUnit() : nullptr;
    cachedSelectedUnit = Engine::Handle<Unit>(selected);
    if (!selected || !IsSuspenderSelected()) return;
    // Set before the transition starts, so the unit finds the toilet already occupied and the
    // timer at zero.
    isSuspending = true;
    suspendingTimer = 0.0f;
    // The settings are read once per visit, so a change to them meets the next one;
    // SetSuspendDuration still alters a running visit.
    suspendingDuration = ConfiguredDuration();
    selected->StartTransition(this);
}

void Toilet::PerformTeaching() {
    suspendingTimer += Time().deltaTime;
    if (BuildingPresentor* panel = presentor.Get()) {
        panel->UpdateProgressBar(suspendingDuration, suspendingTimer);
        panel->ShowProgressBar();
    }
    if (suspendingTimer >= suspendingDuration) FinishLearning();
}

void Toilet::FinishLearning() {
    // Cleared before the event, so a listener already finds the toilet free.
    isSuspending = false;
    if (BuildingPresentor* panel = presentor.Get()) panel->HideProgressBar();
    finishTeaching.Invoke();
}

float Toilet::GetTransitionProgress() const {
    // With 2 of 5 seconds gone this gives 0.4. A zero duration counts as complete instead of
    // dividing by zero, and the last frame may carry the result a little above 1.
    return suspendingDuration > 0.0f ? suspendingTimer / suspendingDuration : 1.0f;
}

std::vector<Engine::Vector3> Toilet::GetTargetPointsSequence() const {
    std::vector<Engine::Vector3> points;
    for (const Engine::Handle<Engine::Object>& point : pointsSequence) {
        if (const Engine::Object* object = point.Get()) points.push_back(object->GetTransform().Position());
    }
    // Without a point the worker would stand still forever and the toilet never free again.
    if (points.empty()) points.push_back(GetEntrancePoint());
    return points;
}

// --- Records ---

void Toilet::Setup(const ToiletSave& data) {
    Building::Setup(data.building);
    isSuspending = data.suspending.isPerforming;
    suspendingTimer = data.suspending.timerValue;
    suspendingDuration = ConfiguredDuration();
}

SaveState Toilet::CaptureState() {
    ToiletSave save;
    save.building = CaptureBuildingState();
    save.suspending = BuildingActionSave(isSuspending, suspendingDuration, suspendingTimer);
    return save;
}

bool Toilet::RestoringState(const SaveState& state) {
    // A record of another kind gives null here, and the toilet is left as it was.
    const auto* data = std::get_if<ToiletSave>(&state);
    if (!data) return false;
    Setup(*data);
    return true;
}
