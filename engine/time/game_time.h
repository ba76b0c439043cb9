#pragma once

#include <cstdint>

namespace Engine {

// The scene's clock. Whoever drives the frame loop (the window, the headless runner, a test) hands
// each frame's duration to Scene::Step; nothing in the game reads a wall clock for frame timing.
struct GameTime {
    // Duration of the current frame in game time: the given duration times `timeScale`.
    float deltaTime = 0.0f;
    // Duration of the current frame as given, unaffected by `timeScale`.
    float unscaledDeltaTime = 0.0f;
    // Game time since the scene started; stands still while `timeScale` is 0.
    double time = 0.0;
    // Real time since the scene started: the sum of every frame's given duration.
    double realtimeSinceStartup = 0.0;
    // Factor applied to game time; 0 pauses it, 2 runs it twice as fast.
    float timeScale = 1.0f;
    // Number of the current frame; 0 while the scene loads, 1 during the first Step.
    std::int64_t frameCount = 0;
};

}  // namespace Engine
