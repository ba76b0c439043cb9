#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace Engine {
class Text;
}

// The developer's frame rate counter: every `updatePeriod` seconds of game time it shows the frame
// rate of the frame at hand. It stands still while the game is paused.
class FPSCounter : public Engine::Component {
public:
    // Scene values.
    Engine::Handle<Engine::Text> counter;
    float updatePeriod = 0.5f;

    float timer = 0.0f;

    void Start() override { timer = updatePeriod; }
    void Update() override;
    // One step of `deltaTime` seconds; a frame that took no time has no rate and shows nothing new.
    void Tick(float deltaTime);
};
