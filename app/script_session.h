#pragma once

#include <string>

#include "app/input_script.h"

namespace Engine {
class Input;
class Scene;
}  // namespace Engine

// Plays a script's commands the way the window's front-end would: movement buttons as the
// movement keys, taps and drags as the first finger, and the application's focus, pause and quit
// notifications sent to the scene.
class ScriptSession : public IInputScriptTarget {
public:
    // The finger the script's taps and drags use.
    static constexpr int fingerId = 0;

    ScriptSession(Engine::Input& input, Engine::Scene& scene) : input(input), scene(scene) {}

    void SetMovementButton(const std::string& side, bool pressed) override;
    void PointerDown(float x, float y) override;
    void PointerMove(float x, float y) override;
    void PointerUp(float x, float y) override;
    void FocusChanged(bool focused) override;
    void PauseChanged(bool paused) override;
    // Ends the run before the next frame; the runner then sends the quit notification.
    void Quit() override { quitRequested = true; }

    bool QuitRequested() const { return quitRequested; }

private:
    Engine::Input& input;
    Engine::Scene& scene;
    bool quitRequested = false;
};
