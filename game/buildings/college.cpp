/*
 * Runs a school that teaches one unit at a time and can itself be upgraded. Each frame near the
 * hero, Update caches the selected unit and draws the panel for it; TryTeach then checks that same
 * unit, takes the price, sends it in and starts the timer. The learner's calls to PerformTeaching
 * fill the timer, and the full timer ends the teaching and raises the finish event. Skips act on
 * that timer too, so the learner leaves by the same path either way.
 */
#include "game/buildings/college.h"

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "game/buildings/school_teaching.h"
#include "game/buildings/timed_skip.h"
#include "game/economy/wallet.h"
#include "game/hero/squad_controller.h"
#include "game/startup/unit_progression.h"
#include "game/ui/caution_panel.h"
#include "game/ui/college_presentor.h"
#include "game/units/serial_numbers_holder.h"
#include "game/units/unit.h"
#include "game/units/units_quantity.h"

// --- The learner's side ---

std::vector<Engine::Vector3> College::GetTargetPointsSequence() const {
    return SchoolTeaching::PointPositions(pointsSequence);
}

float College::GetTransitionProgress() const {
    return SchoolTeaching::Progress(teachingDuration, teachingTimer);
}

void College::PerformTeaching() {
    if (SchoolTeaching::AdvanceFrame(collegePresentor.Get(), Time().deltaTime, teachingDuration, teachingTimer,
                                     CanSkipTeaching)) {
        FinishLearning();
    }
}

void College::FinishLearning() {
    // Cleared before the event is raised, so a listener that looks at the school already finds it
    // free for the next learner.
    isTeaching = false;
    SchoolTeaching::HidePanel(collegePresentor.Get());
    finishTeaching.Invoke();
}

// --- Prices and rules ---

ResourcesAmount College::GetTeachCostForUnemployed() const {
    return SchoolTeaching::CostForSettler(roleProgression, serialNumbersHolder.Get(), givenRole);
}

ResourcesAmount College::GetTeachCostForSameRole() const {
    const Unit* unit = cachedSelectedUnit.Get();
    if (!roleProgression || !unit) return {};
    return roleProgression->GetCostsForNextLevel(unit->GetCurrentLevel(), unit->GetSerialNumber());
}

// The first-harvester price comes before the unit and the balance record are looked at. With
// givenRole WoodCutter and a count of 0 the answer is 100 gold; with a count of 1 the selected
// unit decides which list is read. A missing counter is treated like a count of 0.
ResourcesAmount College::GetTeachCost() const {
    if (givenRole == UnitRole::RockCrasher || givenRole == UnitRole::WoodCutter) {
        const UnitsQuantity* counter = quantity.Get();
        if (!counter || counter->GetCountForRole(givenRole) == 0) {
            ResourcesAmount gold;
            gold.gold = firstHarvesterGold;
            return gold;
        }
    }
    const Unit* unit = cachedSelectedUnit.Get();
    if (unit && unit->GetCurrentRole() == UnitRole::Unemployed) return GetTeachCostForUnemployed();
    return GetTeachCostForSameRole();
}

float College::GetTeachDuration() const {
    const Unit* unit = cachedSelectedUnit.Get();
    // A zero duration means the timer is full from the start, so CanSkipRunningTeaching offers
    // nothing to skip.
    if (!roleProgression || !unit) return 0.0f;
    if (unit->GetCurrentRole() == UnitRole::Unemployed) {
        return SchoolTeaching::DurationForSettler(roleProgression, serialNumbersHolder.Get(), givenRole);
    }
    return roleProgression->GetDurationForNextLevel(unit->GetCurrentLevel(), unit->GetSerialNumber());
}

bool College::CanSelectedUnitBeTeached() const {
    const Unit* unit = cachedSelectedUnit.Get();
    if (!unit) return false;
    if (unit->GetCurrentRole() == UnitRole::Unemployed) {
        // The room for the trade is tested for settlers only, because a worker of the trade adds
        // nobody to it.
        const UnitsQuantity* counter = quantity.Get();
        if (counter && counter->HaveMaxSettlersForRole(givenRole)) return false;
    }
    // The level compared is the one the unit has before the teaching: at a level 2 school a level
    // 2 worker passes and a level 3 worker is refused.
    return currentLevel >= unit->GetCurrentLevel();
}

// Being a learner is wider than being teachable now. A wood cutter above its school's level is
// still a learner, so the panel shows it, while CanSelectedUnitBeTeached refuses the teaching.
// TryTeach asks for both.
bool College::IsLearner(const Unit& unit) const {
    const UnitRole role = unit.GetCurrentRole();
    if (role == UnitRole::Unemployed) return true;
    if (IsWarrior(givenRole) || role != givenRole) return false;
    // A builder above the builders' school's level is there to upgrade it, not to learn.
    return role != UnitRole::Builder || currentLevel >= unit.GetCurrentLevel();
}

// --- The panel, each frame ---

void College::ShowNobody() {
    canInteract = false;
    // At MaxLevel there is no next level to price, so the costs are left alone.
    if (buildingState != BuildState::MaxLevel) SetCostsOnPresentor();
    if (CollegePresentor* panel = collegePresentor.Get()) panel->ShowInfoWhileNobodySelected(buildingState);
}

void College::ShowLearnerPanel(const Unit& unit, ResourcesAmount costs) {
    canInteract = true;
    // Kept in a field because TryTeach does not work it out again: StartTeaching shows this
    // number, the gem skip charges it and the record saves it.
    cachedSkipPriceForTeaching = roleProgression ? roleProgression->GetSkipPriceForNextLevel(unit.GetCurrentLevel()) : 0;
    if (CollegePresentor* panel = collegePresentor.Get()) {
        // A level raise reads "button_teach" as well.
        panel->SetInfoAboutLearner(true, costs, cachedSkipPriceForTeaching);
        panel->ShowInfoWhileLearnerSelected(CanSelectedUnitBeTeached());
    }
}

void College::Update() {
    if (!playerIsClose || buildingState == BuildState::NotAvailable) return;
    // A site and a build under way look as at any other building.
    if (!IsBuilt()) {
        Building::Update();
        return;
    }
    CollegePresentor* panel = collegePresentor.Get();
    // A running teaching is handled before the selection is read, so the panel shows its progress
    // whichever unit the hero has selected meanwhile.
    if (isTeaching) {
        canInteract = false;
        if (panel) panel->ShowInfoWhileLearning();
        return;
    }
    const SquadController* party = squad.Get();
    cachedSelectedUnit = Engine::Handle<Unit>(party ? party->GetSelectedUnit() : nullptr);
    const Unit* unit = cachedSelectedUnit.Get();
    if (!unit) {
        ShowNobody();
        return;
    }
    const UnitRole role = unit->GetCurrentRole();
    if (role == UnitRole::Unemployed) {
        ShowLearnerPanel(*unit, GetTeachCost());
        return;
    }
    if (role == UnitRole::Builder) {
        // A builder's level decides what the visit is for. At a level 1 school a level 2 builder
        // gets the building's own upgrade panel, while a level 1 builder goes on to the learner's
        // checks, which only the builders' school lets it pass.
        if (currentLevel < unit->GetCurrentLevel()) {
            // A builder of a higher level than the school may upgrade it.
            Building::Update();
            return;
        }
        if (givenRole != UnitRole::Builder) {
            // This builder can neither upgrade this school nor learn its trade, so no action is
            // offered.
            canInteract = false;
            if (panel) panel->ShowInfoWhileNobodySelected(buildingState);
            return;
        }
    }
    if (!IsLearner(*unit)) {
        ShowNobody();
        return;
    }
    ShowLearnerPanel(*unit, GetTeachCostForSameRole());
}

// --- Buttons ---

void College::TryTeach() {
    if (isTeaching) {
        if (CautionPanel::instance) CautionPanel::instance->ShowCautionMessage(CautionCase::SchoolIsBusy);
        return;
    }
    // The unit the panel was drawn for must still be selected and still be a learner here, or a
    // stale tap would pay for a unit that can no longer be taught.
    Unit* unit = cachedSelectedUnit.Get();
    const SquadController* party = squad.Get();
    if (!playerIsClose || !IsBuilt() || !unit || !party || party->GetSelectedUnit() != unit) return;
    if (!IsLearner(*unit) || !CanSelectedUnitBeTeached()) return;
    if (!Wallet::instance) {
        Engine::Log::Error("No wallet to pay the teaching at " + GetObject().Name(), &GetObject());
        return;
    }
    // Paying is the last step that can refuse. Everything that could turn the unit away is tested
    // above, so once the price is taken the teaching does start.
    if (!Wallet::instance->TrySpendResources(GetTeachCost())) return;
    // Read before the unit walks in: the duration follows the role it has now.
    const float duration = GetTeachDuration();
    unit->StartTransition(this);
    // Set before StartTeaching, whose event may lead listeners to read the progress; they would
    // otherwise see the last teaching's duration.
    teachingDuration = duration;
    StartTeaching();
}

void College::StartTeaching() {
    isTeaching = true;
    teachingTimer = 0.0f;
    // A new number makes any video confirmation still waiting for an earlier teaching stale.
    ++teachCounter;
    if (CollegePresentor* panel = collegePresentor.Get()) panel->SetSkipCostForLearning(cachedSkipPriceForTeaching);
    OnStartLearning.Invoke();
}

bool College::CanSkipRunningTeaching() const {
    // The last test covers the gap between a full timer and the learner's next frame: a skip there
    // would be paid for nothing.
    return CanSkipTeaching && isTeaching && teachingTimer < teachingDuration;
}

void College::SkipLearningForGems() {
    if (CanSkipRunningTeaching()) TimedSkip::ForGems(cachedSkipPriceForTeaching, teachingDuration, teachingTimer);
}

void College::SkipLearningForAds() {
    if (CanSkipRunningTeaching()) TimedSkip::ForVideo(*this, &College::ConfirmTeachingSkip, teachCounter);
}

// The number is the one handed over when the video was asked for. If it was asked during teaching
// 3 and is confirmed during teaching 4, 3 differs from 4 and the timer is left alone.
void College::ConfirmTeachingSkip(int forTeaching) {
    // An old confirmation never finishes a later teaching for free.
    if (forTeaching != teachCounter || !isTeaching) return;
    // Only the timer is filled; the finish itself waits for the learner's next PerformTeaching.
    teachingTimer = teachingDuration;
}

// --- Records ---

Engine::Vector3 College::GetStandingPointForBuilder() const {
    Engine::Vector3 point = GetEntrancePoint();
    point.x += builderOffset;
    return point;
}

void College::Setup(const SchoolSave& data) {
    Building::Setup(data.building);
    // The switch is not part of the record, so each restore or new game offers the skips again.
    CanSkipTeaching = true;
    isTeaching = data.teaching.isPerforming;
    teachingDuration = data.teaching.durationValue;
    teachingTimer = data.teaching.timerValue;
    // A restored teaching may still be skipped at the price shown when it was started.
    cachedSkipPriceForTeaching = data.skipPrice;
    if (isTeaching) {
        // The counter is not saved either. A restored teaching takes a fresh number, so a
        // confirmation asked for before the restore cannot match it.
        ++teachCounter;
        if (CollegePresentor* panel = collegePresentor.Get()) panel->SetSkipCostForLearning(data.skipPrice);
    }
}

SaveState College::CaptureState() {
    SchoolSave save;
    save.building = CaptureBuildingState();
    save.teaching = BuildingActionSave(isTeaching, teachingDuration, teachingTimer);
    save.skipPrice = cachedSkipPriceForTeaching;
    return save;
}

bool College::RestoringState(const SaveState& state) {
    const auto* data = std::get_if<SchoolSave>(&state);
    // A record of another kind gives null here, and the school is left as it was.
    if (!data) return false;
    Setup(*data);
    return true;
}
