/*
 * Passes a step's finish callback to whatever will end it. StartStep applies the step's data, then
 * subscribes the callback to the trigger or keeps it for EndByItself, and OnDisable drops it from
 * both places, so each activation needs a new StartStep.
 */
#include "game/tutorial/tutorial_step.h"

#include "engine/log/log.h"
#include "engine/scene/scene.h"
#include "game/tutorial/step_ending_trigger.h"
#include "game/tutorial/step_setuper.h"
#include "game/units/unit.h"

namespace Vastholm::Tutorial {

void TutorialStep::StartStep(StepFinishCallback callback) {
    if (StepSetuper* data = setuper.Get()) data->PrepareNextStep(setup);
    if (StepEndingTrigger* ending = trigger.Get()) {
        // Starting again without a deactivation in between must not leave two callbacks on the
        // trigger.
        if (triggerSubscription != 0) ending->OnEndStep.Remove(triggerSubscription);
        triggerSubscription = ending->OnEndStep.Add(std::move(callback));
        return;
    }
    Engine::Log::Info("trigger is null on " + GetObject().Name(), &GetObject());
    EndStepCallback = std::move(callback);
}

void TutorialStep::OnDisable() {
    if (StepEndingTrigger* ending = trigger.Get(); ending && triggerSubscription != 0) {
        ending->OnEndStep.Remove(triggerSubscription);
    }
    triggerSubscription = 0;
    EndStepCallback = nullptr;
    StepEnded();
}

void TutorialStep::EndByItself() {
    if (!EndStepCallback) return;
    // Taken out of the member before the call, since moving on deactivates this step and OnDisable
    // clears EndStepCallback, which would destroy a function still running.
    StepFinishCallback callback = std::move(EndStepCallback);
    EndStepCallback = nullptr;
    callback();
}

Unit* TutorialStep::FindUnitWithRole(UnitRole role) const {
    Unit* found = nullptr;
    GetScene().ForEachObjectOfType<Unit>([&found, role](Unit& unit) {
        if (!found && unit.GetCurrentRole() == role) found = &unit;
    });
    return found;
}

PointerBrain* TutorialStep::Pointer() const {
    const StepSetuper* data = setuper.Get();
    return data ? data->pointer.Get() : nullptr;
}

}  // namespace Vastholm::Tutorial
