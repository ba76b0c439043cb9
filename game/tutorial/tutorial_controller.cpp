/*
 * Steps through the tutorial by index. Setup stops every step and picks the start;
 * StartCurrentStep activates one step and hands it a callback that leads to MoveToNextStep, which
 * goes round again until currentStep reaches the step count and OnTutorialFinished is raised.
 * Initialize starts at 0, and RestoringState runs Setup again from the saved checkpoint. stepRun
 * tells a live callback from an outdated one.
 */
#include "game/tutorial/tutorial_controller.h"

#include "engine/core/object.h"
#include "engine/log/log.h"
#include "game/persistence/saving_system.h"
#include "game/tutorial/step_setuper.h"
#include "game/tutorial/tutorial_step.h"
#include "game/ui/ui_controller.h"

namespace Vastholm::Tutorial {

void TutorialController::Initialize() {
    currentStep = 0;
    lastCheckpointReached = 0;
    Setup(0);
}

bool TutorialController::RestoringState(const SaveState& state) {
    const auto* checkpoint = std::get_if<std::int32_t>(&state);
    if (!checkpoint) return false;
    Setup(*checkpoint);
    return true;
}

void TutorialController::Setup(int lastCheckpoint) {
    StepSetuper* data = setuper.Get();
    // Setup can run more than once, at Initialize and again on restoring; a second subscription
    // would save twice for each checkpoint.
    if (data && checkpointSubscription == 0) {
        checkpointSubscription = data->OnReachedCheckpoint.Add(this, &TutorialController::SetNewCheckpoint);
    }
    for (int index = 0; index < StepCount(); ++index) SetStepActive(index, false);
    // Outdates callbacks handed out before this call, even when the tutorial is switched off and
    // no step starts.
    ++stepRun;
    if (!isWorking) {
        UpdateSavingBlock();
        return;
    }
    if (lastCheckpoint < 0) {
        Engine::Log::Warning("Tutorial checkpoint " + std::to_string(lastCheckpoint) + " is negative; starting at 0",
                             &GetObject());
        lastCheckpoint = 0;
    } else if (lastCheckpoint >= StepCount() && StepCount() > 0) {
        Engine::Log::Warning("Tutorial checkpoint " + std::to_string(lastCheckpoint) + " is past the " +
                                 std::to_string(StepCount()) + " steps; the tutorial is over",
                             &GetObject());
        // With 5 steps, a checkpoint of 5 or 9 becomes 5, which StartCurrentStep reports as
        // finished.
        lastCheckpoint = StepCount();
    }
    lastCheckpointReached = lastCheckpoint;
    currentStep = lastCheckpoint;
    UpdateSavingBlock();
    // A game restored past the last step has no task to show: the saved interface still shows the
    // line the last step left, which would stand empty at the next start.
    if (currentStep >= StepCount()) HideTaskLine();
    StartCurrentStep();
}

void TutorialController::HideTaskLine() const {
    StepSetuper* data = setuper.Get();
    if (UIController* ui = data ? data->uiController.Get() : nullptr) ui->HideTutorialTask();
}

void TutorialController::MoveToNextStep() {
    if (!isWorking || currentStep >= StepCount()) return;
    SetStepActive(currentStep, false);
    ++currentStep;
    UpdateSavingBlock();
    if (_debug) Engine::Log::Info("Tutorial step " + std::to_string(currentStep), &GetObject());
    StartCurrentStep();
}

void TutorialController::StartCurrentStep() {
    if (currentStep >= StepCount()) {
        OnTutorialFinished.Invoke();
        return;
    }
    TutorialStep* step = steps[static_cast<std::size_t>(currentStep)].Get();
    if (!step) {
        Engine::Log::Error("Tutorial step " + std::to_string(currentStep) + " is missing", &GetObject());
        return;
    }
    // If this start is run 4, the callback works while stepRun is 4; once another start makes it
    // 5, a late call does nothing.
    const std::uint64_t run = ++stepRun;
    SetStepActive(currentStep, true);
    step->StartStep([this, run] {
        if (run == stepRun) MoveToNextStep();
    });
}

void TutorialController::SetNewCheckpoint(int stepIndex) {
    // Set before saving, because CaptureState hands this value to the save.
    lastCheckpointReached = stepIndex;
    if (SavingSystem* saving = SavingSystem::instance) saving->SaveGame_Binary();
}

bool TutorialController::IsRunning() const { return isWorking && currentStep >= 0 && currentStep < StepCount(); }

TutorialStep* TutorialController::CurrentStepComponent() const {
    return IsRunning() ? steps[static_cast<std::size_t>(currentStep)].Get() : nullptr;
}

void TutorialController::SetStepActive(int index, bool active) const {
    if (TutorialStep* step = steps[static_cast<std::size_t>(index)].Get()) step->GetObject().SetActive(active);
}

void TutorialController::UpdateSavingBlock() const {
    if (SavingSystem* saving = SavingSystem::instance) {
        // With lastStepWithBockedSavings 2, steps 0 to 2 block and step 3 lifts the block; -1
        // blocks none.
        saving->blockDueTutorial = isWorking && lastStepWithBockedSavings >= currentStep;
    }
}

}  // namespace Vastholm::Tutorial
