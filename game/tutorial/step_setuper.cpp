/*
 * Moves the game from one tutorial step's restrictions to the next one's. PrepareNextStep first
 * gives back the buttons held in cachedUnwantedButtons, then drives the pointer, the task line,
 * the hero, touch input and the interface from the step's data, and after that records and locks
 * the new step's buttons. What depends on the step's index alone, such as the obstacles and the
 * first villagers, follows in CheckAppearenceRequirments. A handle that yields nothing skips just
 * its own part.
 */
#include "game/tutorial/step_setuper.h"

#include "engine/scene/scene.h"
#include "game/buildings/storage.h"
#include "game/hero/input_touch_reader.h"
#include "game/hero/player.h"
#include "game/startup/localized_text.h"
#include "game/tutorial/pointer_brain.h"
#include "game/ui/ui_controller.h"
#include "game/units/unit.h"
#include "game/units/unit_spawner.h"

namespace Vastholm::Tutorial {

namespace {

// The drawing orders of the two villagers the tutorial brings, after the first knight's.
constexpr std::int32_t builderIndexInLayer = 1;
constexpr std::int32_t chefIndexInLayer = 2;

}  // namespace

void StepSetuper::PrepareNextStep(const StepData& step) {
    // The old buttons must get their state back before the new ones are recorded further down: a
    // button locked by two steps in a row would otherwise be remembered as locked and stay so.
    AppearUnwantedButtons();
    EnableUnwantedButtons();
    cachedUnwantedButtons.clear();

    PointerBrain* brain = pointer.Get();
    if (brain && step.needToHidePointer) brain->SetHiding();
    // Runs after the hiding, so a step that sets both flags ends with the pointer on its target.
    if (brain && step.hasPointerTarget) brain->SetTarget(step.pointerTargetData);
    if (LocalizedText* task = taskPresentor.Get(); task && !step.taskKey.empty()) task->Localize(step.taskKey);
    // TutorialController saves the game in answer to this, so the save is taken before the lines
    // below apply this step's movement, input and interface settings.
    if (step.isCheckpoint) OnReachedCheckpoint.Invoke(step.index);

    if (Player* hero = player.Get()) {
        if (step.disableMovementForPlayer) {
            hero->DisableMovement();
        } else {
            hero->EnableMovement();
        }
    }
    if (InputTouchReader* reader = touchReader.Get()) {
        reader->canSelectUnitsInSquad = !step.disableUnitSelection;
        reader->canRecruitUnits = !step.disableUnitRecruitment;
    }
    if (UIController* ui = uiController.Get()) {
        if (step.showCinematicFrame) ui->ShowCinematicFrame();
        if (step.hideCinematicFrame) ui->HideCinematicFrame();
        if (step.showTask) ui->ShowTutorialTask();
        if (step.hideTask) ui->HideTutorialTask();
    }

    for (const Engine::Handle<Engine::Button>& handle : step.unwantedButtons) {
        if (Engine::Button* button = handle.Get()) {
            // Locking waits until the whole list is recorded, so a button listed twice gets two
            // equal records of its free state.
            cachedUnwantedButtons.push_back({handle, button->GetObject().ActiveSelf(), button->interactable});
        }
    }
    DisableUnwantedButtons();
    if (step.disappearButtons) DisappearUnwantedButtons();
    CheckAppearenceRequirments(step.index);
}

void StepSetuper::CheckAppearenceRequirments(int stepIndex) {
    // With lastStepObstacleHasPlace 3 the obstacles stand during steps 0 to 3 and are gone from
    // step 4; the default -1 removes them at step 0.
    if (Engine::Object* blocks = obstacles.Get()) blocks->SetActive(lastStepObstacleHasPlace >= stepIndex);
    if (UIController* ui = uiController.Get()) {
        if (stepIndex == 0) ui->ShowMovementTutorial();
        if (stepIndex == 1) ui->HideMovementTutorial();
        if (stepIndex == appearingOfQuantity) ui->ShowQuantityPanel();
        if (stepIndex == appearingOfResources) ui->ShowWalletPresentors();
        if (stepIndex == appearingOfSettlersCounter) ui->ShowSettlersLimitation();
        if (stepIndex == appearingOfWarriorsCounter) ui->ShowWarriorsLimitation();
    }
    // The role check keeps a second villager from appearing when the tutorial resumes at this step
    // with the first one already in the scene.
    if (stepIndex == appearingOfBuilder && !AlreadySpawnedWithRole(UnitRole::Builder)) SpawnFirstBuilder();
    if (stepIndex == appearingOfChef && !AlreadySpawnedWithRole(UnitRole::Unemployed)) SpawnFirstChef();
    if (Storage* place = storage.Get()) place->tooEarlyToBuild = stepIndex < stepToBuildTheStorage;
}

bool StepSetuper::AlreadySpawnedWithRole(UnitRole role) const {
    bool found = false;
    GetScene().ForEachObjectOfType<Unit>([&found, role](Unit& unit) { found = found || unit.GetCurrentRole() == role; });
    return found;
}

// Builds a save record by hand and has the spawner restore it, so the villager's role, activity
// and level are given up front.
void StepSetuper::SpawnFirstBuilder() {
    UnitSpawner* maker = spawner.Get();
    if (!maker) return;
    UnitSave builder;
    builder.unitPosition = SerializableVector(spawnPositionForBuilder.x, spawnPositionForBuilder.y, 0.0f);
    builder.currentRole = UnitRole::Builder;
    builder.reachedCampfire = true;
    builder.currentActivity = ActivityName::Job;
    builder.indexInLayer = builderIndexInLayer;
    builder.level = 1;
    builder.serialNumber = 1;
    maker->RestoreUnit(builder);
}

void StepSetuper::SpawnFirstChef() {
    UnitSpawner* maker = spawner.Get();
    if (!maker) return;
    // Fields not set here, the role among them, keep the defaults of UnitSave.
    UnitSave chef;
    chef.unitPosition = SerializableVector(spawnPositionForChef.x, spawnPositionForChef.y, 0.0f);
    chef.reachedCampfire = true;
    chef.indexInLayer = chefIndexInLayer;
    maker->RestoreUnit(chef);
}

void StepSetuper::AppearUnwantedButtons() {
    for (const LockedButton& locked : cachedUnwantedButtons) {
        if (Engine::Button* button = locked.button.Get()) button->GetObject().SetActive(locked.wasActive);
    }
}

void StepSetuper::DisappearUnwantedButtons() {
    for (const LockedButton& locked : cachedUnwantedButtons) {
        if (Engine::Button* button = locked.button.Get()) button->GetObject().SetActive(false);
    }
}

void StepSetuper::EnableUnwantedButtons() {
    for (const LockedButton& locked : cachedUnwantedButtons) {
        if (Engine::Button* button = locked.button.Get()) button->interactable = locked.wasInteractable;
    }
}

void StepSetuper::DisableUnwantedButtons() {
    for (const LockedButton& locked : cachedUnwantedButtons) {
        if (Engine::Button* button = locked.button.Get()) button->interactable = false;
    }
}

}  // namespace Vastholm::Tutorial
