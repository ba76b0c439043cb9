/*
 * Drives four tutorial steps around the village. StartStep looks up the scene objects a step
 * needs, StepUpdate steers the pointer or searches for a newcomer, and an event from the kitchen,
 * a unit or the storage leads to EndByItself; the soup-carrying step has no such event and relies
 * on its trigger instead. A lookup may find nothing, so handles are resolved and checked where
 * they are used. The event handlers capture the step itself, which is why subscription ids are
 * kept and the handlers removed once they have served.
 */
#include "game/tutorial/village_steps.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/scene/scene.h"
#include "game/buildings/campfire.h"
#include "game/buildings/kitchen.h"
#include "game/buildings/storage.h"
#include "game/hero/player.h"
#include "game/hero/squad_controller.h"
#include "game/tutorial/pointer_brain.h"
#include "game/tutorial/step_ending_trigger.h"
#include "game/ui/ui_controller.h"
#include "game/units/unemployed_job.h"
#include "game/units/unit.h"
#include "game/units/unit_spawner.h"

namespace Vastholm::Tutorial {

namespace {

template <class T>
Engine::Handle<T> FindSingle(const Engine::Scene& scene) {
    return Engine::Handle<T>(scene.FindObjectOfType<T>(true));
}

PointerTargetData PointAt(Engine::Object& target, PointerTargetType type, bool smooth) {
    return {Engine::Handle<Engine::Object>(target), type, smooth};
}

PointerTargetData PointAt(const Engine::Handle<Engine::Object>& target, PointerTargetType type, bool smooth) {
    return {target, type, smooth};
}

}  // namespace

// --- Step_BaitNewSettler ---

void Step_BaitNewSettler::StartStep(StepFinishCallback callback) {
    TutorialStep::StartStep(std::move(callback));
    kitchen = FindSingle<Kitchen>(GetScene());
    campfire = FindSingle<Campfire>(GetScene());
    player = FindSingle<Player>(GetScene());
    controller = FindSingle<UIController>(GetScene());
    if (StepEndingTrigger* ending = trigger.Get()) {
        // A second start before the trigger has fired would otherwise leave two handlers behind,
        // and the hold would run twice.
        if (arrivalSubscription != 0) ending->OnEndStep.Remove(arrivalSubscription);
        // Added after the finish callback, so it runs once the next step has started.
        arrivalSubscription = ending->OnEndStep.Add([this] { HoldForArrival(); });
    }
}

// Runs once per start: it drops its own subscription while the event is being raised, then stops
// the hero and shows the frame. This step does not give movement back or close the frame again.
void Step_BaitNewSettler::HoldForArrival() {
    if (StepEndingTrigger* ending = trigger.Get()) ending->OnEndStep.Remove(arrivalSubscription);
    arrivalSubscription = 0;
    if (Player* hero = player.Get()) hero->DisableMovement();
    if (UIController* ui = controller.Get()) ui->ShowCinematicFrame();
}

void Step_BaitNewSettler::StepUpdate() {
    PointerBrain* pointer = Pointer();
    const Player* hero = player.Get();
    Kitchen* cooking = kitchen.Get();
    Campfire* fire = campfire.Get();
    // With one of the scene objects gone there is no target to choose, so the pointer hides rather
    // than staying on its last one.
    if (!pointer || !hero || !cooking || !fire) {
        if (pointer) pointer->SetHiding();
        return;
    }
    // Carried food is tested before the kitchen's state, so a hero with soup in hand is sent to
    // the campfire even while foodIsReady is set. From afar the pointer marks the building; once
    // the hero is close it moves on to the button.
    if (hero->HasFood()) {
        pointer->SetTarget(fire->PlayerIsClose() ? PointAt(putFoodButton, PointerTargetType::Button, true)
                                                 : PointAt(fire->GetObject(), PointerTargetType::Building, true));
    } else if (!cooking->foodIsReady) {
        pointer->SetHiding();
    } else {
        pointer->SetTarget(cooking->PlayerIsClose() ? PointAt(soupButton, PointerTargetType::Button, true)
                                                    : PointAt(cooking->GetObject(), PointerTargetType::Building, true));
    }
}

// --- Step_MakeSoup ---

void Step_MakeSoup::StartStep(StepFinishCallback callback) {
    TutorialStep::StartStep(std::move(callback));
    kitchen = FindSingle<Kitchen>(GetScene());
    squad = FindSingle<SquadController>(GetScene());
    if (Kitchen* cooking = kitchen.Get()) cookedSubscription = cooking->OnFinishCooking.Add([this] { EndByItself(); });
}

// The id from StartStep is needed here: a handler left in place would call EndByItself for a meal
// finished after the step is over.
void Step_MakeSoup::StepEnded() {
    if (Kitchen* cooking = kitchen.Get()) cooking->OnFinishCooking.Remove(cookedSubscription);
    cookedSubscription = 0;
}

void Step_MakeSoup::StepUpdate() {
    PointerBrain* pointer = Pointer();
    Kitchen* cooking = kitchen.Get();
    if (!pointer) return;
    // Until the kitchen has a worker the pointer stays hidden, wherever the hero stands.
    if (!cooking || !cooking->hasWorker) {
        pointer->SetHiding();
    } else if (cooking->PlayerIsClose()) {
        const SquadController* party = squad.Get();
        // A selected unit hides the pointer even beside the kitchen. A missing squad controller
        // counts as nothing selected, so the cook button is still marked.
        if (party && party->GetSelectedUnit()) {
            pointer->SetHiding();
        } else {
            pointer->SetTarget(PointAt(cookButton, PointerTargetType::Button, true));
        }
    } else {
        pointer->SetTarget(PointAt(cooking->GetObject(), PointerTargetType::Building, true));
    }
}

// --- Step_WaitForNewSettler ---

void Step_WaitForNewSettler::StartStep(StepFinishCallback callback) {
    TutorialStep::StartStep(std::move(callback));
    spawner = FindSingle<UnitSpawner>(GetScene());
    callbackWasSet = false;
    // Emptying the handle lets StepUpdate search again when the step is started another time.
    newSettler.Reset();
    // Stays set for the whole wait; the arrival handler clears it through EndStepReaction.
    if (UnitSpawner* maker = spawner.Get()) maker->CloseSpawn = true;
}

// Repeats the search on each update until a unit matches, since the newcomer may not exist yet
// when the step starts. After that the arrival callback alone decides the end.
void Step_WaitForNewSettler::StepUpdate() {
    if (newSettler) return;
    Unit* found = nullptr;
    GetScene().ForEachObjectOfType<Unit>([&found](Unit& unit) {
        // The visitor has no way to stop the walk, so later units fall through once found is set
        // and the first match wins. With three unemployed units, the first already at the
        // campfire, the second is taken and the third ignored.
        if (found || unit.GetCurrentRole() != UnitRole::Unemployed) return;
        const UnemployedJob* job = unit.unemployedJob.Get();
        if (job && !job->reachedCampfire) found = &unit;
    });
    if (!found) return;
    newSettler = Engine::Handle<Unit>(*found);
    arrivalSubscription = found->ReachCampfireCallbackForTutorial.Add([this] {
        // The spawner flag is cleared before the step ends, while this step is still the running
        // one.
        EndStepReaction();
        EndByItself();
    });
    callbackWasSet = true;
}

void Step_WaitForNewSettler::EndStepReaction() {
    if (UnitSpawner* maker = spawner.Get()) maker->CloseSpawn = false;
}

void Step_WaitForNewSettler::StepEnded() {
    // If no newcomer was ever picked the handle is empty and there is nothing to unsubscribe from.
    if (Unit* unit = newSettler.Get()) unit->ReachCampfireCallbackForTutorial.Remove(arrivalSubscription);
    arrivalSubscription = 0;
}

// --- Step_WaitForDeliverWood ---

void Step_WaitForDeliverWood::StartStep(StepFinishCallback callback) {
    TutorialStep::StartStep(std::move(callback));
    storage = FindSingle<Storage>(GetScene());
    squad = FindSingle<SquadController>(GetScene());
    logger = Engine::Handle<Unit>(FindUnitWithRole(UnitRole::WoodCutter));
    if (Storage* place = storage.Get()) {
        deliverySubscription = place->OnResourceDelivered.Add([this] { TriggerEndStep(); });
    }
    // Must follow the lookups above: without the logger and the storage it returns at once, and
    // without the squad it could not tell a squad member from a free unit.
    MoveLoggerNextToStorage();
}

void Step_WaitForDeliverWood::MoveLoggerNextToStorage() {
    Unit* unit = logger.Get();
    const Storage* place = storage.Get();
    if (!unit || !place) return;
    // A squad member is only released, never moved, however far away it is.
    if (const SquadController* party = squad.Get(); party && party->HasUnit(*unit)) {
        unit->KickFromSquad();
        return;
    }
    const Engine::Vector3 entrance = place->GetEntrancePoint();
    Engine::Transform& transform = unit->GetTransform();
    // Only the x distance counts, and y and z are kept. With the entrance at x 10 and a distance
    // of 3, a unit at 12 stays and one at 14 is put at 13. A negative distance places the unit on
    // the other side, at 7, which is why the comparison takes its absolute value.
    if (std::abs(transform.Position().x - entrance.x) > std::abs(distanceToStorageForSpawn)) {
        const Engine::Vector3 at = transform.Position();
        transform.SetPosition({entrance.x + distanceToStorageForSpawn, at.y, at.z});
    }
}

// Unsubscribes before ending, so a further delivery cannot end the step a second time.
void Step_WaitForDeliverWood::TriggerEndStep() {
    StepEnded();
    EndByItself();
}

void Step_WaitForDeliverWood::StepEnded() {
    if (Storage* place = storage.Get()) place->OnResourceDelivered.Remove(deliverySubscription);
    deliverySubscription = 0;
}

}  // namespace Vastholm::Tutorial
