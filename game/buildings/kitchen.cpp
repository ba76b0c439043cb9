/*
 * Runs two timed jobs on one building: turning a settler into the cook, and cooking one meal at a
 * time. Button methods check the rules, pay and set a flag with a zeroed timer; units then advance
 * that timer through PerformTeaching or PerformCooking, and the call that fills it ends the job
 * and raises its event. A meal passes through isCooking, then foodIsReady, then PickUpFood, while
 * canCookNewFood stays false from the finish until EnableCooking. Update only picks the panel view
 * from these flags, so progress depends on the units' calls and not on it.
 */
#include "game/buildings/kitchen.h"

#include <limits>

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "game/buildings/apartment.h"
#include "game/buildings/timed_skip.h"
#include "game/economy/wallet.h"
#include "game/hero/player.h"
#include "game/hero/squad_controller.h"
#include "game/startup/cook_progression.h"
#include "game/startup/economy_settings.h"
#include "game/ui/caution_panel.h"
#include "game/ui/kitchen_presentor.h"
#include "game/units/unit.h"
#include "game/units/units_quantity.h"

// --- Reads ---

bool Kitchen::HasMeals() const { return cookProgression && !cookProgression->costs.empty(); }

// The index moves on only in FinishCooking, so the price shown before an order is the one
// TryStartCooking charges. Without a meal list the cost is a default ResourcesAmount, which is why
// CanStartCooking also asks HasMeals.
ResourcesAmount Kitchen::NextMealCost() const {
    return HasMeals() ? cookProgression->GetCostForCook(nextMealIndex) : ResourcesAmount{};
}

float Kitchen::ConfiguredCookDuration() const { return settings ? settings->cookDuration : defaultCookDuration; }

// Asks the units themselves instead of isTeaching, so a settler still in transition blocks a
// second hire whatever the kitchen's own flag says.
bool Kitchen::AnyUnitGoesToBecomeCook() const {
    for (const Unit* unit : GetScene().FindObjectsOfType<Unit>()) {
        if (unit->IsTransitioningToCook()) return true;
    }
    return false;
}

// foodIsReady and canCookNewFood are both needed: picking the meal up clears the first, but the
// second stays false until EnableCooking.
bool Kitchen::CanStartCooking() const {
    return playerIsClose && IsBuilt() && hasWorker && canCookNewFood && !isCooking && !foodIsReady && !isTeaching &&
           HasMeals();
}

// The timer test matters after a video skip: the timer is full but isCooking holds until the next
// PerformCooking, and a tap in between must not charge gems.
bool Kitchen::CanSkipRunningCooking() const { return CanSkipCooking && isCooking && cookTimer < cookDuration; }

// --- The panel, each frame ---

void Kitchen::Update() {
    KitchenPresentor* panel = kitchenPresentor.Get();
    if (!BeginFrameByPanel(panel)) return;
    const Unit* selected = cachedSelectedUnit.Get();
    if (!IsBuilt()) {
        if (selected && IsBuilderSelected()) {
            canInteract = true;
            SetCostsOnPresentor();
            panel->ShowInfoWhileSelectedBuilder(buildingState, BuilderAllowJob() && HasLevels());
            return;
        }
        canInteract = false;
        panel->ShowInfoWhileNobodySelected(buildingState);
        return;
    }
    // Running work is tested before the selection, so selecting a unit does not replace the
    // progress view with a hire or order button.
    if (isTeaching) {
        panel->ShowInfoWhileLearning();
        return;
    }
    if (isCooking) {
        panel->ShowInfoWhileCooking();
        return;
    }
    // Food is ordered with nobody selected; with the cook hired, selecting a unit falls through to
    // the plain view at the end.
    if (!selected && hasWorker) {
        panel->SetCosts(NextMealCost());
        // Without a meal list there is nothing to order.
        panel->ShowInfoAboutFood(canCookNewFood && HasMeals(), foodIsReady);
        return;
    }
    if (selected && IsUnemployedSelected() && !hasWorker) {
        canInteract = true;
        panel->ShowInfoWhileUnemoployedSelected();
        return;
    }
    canInteract = false;
    panel->ShowInfoWhileNobodySelected(buildingState);
}

// --- Hiring the cook ---

void Kitchen::TryBuild() {
    if (IsBuilt()) return;
    Building::TryBuild();
}

// The base runs first so that the state it leaves is the one overwritten; the other order could
// lose MaxLevel.
void Kitchen::FinishBuild() {
    Building::FinishBuild();
    buildingState = BuildState::MaxLevel;
}

// Checks again what the button was shown for, since the selection may have changed since that
// frame. The flag and timer are set before StartTransition, so the unit finds the teaching already
// open.
void Kitchen::HireUnemployedUnit() {
    if (AnyUnitGoesToBecomeCook()) return;
    if (!playerIsClose || !IsBuilt() || hasWorker || isTeaching || isCooking) return;
    // The settler the button was shown for must still be the squad's selection.
    Unit* unit = cachedSelectedUnit.Get();
    const SquadController* party = squad.Get();
    if (!unit || !party || party->GetSelectedUnit() != unit || unit->GetCurrentRole() != UnitRole::Unemployed) return;
    isTeaching = true;
    teachingDuration = hiringDuration;
    teachingTimer = 0.0f;
    unit->StartTransition(this);
}

// Advances by frame time, so the length does not depend on the frame rate: with 1.99 s on the
// timer, a 0.02 s frame gives 2.01, which passes 2 and finishes the hiring in the same call.
void Kitchen::PerformTeaching() {
    teachingTimer += Time().deltaTime;
    if (KitchenPresentor* panel = kitchenPresentor.Get()) {
        panel->UpdateProgressBar(hiringDuration, teachingTimer);
        panel->ShowProgressBar();
    }
    if (teachingTimer >= hiringDuration) FinishLearning();
}

// The flag is cleared before the event, so listeners already see the teaching as over.
void Kitchen::FinishLearning() {
    isTeaching = false;
    if (KitchenPresentor* panel = kitchenPresentor.Get()) panel->HideProgressBar();
    finishTeaching.Invoke();
}

// A share of the hiring time: 0.5 s of 2 s gives 0.25. It is not clamped, and the last frame can
// push it slightly above 1.
float Kitchen::GetTransitionProgress() const { return teachingTimer / hiringDuration; }

std::vector<Engine::Vector3> Kitchen::GetTargetPointsSequence() const {
    std::vector<Engine::Vector3> points;
    for (const Engine::Handle<Engine::Object>& point : pointsSequence) {
        if (const Engine::Object* object = point.Get()) points.push_back(object->GetTransform().Position());
    }
    // Without a point the settler would stand still forever and never become the cook.
    if (points.empty()) points.push_back(GetEntrancePoint());
    return points;
}

// --- Cooking ---

void Kitchen::TryStartCooking() {
    // The order is rules, settler limit, wallet, payment, start: each refusal returns before
    // anything is spent, and a failed payment starts nothing.
    if (!CanStartCooking()) return;
    if (const UnitsQuantity* counter = quantity.Get(); counter && counter->HaveMaxSettlers()) {
        const Apartment* house = apartment.Get();
        if (CautionPanel::instance) {
            CautionPanel::instance->ShowCautionMessage(house && house->IsBuilt() ? CautionCase::HaveMaxSettlers
                                                                                 : CautionCase::NoApartment);
        }
        return;
    }
    if (!Wallet::instance) {
        Engine::Log::Error("No wallet to pay the meal at " + GetObject().Name(), &GetObject());
        return;
    }
    if (!Wallet::instance->TrySpendResources(NextMealCost())) return;
    StartCooking();
}

// The duration is fixed here for the whole meal, so a later change of settings leaves the running
// one alone. Raising mealCounter makes video confirmations asked for earlier meals stale, and the
// event comes last, when the state is complete.
void Kitchen::StartCooking() {
    cookDuration = ConfiguredCookDuration();
    cookTimer = 0.0f;
    isCooking = true;
    ++mealCounter;
    if (KitchenPresentor* panel = kitchenPresentor.Get()) panel->SetSkipCostForCooking(cookingSkipPrice);
    OnStartCooking.Invoke();
}

void Kitchen::PerformCooking() {
    // The cook's job may still call for a frame after the meal is done.
    if (!isCooking) return;
    cookTimer += Time().deltaTime;
    if (KitchenPresentor* panel = kitchenPresentor.Get()) {
        panel->UpdateProgressBar(cookDuration, cookTimer);
        panel->ShowProgressBar();
        if (CanSkipCooking) {
            panel->ShowSkipButtonsForCooking();
        } else {
            panel->HideSkipButtonsForCooking();
        }
    }
    // The only place that ends cooking; a skip just fills the timer and lets this test finish the
    // meal on the cook's next frame.
    if (cookTimer >= cookDuration) FinishCooking();
}

// Flags and index are updated before the event, so a listener reads the finished state and the
// next meal's price.
void Kitchen::FinishCooking() {
    isCooking = false;
    foodIsReady = true;
    canCookNewFood = false;
    // A save may hold any counter: the price reads clamp it, and it never overflows.
    if (nextMealIndex < std::numeric_limits<int>::max()) nextMealIndex += 1;
    if (KitchenPresentor* panel = kitchenPresentor.Get()) {
        panel->ShowFood();
        panel->HideProgressBar();
        panel->HideSkipButtonsForCooking();
    }
    OnFinishCooking.Invoke();
}

// Leaves canCookNewFood alone: taking the meal does not yet allow another order.
void Kitchen::PickUpFood() {
    // The hero carries one meal at a time, and only from beside the kitchen.
    Player* hero = player.Get();
    if (!foodIsReady || !playerIsClose || !hero || hero->HasFood()) return;
    hero->AddFoodResource();
    foodIsReady = false;
    if (KitchenPresentor* panel = kitchenPresentor.Get()) {
        panel->HideFood();
        panel->HideGetFoodButton();
        panel->HideFoodOutline();
    }
}

void Kitchen::SkipCookingForGems() {
    if (CanSkipRunningCooking()) TimedSkip::ForGems(cookingSkipPrice, cookDuration, cookTimer);
}

// Passes the current mealCounter along, so the answer can be matched to this meal however late it
// comes.
void Kitchen::SkipCookingForAds() {
    if (CanSkipRunningCooking()) TimedSkip::ForVideo(*this, &Kitchen::ConfirmCookSkip, mealCounter);
}

// If a video was asked for during meal 3 and meal 4 is now cooking, 3 differs from 4 and nothing
// happens. The isCooking test covers a meal that ended with no new one started.
void Kitchen::ConfirmCookSkip(int forMeal) {
    // An old confirmation never finishes a later meal for free.
    if (forMeal != mealCounter || !isCooking) return;
    cookTimer = cookDuration;
}

// --- Records ---

void Kitchen::Setup(const KitchenSave& data) {
    // Works on a copy because the record is const, and corrects the state before the base setup
    // reads it.
    BuildingSave building = data.building;
    // A kitchen saved as built below its top is the same built kitchen: it has no upgrade.
    if (building._state == BuildState::Finished) building._state = BuildState::MaxLevel;
    Building::Setup(building);
    // Not part of the record, so each setup offers the skip again.
    CanSkipCooking = true;
    hasWorker = data.hasWorker;
    canCookNewFood = data.canCookNewFood;
    foodIsReady = data.foodIsReady;
    nextMealIndex = data.nextMealIndex;
    isCooking = data.cooking.isPerforming;
    // A meal under way keeps the time it was started with; the next takes the page's.
    cookDuration = isCooking && data.cooking.durationValue > 0.0f ? data.cooking.durationValue : ConfiguredCookDuration();
    // A timer that is not a number would never reach its duration: the work starts over instead.
    cookTimer = data.cooking.timerValue >= 0.0f ? data.cooking.timerValue : 0.0f;
    isTeaching = data.teaching.isPerforming;
    // The saved teaching duration is ignored, since PerformTeaching measures against the constant.
    teachingDuration = hiringDuration;
    teachingTimer = data.teaching.timerValue >= 0.0f ? data.teaching.timerValue : 0.0f;
    KitchenPresentor* panel = kitchenPresentor.Get();
    if (isCooking) {
        // A restored meal counts as a new one, so a confirmation asked for before the restore no
        // longer matches.
        ++mealCounter;
        if (panel) panel->SetSkipCostForCooking(cookingSkipPrice);
    }
    if (panel) {
        if (foodIsReady) {
            panel->ShowFood();
        } else {
            panel->HideFood();
        }
    }
}

// mealCounter is left out: it only tells meals apart while the program runs. The cooking duration
// is kept so that Setup can resume the meal at its own length.
SaveState Kitchen::CaptureState() {
    KitchenSave save;
    save.building = CaptureBuildingState();
    save.cooking = BuildingActionSave(isCooking, cookDuration, cookTimer);
    save.teaching = BuildingActionSave(isTeaching, teachingDuration, teachingTimer);
    save.nextMealIndex = nextMealIndex;
    save.hasWorker = hasWorker;
    save.canCookNewFood = canCookNewFood;
    save.foodIsReady = foodIsReady;
    return save;
}

bool Kitchen::RestoringState(const SaveState& state) {
    // A record of another kind gives null here, and the kitchen is left unchanged.
    const auto* data = std::get_if<KitchenSave>(&state);
    if (!data) return false;
    Setup(*data);
    return true;
}
