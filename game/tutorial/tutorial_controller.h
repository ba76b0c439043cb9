#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/signal/event.h"
#include "game/persistence/saveable.h"

namespace Vastholm::Tutorial {

class StepSetuper;
class TutorialStep;

// Runs the tutorial's steps one at a time. Its saved state is the last checkpoint step started: a
// restart resumes there. While the current step is at most lastStepWithBockedSavings, the game's
// automatic saves are blocked; checkpoints save regardless. It is restored after every other saved
// object, so a checkpoint it starts saves a fully restored game.
class TutorialController : public Engine::Component, public ISaveable, public IInitializable {
public:
    // Scene values.
    bool _debug = false;
    Engine::Handle<StepSetuper> setuper;
    std::vector<Engine::Handle<TutorialStep>> steps;
    std::int32_t lastStepWithBockedSavings = -1;
    bool isWorking = true;

    // Raised when the step after the last one would start: the tutorial is over.
    Engine::Event<> OnTutorialFinished;

    // Starts at `lastCheckpoint`: a negative index starts at 0 and one past the steps means the
    // tutorial is over (both logged). Whatever step ran is stopped first.
    void Setup(int lastCheckpoint);
    // The current step's finish callback: the next step starts.
    void MoveToNextStep();
    // Raised by the setuper when a checkpoint step starts: saves the whole game at once.
    void SetNewCheckpoint(int stepIndex);

    int CurrentStep() const { return currentStep; }
    int LastCheckpointReached() const { return lastCheckpointReached; }
    // Running: on, and a step is active.
    bool IsRunning() const;
    TutorialStep* CurrentStepComponent() const;

    void Initialize() override;
    std::string FullTypeName() const override { return "Vastholm.Tutorial.TutorialController"; }
    SaveState CaptureState() override { return std::int32_t{lastCheckpointReached}; }
    bool RestoringState(const SaveState& state) override;

private:
    void StartCurrentStep();
    void SetStepActive(int index, bool active) const;
    void UpdateSavingBlock() const;
    void HideTaskLine() const;
    int StepCount() const { return static_cast<int>(steps.size()); }

    std::int32_t currentStep = 0;
    std::int32_t lastCheckpointReached = 0;
    Engine::SubscriptionId checkpointSubscription = 0;
    // Counts step starts, so a finish callback from a step that is no longer current is ignored.
    std::uint64_t stepRun = 0;
};

}  // namespace Vastholm::Tutorial
