#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/signal/event.h"
#include "game/common/unit_role.h"
#include "game/tutorial/step_data.h"

class Unit;

namespace Vastholm::Tutorial {

class PointerBrain;
class StepEndingTrigger;
class StepSetuper;

// Called once by the step that ends.
using StepFinishCallback = std::function<void()>;

// One step of the tutorial, on its own scene object with its trigger. The controller activates the
// object and calls StartStep; the step ends through its trigger, or, without one, by its own logic
// (EndByItself). Everything a step listens to is let go when its object is deactivated, so a step
// that has ended never ends again.
class TutorialStep : public Engine::Component {
public:
    // Scene values.
    Engine::Handle<StepSetuper> setuper;
    StepData setup;
    Engine::Handle<StepEndingTrigger> trigger;  // may be absent: the step ends by its own logic

    // Set only while the step runs without a trigger.
    StepFinishCallback EndStepCallback;

    // Called by the controller with its callback for this step: applies the step's data, then hands
    // the callback to the trigger or keeps it for the step's own ending.
    virtual void StartStep(StepFinishCallback callback);
    // The step kind's per-frame action.
    void Update() override { StepUpdate(); }
    void OnDisable() override;

    // The first running unit whose current role is `role`, or nullptr.
    Unit* FindUnitWithRole(UnitRole role) const;

protected:
    virtual void StepUpdate() {}
    // Kinds release what they listen to here.
    virtual void StepEnded() {}
    // Ends a step without a trigger, once; with a trigger the trigger ends it and this does nothing.
    void EndByItself();
    // The pointer the setuper drives, or nullptr.
    PointerBrain* Pointer() const;

private:
    Engine::SubscriptionId triggerSubscription = 0;
};

}  // namespace Vastholm::Tutorial
