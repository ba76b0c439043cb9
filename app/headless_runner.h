#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace Engine {
class Scene;
}

struct HeadlessRun {
    std::int64_t framesRun = 0;  // frames of play
    bool quitBySignal = false;
};

struct HeadlessOptions {
    float dt = 1.0f / 60.0f;
    // Frames of play to run; unset runs until quit.
    std::optional<std::int64_t> frames;
    // True once play has begun; frames before it (loading) are not counted. Unset counts from the start.
    std::function<bool()> playing;
    // Called before each frame with the seconds of play so far (for input scripts); returning false quits.
    std::function<bool(double secondsOfPlay)> beforeFrame;
};

// From now on SIGINT and SIGTERM ask the headless run to quit instead of ending the process; a
// signal that arrives while the scene is still being built ends the run before its first frame.
void CatchQuitSignals();

// Steps `scene` with a fixed frame duration until the frames of play have run (or forever), ending
// early, with the quit notification, when SIGINT or SIGTERM arrives.
HeadlessRun RunHeadless(Engine::Scene& scene, const HeadlessOptions& options);
