/*
 * Runs a school that turns settlers into warriors, one at a time, and is built once without
 * upgrades. The cycle starts when Update caches the selected settler and its skip price, and
 * TryTeach charges for that settler and starts the timer. The learner then advances the timer
 * through PerformTeaching until the finish event. Beyond the limit of its own role, a teaching
 * must fit the village's limit of warriors, which counts the learners of all such schools
 * together.
 */
#include "game/buildings/college_for_warriors.h"

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "game/buildings/barrack.h"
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

namespace {

void ShowCaution(CautionCase cautionCase) {
    if (CautionPanel::instance) CautionPanel::instance->ShowCautionMessage(cautionCase);
}

}  // namespace

void CollegeForWarriors::OnCreate() {
    Building::OnCreate();
    // Looked up once. The barrack serves only to choose the caution in TryTeach, and finding none
    // is handled there like an unbuilt one.
    barrack = Engine::Handle<Barrack>(GetScene().FindObjectOfType<Barrack>(true));
}

// --- The learner's side ---

std::vector<Engine::Vector3> CollegeForWarriors::GetTargetPointsSequence() const {
    return SchoolTeaching::PointPositions(pointsSequence);
}

float CollegeForWarriors::GetTransitionProgress() const {
    return SchoolTeaching::Progress(teachingDuration, teachingTimer);
}

void CollegeForWarriors::PerformTeaching() {
    // No skip switch here: the skips always show while a warrior is taught.
    if (SchoolTeaching::AdvanceFrame(collegePresentor.Get(), Time().deltaTime, teachingDuration, teachingTimer, true)) {
        FinishLearning();
    }
}

void CollegeForWarriors::FinishLearning() {
    // The flag drops before the event, so LearnersOnTheirWay no longer counts this learner by the
    // time listeners take over.
    isTeaching = false;
    SchoolTeaching::HidePanel(collegePresentor.Get());
    finishTeaching.Invoke();
}

// --- Prices and rules ---

ResourcesAmount CollegeForWarriors::GetTeachCostForUnemployed() const {
    return SchoolTeaching::CostForSettler(roleProgression, serialNumbersHolder.Get(), givenRole);
}

float CollegeForWarriors::GetTeachDurationForUnemployed() const {
    return SchoolTeaching::DurationForSettler(roleProgression, serialNumbersHolder.Get(), givenRole);
}

// Only the role's own limit is tested here, with no comparison of levels. A missing counter sets
// no limit in this test, but HaveMaxWarriors then refuses every teaching.
bool CollegeForWarriors::CanSelectedUnitBeTeached() const {
    const Unit* unit = cachedSelectedUnit.Get();
    if (!unit) return false;
    const UnitsQuantity* counter = quantity.Get();
    return unit->GetCurrentRole() != UnitRole::Unemployed || !counter || !counter->HaveMaxSettlersForRole(givenRole);
}

// A school teaches one settler at a time, so the number of schools with a running teaching is the
// number of learners. TryTeach gets here only while this school is idle, so it never counts itself
// for the settler being considered.
int CollegeForWarriors::LearnersOnTheirWay() const {
    int learners = 0;
    for (const CollegeForWarriors* school : GetScene().FindObjectsOfType<CollegeForWarriors>(true)) {
        if (school->isTeaching) ++learners;
    }
    return learners;
}

bool CollegeForWarriors::HaveMaxWarriors() const {
    const UnitsQuantity* counter = quantity.Get();
    if (!counter) return true;
    // Learners take a place before they become warriors; otherwise several schools could start
    // together and overshoot the limit. With a limit of 5, 3 warriors and 2 schools teaching, 3 +
    // 2 reaches 5 and the next settler is refused.
    return counter->GetWarriorsCount() + LearnersOnTheirWay() >= counter->currentMaxWarriors;
}

// --- The panel, each frame ---

void CollegeForWarriors::ShowNobody() {
    canInteract = false;
    // Built once: a built school shows no price of a next level it never takes.
    if (CollegePresentor* panel = collegePresentor.Get()) panel->ShowInfoWhileNobodySelected(BuildState::MaxLevel);
}

void CollegeForWarriors::Update() {
    if (!playerIsClose || buildingState == BuildState::NotAvailable) return;
    // A site and a build under way look as at any other building.
    if (!IsBuilt()) {
        Building::Update();
        return;
    }
    CollegePresentor* panel = collegePresentor.Get();
    if (isTeaching) {
        canInteract = false;
        if (panel) panel->ShowInfoWhileLearning();
        return;
    }
    const SquadController* party = squad.Get();
    cachedSelectedUnit = Engine::Handle<Unit>(party ? party->GetSelectedUnit() : nullptr);
    const Unit* unit = cachedSelectedUnit.Get();
    // Unlike at the other schools, a selected builder gets no upgrade panel and a trained unit no
    // further level: only a settler has business here.
    if (!unit || unit->GetCurrentRole() != UnitRole::Unemployed) {
        ShowNobody();
        return;
    }
    canInteract = true;
    // Fixed while the panel is drawn and not worked out again on the tap, so the skip shown while
    // teaching, its charge and its saved value agree.
    cachedSkipPriceForTeaching = roleProgression ? roleProgression->GetSkipPriceForNextLevel(unit->GetCurrentLevel()) : 0;
    if (panel) {
        panel->SetInfoAboutLearner(true, GetTeachCostForUnemployed(), cachedSkipPriceForTeaching);
        // The panel knows only the role's limit. A village full of warriors still shows the
        // settler as teachable, and the tap answers with a caution.
        panel->ShowInfoWhileLearnerSelected(CanSelectedUnitBeTeached());
    }
}

// --- Buttons ---

void CollegeForWarriors::TryBuild() {
    // IsBuilt is true for Finished as well as MaxLevel, so the base's build, which would also
    // start an upgrade, is never reached after the first one.
    if (IsBuilt()) return;
    Building::TryBuild();
}

void CollegeForWarriors::TryTeach() {
    if (isTeaching) {
        ShowCaution(CautionCase::SchoolIsBusy);
        return;
    }
    // The settler the panel was drawn for must still be selected and the kind still have room, or
    // a stale tap would pay for a unit that can no longer be taught.
    Unit* unit = cachedSelectedUnit.Get();
    const SquadController* party = squad.Get();
    // A stale tap ends silently; cautions are kept for refusals the player can act on.
    if (!playerIsClose || !IsBuilt() || !unit || !party || party->GetSelectedUnit() != unit) return;
    if (unit->GetCurrentRole() != UnitRole::Unemployed || !CanSelectedUnitBeTeached()) return;
    // Tested before the wallet, so a refusal for lack of room costs nothing. Without a finished
    // barrack the caution names the barrack as the reason, and with one it names the limit.
    if (HaveMaxWarriors()) {
        const Barrack* home = barrack.Get();
        ShowCaution(home && home->IsBuilt() ? CautionCase::HaveMaxWarriors : CautionCase::NoBarrack);
        return;
    }
    if (!Wallet::instance) {
        Engine::Log::Error("No wallet to pay the teaching at " + GetObject().Name(), &GetObject());
        return;
    }
    // The price comes from the same call that filled the panel. A failed payment leaves the
    // settler where it is and the timer untouched.
    if (!Wallet::instance->TrySpendResources(GetTeachCostForUnemployed())) return;
    unit->StartTransition(this);
    // Read after the settler set off and before it takes the role: price and duration come from
    // the same serial number's list.
    teachingDuration = GetTeachDurationForUnemployed();
    StartTeaching();
}

void CollegeForWarriors::StartTeaching() {
    isTeaching = true;
    teachingTimer = 0.0f;
    // Each start gets its own number, which SkipLearningForAds hands over with the request and
    // ConfirmTeachingSkip compares on return.
    ++teachCounter;
    if (CollegePresentor* panel = collegePresentor.Get()) panel->SetSkipCostForLearning(cachedSkipPriceForTeaching);
}

// A full timer only waits for the learner's next frame, so nothing is left to sell.
bool CollegeForWarriors::CanSkipRunningTeaching() const { return isTeaching && teachingTimer < teachingDuration; }

void CollegeForWarriors::SkipLearningForGems() {
    if (CanSkipRunningTeaching()) TimedSkip::ForGems(cachedSkipPriceForTeaching, teachingDuration, teachingTimer);
}

void CollegeForWarriors::SkipLearningForAds() {
    if (CanSkipRunningTeaching()) TimedSkip::ForVideo(*this, &CollegeForWarriors::ConfirmTeachingSkip, teachCounter);
}

void CollegeForWarriors::ConfirmTeachingSkip(int forTeaching) {
    // An old confirmation never finishes a later teaching for free.
    if (forTeaching != teachCounter || !isTeaching) return;
    // The teaching is not ended here: the learner's next PerformTeaching finds the timer full and
    // runs the usual finish.
    teachingTimer = teachingDuration;
}

// --- Records ---

Engine::Vector3 CollegeForWarriors::GetStandingPointForBuilder() const {
    Engine::Vector3 point = GetEntrancePoint();
    // Moves the builder sideways from the entrance point; the other two coordinates stay as they
    // are.
    point.x += builderOffset;
    return point;
}

void CollegeForWarriors::Setup(const SchoolSave& data) {
    // The building's state goes first, then the teaching is laid over it. The record holds the
    // timer but not which unit is learning.
    Building::Setup(data.building);
    isTeaching = data.teaching.isPerforming;
    teachingDuration = data.teaching.durationValue;
    teachingTimer = data.teaching.timerValue;
    // A restored teaching may still be skipped at the price shown when it was started.
    cachedSkipPriceForTeaching = data.skipPrice;
    if (isTeaching) {
        // Gives the restored teaching a number of its own, so that a confirmation requested before
        // the restore is ignored.
        ++teachCounter;
        if (CollegePresentor* panel = collegePresentor.Get()) panel->SetSkipCostForLearning(data.skipPrice);
    }
}

SaveState CollegeForWarriors::CaptureState() {
    SchoolSave save;
    save.building = CaptureBuildingState();
    save.teaching = BuildingActionSave(isTeaching, teachingDuration, teachingTimer);
    save.skipPrice = cachedSkipPriceForTeaching;
    return save;
}

bool CollegeForWarriors::RestoringState(const SaveState& state) {
    const auto* data = std::get_if<SchoolSave>(&state);
    if (!data) return false;
    Setup(*data);
    return true;
}
