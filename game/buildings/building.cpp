/*
 * Takes a building from not built to its top level. The detector's events set `playerIsClose`,
 * which lets Update cache the squad's selected unit and draw the panel for it. TryBuild checks
 * that selection again, takes the price from the wallet and starts the build; calls to
 * PerformBuilding then advance the timer until FinishBuild raises the level. Skipping for gems or
 * an ad only fills the timer, so every build ends through the same path. Setup brings state,
 * panel, smoke and detector in line with a saved record.
 */
#include "game/buildings/building.h"

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "game/buildings/building_smoke.h"
#include "game/buildings/castle.h"
#include "game/economy/wallet.h"
#include "game/hero/player_detector.h"
#include "game/hero/squad_controller.h"
#include "game/shop/ads.h"
#include "game/startup/balance_lookup.h"
#include "game/startup/building_progression.h"
#include "game/ui/building_presentor.h"
#include "game/ui/caution_panel.h"
#include "game/units/unit.h"
#include "game/units/units_quantity.h"

namespace {

// The wood cutters' school waits for a village of more than this many units.
constexpr int loggerSchoolSettlersNeeded = 3;

// With no caution panel in place the message is dropped, and the refused build stays refused.
void ShowCaution(CautionCase cautionCase) {
    if (CautionPanel::instance) CautionPanel::instance->ShowCautionMessage(cautionCase);
}

}  // namespace

// --- Reads and interfaces ---

Engine::Vector3 Building::GetEntrancePoint() const {
    if (const Engine::Object* point = entrancePoint.Get()) return point->GetTransform().Position();
    return GetTransform().Position();
}

Engine::Transform& Building::GetTransformForPointer() {
    if (Engine::Object* point = entrancePoint.Get()) return point->GetTransform();
    return GetTransform();
}

// Compares against the castle found in OnCreate, so the answer is false for every building until
// that has run.
bool Building::IsCastle() const { return castle.Get() == this; }

// The price table has an entry for level 0 too, so the top level is one less than this count: 4
// entries mean levels 0 to 3.
int Building::LevelCount() const {
    return buildingProgression ? static_cast<int>(buildingProgression->costs.size()) : 0;
}

bool Building::HasLevels() const { return LevelCount() > 0; }

ResourcesAmount Building::CostsForNextLevel() const {
    return buildingProgression ? buildingProgression->GetCostsForNextLevel(currentLevel) : ResourcesAmount{};
}

int Building::CastleLevelForNextLevel() const {
    return buildingProgression ? buildingProgression->GetCastleLevelForNextLevel(currentLevel) : 0;
}

// This and the next two checks dereference the cached unit without a test, so callers must first
// make sure it is set, as Update and CanStartBuild do.
bool Building::IsBuilderSelected() const { return cachedSelectedUnit->GetCurrentRole() == UnitRole::Builder; }
bool Building::IsUnemployedSelected() const { return cachedSelectedUnit->GetCurrentRole() == UnitRole::Unemployed; }
// The comparison is strict: a level 2 builder can raise a building from level 1 to 2, but not from
// 2 to 3.
bool Building::BuilderAllowJob() const { return currentLevel < cachedSelectedUnit->GetCurrentLevel(); }

// --- Lifecycle ---

void Building::OnCreate() { castle = Engine::Handle<Castle>(GetScene().FindObjectOfType<Castle>(true)); }

void Building::OnEnable() {
    if (PlayerDetector* near = detector.Get()) {
        near->OnPlayerEnter.Add(this, &Building::HandlePlayerClose);
        near->OnPlayerExit.Add(this, &Building::HandlePlayerFar);
    }
}

// Mirrors OnEnable with the same object and methods, so switching the building off and on does not
// leave a handler registered twice.
void Building::OnDisable() {
    if (PlayerDetector* near = detector.Get()) {
        near->OnPlayerEnter.Remove(this, &Building::HandlePlayerClose);
        near->OnPlayerExit.Remove(this, &Building::HandlePlayerFar);
    }
}

void Building::HandlePlayerClose() { playerIsClose = true; }

void Building::HandlePlayerFar() {
    playerIsClose = false;
    // Update stops early once the player is away and would leave the old value standing, so it is
    // cleared here.
    canInteract = false;
    if (BuildingPresentor* panel = presentor.Get()) panel->HideAll();
}

// --- Records ---

void Building::Setup(const BuildingSave& data) {
    // The fields are filled before any helper runs, because the visual, the costs and the level
    // label are all worked out from `buildingState` and `currentLevel`.
    CanSkipBuilding = true;
    buildingState = data._state;
    buildDuration = data.buildingDuration;
    buildingTimer = data.buildingTimer;
    currentLevel = data.level;
    if (!HasLevels()) {
        Engine::Log::Error("Building " + GetObject().Name() + " has no price table and cannot be built", &GetObject());
    }
    TrySetNewVisual();
    TrySetNextLevelBuildInfo();
    if (BuildingPresentor* panel = presentor.Get()) panel->Setup(data);
    CheckIfNeedToShowLevel();
    if (BuildingSmoke* effect = smoke.Get()) effect->Setup();
    // The detector of an unavailable building stays switched off until AppearInWillage turns it
    // on.
    if (PlayerDetector* near = detector.Get()) near->GetObject().SetActive(data._state != BuildState::NotAvailable);
}

void Building::Initialize() { Setup(BuildingSave{}); }

// Only state, level and the two times are recorded; the selected unit and `buildCounter` belong to
// the running session.
BuildingSave Building::CaptureBuildingState() const {
    BuildingSave save(buildingState);
    save.level = currentLevel;
    save.buildingDuration = buildDuration;
    save.buildingTimer = buildingTimer;
    return save;
}

SaveState Building::CaptureState() { return CaptureBuildingState(); }

bool Building::RestoringState(const SaveState& state) {
    const auto* data = std::get_if<BuildingSave>(&state);
    // A record of another kind is refused before anything is touched, so the building keeps its
    // present state.
    if (!data) return false;
    Setup(*data);
    return true;
}

// --- Panel ---

void Building::TrySetNewVisual() {
    BuildingPresentor* panel = presentor.Get();
    // The building's own visuals win over the sprites of the shared progression, which serve only
    // when this list is empty.
    if (panel && !levelVisuals.empty()) {
        panel->SetVisual(ClampedEntry(levelVisuals, currentLevel, "levelVisuals", GetObject().Name()));
        return;
    }
    if (panel && buildingProgression && !buildingProgression->sprites.empty()) {
        panel->SetVisual(buildingProgression->GetVisualFor(currentLevel));
    }
}

void Building::SetCostsOnPresentor() const {
    BuildingPresentor* panel = presentor.Get();
    if (!panel || !HasLevels()) return;
    // The builder level shown is the level a builder needs for the next level.
    if (IsCastle()) {
        panel->SetCosts(CostsForNextLevel(), currentLevel + 1);
    } else {
        // Other buildings also show the castle level they need; the castle's own panel leaves that
        // figure out.
        panel->SetCosts(CostsForNextLevel(), CastleLevelForNextLevel(), currentLevel + 1);
    }
}

void Building::TrySetNextLevelBuildInfo() {
    // At the top there is no next level to price.
    if (buildingState == BuildState::MaxLevel) return;
    SetCostsOnPresentor();
    BuildingPresentor* panel = presentor.Get();
    if (panel && HasLevels()) panel->SetSkipCostForBuilding(buildingProgression->GetSkipPriceForNextLevel(currentLevel));
}

void Building::CheckIfNeedToShowLevel() {
    BuildingPresentor* panel = presentor.Get();
    if (!panel) return;
    // Hiding comes first, so each early return below leaves the label hidden, even if an earlier
    // state had shown it.
    panel->HideLevel();
    if (buildingState == BuildState::NotAvailable || buildingState == BuildState::NotBuilt) return;
    if (type == BuildingType::RolePurger || type == BuildingType::Kitchen || type == BuildingType::Mine ||
        type == BuildingType::TrainingPlace) {
        return;
    }
    if (currentLevel != 0) {
        panel->SetLevelNumber(currentLevel);
        panel->ShowLevel();
    }
}

// Returns true only when the panel should be drawn for the selected unit. During a build it shows
// the running build's info and returns false, leaving the cached unit as it was.
bool Building::BeginFrameByPanel(BuildingPresentor* panel) {
    if (!playerIsClose || buildingState == BuildState::NotAvailable || !panel) return false;
    if (buildingState == BuildState::InProgress) {
        panel->ShowInfoWhileBuilding();
        return false;
    }
    const SquadController* party = squad.Get();
    // The cache is renewed each frame and becomes empty without a squad or a selection, so the
    // caller has to test it.
    cachedSelectedUnit = Engine::Handle<Unit>(party ? party->GetSelectedUnit() : nullptr);
    return true;
}

void Building::Update() {
    BuildingPresentor* panel = presentor.Get();
    if (!BeginFrameByPanel(panel)) return;
    if (!cachedSelectedUnit || !IsBuilderSelected()) {
        canInteract = false;
        panel->ShowInfoWhileNobodySelected(buildingState);
        return;
    }
    canInteract = true;
    // Level 0 upwards the costs are set again each frame a builder is selected; at the top level
    // there are none to show.
    if (buildingState != BuildState::MaxLevel) SetCostsOnPresentor();
    // A top-level building offers no further build, whatever the builder's level.
    const bool canBuild = BuilderAllowJob() && buildingState != BuildState::MaxLevel && HasLevels();
    panel->ShowInfoWhileSelectedBuilder(buildingState, canBuild);
}

// --- Building ---

bool Building::CanStartBuild() const {
    if (!playerIsClose || !HasLevels()) return false;
    if (buildingState != BuildState::NotBuilt && buildingState != BuildState::Finished) return false;
    // With 4 table entries the last level is 3: a building at level 2 may still be built, one at
    // level 3 may not.
    if (currentLevel >= LevelCount() - 1) return false;
    const Unit* unit = cachedSelectedUnit.Get();
    const SquadController* party = squad.Get();
    // The selection the panel was drawn for must still be the squad's.
    if (!unit || !party || party->GetSelectedUnit() != unit) return false;
    return IsBuilderSelected() && BuilderAllowJob();
}

// Every condition is checked before the wallet is asked, so a refused build costs nothing and
// nothing after the payment can turn it down.
void Building::TryBuild() {
    if (!CanStartBuild()) return;
    if (loggerCollege) {
        const UnitsQuantity* quantity = GetScene().FindObjectOfType<UnitsQuantity>(true);
        // Exactly 3 settlers are still too few; the fourth opens the build.
        if (!quantity || quantity->GetSettlersCount() <= loggerSchoolSettlersNeeded) {
            ShowCaution(CautionCase::TooEarlyToBuildLoggerSchool);
            return;
        }
    }
    const Castle* village = castle.Get();
    // The castle itself is exempt, otherwise the first castle could never be built.
    if (!IsCastle() && (!village || !village->IsBuilt())) {
        ShowCaution(CautionCase::NoCastle);
        return;
    }
    // For the castle this compares its own current level with what its table asks for.
    if ((village ? village->GetCurrentLevel() : 0) < CastleLevelForNextLevel()) {
        ShowCaution(CautionCase::NeedUpgradeCastle);
        return;
    }
    if (!Wallet::instance) {
        Engine::Log::Error("No wallet to pay the build of " + GetObject().Name(), &GetObject());
        return;
    }
    if (!Wallet::instance->TrySpendResources(CostsForNextLevel())) return;
    cachedSelectedUnit->StartBuild(*this);
    StartBuilding();
}

void Building::StartBuilding() {
    // The duration is looked up from the level before the build, which stays unchanged until
    // FinishBuild.
    buildDuration = buildingProgression ? buildingProgression->GetDurationForNextLevel(currentLevel) : 0.0f;
    buildingTimer = 0.0f;
    buildingState = BuildState::InProgress;
    // Gives this build its own number, by which a late ad reward is matched.
    ++buildCounter;
    if (BuildingSmoke* effect = smoke.Get()) effect->ResetFlag();
    OnStartingBuildProcess.Invoke(*this);
}

// Each call adds one frame's time, so the build stands still while nobody calls this and runs
// faster if it is called more than once per frame. A duration of 0 finishes on the first call.
void Building::PerformBuilding() {
    // Only a running build takes work; a builder sent to a building that is no longer being
    // built is let go by its job.
    if (buildingState != BuildState::InProgress) return;
    if (BuildingSmoke* effect = smoke.Get()) effect->TryStartAnimation();
    buildingTimer += Time().deltaTime;
    if (BuildingPresentor* panel = presentor.Get()) {
        panel->UpdateProgressBar(buildDuration, buildingTimer);
        panel->ShowProgressBar();
        if (CanSkipBuilding) {
            panel->ShowSkipButtonsForBuilding();
        } else {
            panel->HideSkipButtonsForBuilding();
        }
    }
    if (buildingTimer >= buildDuration) FinishBuild();
}

void Building::FinishBuild() {
    // The level goes up first, since the new state and the three refreshes below depend on it.
    // With 4 table entries, going from 1 to 2 gives Finished and from 2 to 3 gives MaxLevel.
    currentLevel += 1;
    buildingState = currentLevel >= LevelCount() - 1 ? BuildState::MaxLevel : BuildState::Finished;
    TrySetNewVisual();
    TrySetNextLevelBuildInfo();
    CheckIfNeedToShowLevel();
    if (BuildingPresentor* panel = presentor.Get()) panel->HandleFinishingBuild();
    if (BuildingSmoke* effect = smoke.Get()) effect->StopAnimation();
    // Raised last, so listeners find the new level, state and panel already in place.
    OnFinishBuildProcess.Invoke();
}

bool Building::CanSkipRunningBuild() const {
    // The timer test matters after a skip: the build is still InProgress until the next
    // PerformBuilding, and without it a second press would charge gems again.
    return CanSkipBuilding && buildingState == BuildState::InProgress && buildingTimer < buildDuration;
}

void Building::SkipBuildingForGems() {
    if (!CanSkipRunningBuild() || !Wallet::instance || !buildingProgression) return;
    if (Wallet::instance->TrySpendDiamonds(buildingProgression->GetSkipPriceForNextLevel(currentLevel))) {
        // Filling the timer does not finish the build by itself; the next PerformBuilding call
        // does, so a builder must still be at work.
        buildingTimer = buildDuration;
    }
}

void Building::SkipBuildingForAds() {
    if (!CanSkipRunningBuild()) return;
    // The reward may come frames later: it names the build it was asked for.
    const Engine::Handle<Building> self(this);
    const int forBuild = buildCounter;
    Ads::RequestReward(GetScene(), [self, forBuild] {
        // The callback holds a handle, not `this`, so a reward that arrives after the building is
        // gone does nothing.
        if (Building* building = self.Get()) building->ConfirmBuildingSkip(forBuild);
    });
}

// If an ad was requested for build 1 and build 2 is running when the reward arrives, 1 no longer
// equals the counter and the timer is left alone.
void Building::ConfirmBuildingSkip(int forBuild) {
    // An old confirmation never finishes a later build for free.
    if (forBuild != buildCounter || buildingState != BuildState::InProgress) return;
    buildingTimer = buildDuration;
}

void Building::AppearInWillage() {
    // Only an unavailable building can appear, so a repeated call cannot throw a built one back to
    // NotBuilt.
    if (buildingState != BuildState::NotAvailable) return;
    buildingState = BuildState::NotBuilt;
    if (PlayerDetector* near = detector.Get()) near->GetObject().SetActive(true);
    // The record is captured after the state change, so the panel is set up as NotBuilt.
    if (BuildingPresentor* panel = presentor.Get()) panel->Setup(CaptureBuildingState());
}
