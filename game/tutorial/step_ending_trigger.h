#pragma once

#include "engine/core/component.h"
#include "engine/signal/event.h"

namespace Vastholm::Tutorial {

// Ends its step when the condition of its kind is seen. It lives on its step's object, so it stops
// watching when the step ends and the object is deactivated.
class StepEndingTrigger : public Engine::Component {
public:
    Engine::Event<> OnEndStep;

    // Raises OnEndStep when anybody listens.
    void TriggerEndStep() {
        if (OnEndStep.HasSubscribers()) OnEndStep.Invoke();
    }
};

}  // namespace Vastholm::Tutorial
