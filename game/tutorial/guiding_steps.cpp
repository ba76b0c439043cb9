/*
 * Leads a unit to a tree, a school or the training ground and, for all but the wood step, listens
 * for the work there to finish. StartStep finds the objects and subscribes, and StepUpdate passes
 * the current unit, place and button to GuideUnitToPlace. The start event sets isWaiting, which
 * stops the guiding until the finish event ends the step. The callbacks capture the step itself,
 * so StepEnded has to remove them from the same object they were added to.
 */
#include "game/tutorial/guiding_steps.h"

#include "engine/scene/scene.h"
#include "game/buildings/building.h"
#include "game/buildings/college.h"
#include "game/buildings/training_place.h"
#include "game/hero/player.h"
#include "game/hero/squad_controller.h"
#include "game/tutorial/guiding_rule.h"
#include "game/tutorial/pointer_brain.h"
#include "game/ui/ui_controller.h"
#include "game/units/resource_tree.h"
#include "game/units/unit.h"
#include "game/units/unit_role_provider.h"

namespace Vastholm::Tutorial {

namespace {

// The builders' second level, which the tutorial's training gives.
constexpr int trainedBuilderLevel = 2;

template <class T>
Engine::Handle<T> FindSingle(const Engine::Scene& scene) {
    return Engine::Handle<T>(scene.FindObjectOfType<T>(true));
}

// Looks `unit` up again while it is missing: a restore may not have given the role out yet.
void LookUp(const TutorialStep& step, Engine::Handle<Unit>& unit, UnitRole role) {
    // A unit that has changed its role is replaced too, since its handle alone would still be
    // valid.
    if (!unit || unit->GetCurrentRole() != role) unit = Engine::Handle<Unit>(step.FindUnitWithRole(role));
}

}  // namespace

// --- Step_GetWood ---

void Step_GetWood::StartStep(StepFinishCallback callback) {
    TutorialStep::StartStep(std::move(callback));
    squad = FindSingle<SquadController>(GetScene());
    tree = FindSingle<ResourceTree>(GetScene());
    logger = Engine::Handle<Unit>(FindUnitWithRole(UnitRole::WoodCutter));
}

// Only guides the player and has no ending of its own.
void Step_GetWood::StepUpdate() {
    PointerBrain* pointer = Pointer();
    if (!pointer) return;
    LookUp(*this, logger, UnitRole::WoodCutter);
    ResourceTree* source = tree.Get();
    // The place is null when there is no tree, which makes GuideUnitToPlace hide the pointer.
    GuideUnitToPlace(*pointer, squad.Get(), logger.Get(), source ? &source->GetObject() : nullptr,
                     source && source->PlayerIsClose(), harvestButton);
}

// --- Step_TeachSomebody ---

void Step_TeachSomebody::StartStep(StepFinishCallback callback) {
    TutorialStep::StartStep(std::move(callback));
    isWaiting = false;
    Building* building = provider.Get();
    providerInterface = building ? building->AsRoleProvider() : nullptr;
    // A provider that is no college leaves this handle empty, and the skip flag is then left alone
    // both here and when the transition finishes.
    college = Engine::Handle<College>(building ? building->As<College>() : nullptr);
    if (College* school = college.Get()) school->CanSkipTeaching = false;
    squad = FindSingle<SquadController>(GetScene());
    // With no unemployed unit yet, StepUpdate goes on looking and subscribes when one turns up.
    if (Unit* unit = FindUnitWithRole(UnitRole::Unemployed)) Listen(*unit);
}

// Keeps the unit together with its two subscription ids, because StepEnded must remove them from
// this very unit.
void Step_TeachSomebody::Listen(Unit& unit) {
    settler = Engine::Handle<Unit>(unit);
    startSubscription = unit.StartTransitionCallbackForTutorial.Add([this] { HandleStartTransition(); });
    finishSubscription = unit.FinishTransitionCallbackForTutorial.Add([this] { HandleFinishTransition(); });
}

void Step_TeachSomebody::HandleFinishTransition() {
    // Gives back the skipping that StartStep switched off.
    if (College* school = college.Get()) school->CanSkipTeaching = true;
    EndByItself();
}

void Step_TeachSomebody::StepEnded() {
    // Goes through the handle, so a settler that no longer exists is passed over. The handle is
    // cleared last, as the removal still needs it.
    if (Unit* unit = settler.Get()) {
        unit->StartTransitionCallbackForTutorial.Remove(startSubscription);
        unit->FinishTransitionCallbackForTutorial.Remove(finishSubscription);
    }
    startSubscription = finishSubscription = 0;
    settler.Reset();
}

void Step_TeachSomebody::StepUpdate() {
    PointerBrain* pointer = Pointer();
    if (!pointer) return;
    if (isWaiting) {
        pointer->SetHiding();
        return;
    }
    // Only a missing settler is looked up, not one whose role has changed: teaching changes the
    // role, and the step has to stay with the same unit until the transition ends.
    if (!settler) {
        if (Unit* unit = FindUnitWithRole(UnitRole::Unemployed)) Listen(*unit);
    }
    Building* building = provider.Get();
    GuideUnitToPlace(*pointer, squad.Get(), settler.Get(), building ? &building->GetObject() : nullptr,
                     building && building->PlayerIsClose(), teachButton);
}

// --- Step_TrainBuilder ---

void Step_TrainBuilder::StartStep(StepFinishCallback callback) {
    TutorialStep::StartStep(std::move(callback));
    squad = FindSingle<SquadController>(GetScene());
    builder = Engine::Handle<Unit>(FindUnitWithRole(UnitRole::Builder));
    isWaiting = false;
    if (College* teacher = school.Get()) {
        startSubscription = teacher->OnStartLearning.Add([this] { HandleStartTeaching(); });
        finishSubscription = teacher->OnFinishTeaching().Add([this] { TriggerEndStep(); });
    }
    // Comes after subscribing, so that TriggerEndStep removes what was just added and the step
    // ends within its own start.
    if (AlreadyTrained()) TriggerEndStep();
}

bool Step_TrainBuilder::AlreadyTrained() const {
    const Unit* unit = builder.Get();
    // Without a builder the answer is no, and StepUpdate asks again when it looks one up.
    return unit && unit->GetCurrentLevel() >= trainedBuilderLevel;
}

void Step_TrainBuilder::HandleStartTeaching() {
    if (PointerBrain* pointer = Pointer()) pointer->SetHiding();
    isWaiting = true;
}

void Step_TrainBuilder::TriggerEndStep() {
    // Unsubscribes first, so a later lesson at this school can't end the step again.
    StepEnded();
    EndByItself();
}

void Step_TrainBuilder::StepEnded() {
    if (College* teacher = school.Get()) {
        teacher->OnStartLearning.Remove(startSubscription);
        teacher->OnFinishTeaching().Remove(finishSubscription);
    }
    startSubscription = finishSubscription = 0;
}

void Step_TrainBuilder::StepUpdate() {
    // HandleStartTeaching has already hidden the pointer, and guiding on would bring it back.
    if (isWaiting) return;
    PointerBrain* pointer = Pointer();
    if (!pointer) return;
    if (!builder) {
        LookUp(*this, builder, UnitRole::Builder);
        // A builder restored only now may have been trained already.
        if (AlreadyTrained()) {
            TriggerEndStep();
            return;
        }
    }
    College* teacher = school.Get();
    GuideUnitToPlace(*pointer, squad.Get(), builder.Get(), teacher ? &teacher->GetObject() : nullptr,
                     teacher && teacher->PlayerIsClose(), teachButton);
}

// --- Step_TrainKnight ---

void Step_TrainKnight::StartStep(StepFinishCallback callback) {
    TutorialStep::StartStep(std::move(callback));
    squad = FindSingle<SquadController>(GetScene());
    trainingField = FindSingle<TrainingPlace>(GetScene());
    knight = Engine::Handle<Unit>(FindUnitWithRole(UnitRole::Knight));
    if (TrainingPlace* field = trainingField.Get()) {
        startSubscription = field->OnStartTraining.Add([this] { HandleStartTraining(); });
        finishSubscription = field->OnFinishTraining.Add([this] { TriggerEndStep(); });
    }
    isWaiting = false;
}

// Holds the hero, shows the frame and blocks skipping while the training runs; TriggerEndStep
// undoes all three.
void Step_TrainKnight::HandleStartTraining() {
    if (PointerBrain* pointer = Pointer()) pointer->SetHiding();
    if (Player* hero = GetScene().FindObjectOfType<Player>()) hero->DisableMovement();
    if (UIController* ui = GetScene().FindObjectOfType<UIController>(true)) ui->ShowCinematicFrame();
    if (TrainingPlace* field = trainingField.Get()) field->CanSkipTraining = false;
    isWaiting = true;
}

void Step_TrainKnight::TriggerEndStep() {
    Unsubscribe();
    if (Player* hero = GetScene().FindObjectOfType<Player>()) hero->EnableMovement();
    if (UIController* ui = GetScene().FindObjectOfType<UIController>(true)) ui->HideCinematicFrame();
    if (TrainingPlace* field = trainingField.Get()) field->CanSkipTraining = true;
    EndByItself();
}

void Step_TrainKnight::Unsubscribe() {
    if (TrainingPlace* field = trainingField.Get()) {
        field->OnStartTraining.Remove(startSubscription);
        field->OnFinishTraining.Remove(finishSubscription);
    }
    startSubscription = finishSubscription = 0;
}

void Step_TrainKnight::StepEnded() { Unsubscribe(); }

void Step_TrainKnight::StepUpdate() {
    if (isWaiting) return;
    PointerBrain* pointer = Pointer();
    if (!pointer) return;
    // Unlike the builder's step, this also replaces a knight whose role has changed.
    LookUp(*this, knight, UnitRole::Knight);
    TrainingPlace* field = trainingField.Get();
    GuideUnitToPlace(*pointer, squad.Get(), knight.Get(), field ? &field->GetObject() : nullptr,
                     field && field->PlayerIsClose(), teachButton);
}

}  // namespace Vastholm::Tutorial
