#pragma once

#include <cstdlib>
#include <string>

#include "app/input_script.h"
#include "engine/core/handle.h"

namespace Engine {
class Input;
class Object;
class PurchaseOutcomes;
class RewardedVideoOutcomes;
class Scene;
}  // namespace Engine

// Plays a script's commands the way the window's front-end would: movement buttons as the
// movement keys, taps and drags as the first finger, and the application's focus, pause and quit
// notifications sent to the scene. Named commands find their objects in the scene at the moment
// they run; what cannot be done is reported on stderr with the script line, and makes the run fail.
class ScriptSession : public IInputScriptTarget {
public:
    // The finger the script's taps and drags use.
    static constexpr int fingerId = 0;
    // A walk has arrived within this distance of its target's x.
    static constexpr float arrivalDistance = 0.2f;
    // A walk whose hero has not moved for this many frames cannot move further.
    static constexpr int stuckFrames = 10;

    // Input goes to the scene's input service of the moment (the window brings its own). `walker` is
    // the object walks move (the hero); `videos` takes the video outcomes and `purchases` the
    // buyer's; any may be missing, and then those commands fail.
    ScriptSession(Engine::Scene& scene, Engine::Handle<Engine::Object> walker, Engine::RewardedVideoOutcomes* videos,
                  Engine::PurchaseOutcomes* purchases = nullptr)
        : scene(scene), walker(walker), videos(videos), purchases(purchases) {}

    void SetMovementButton(const std::string& side, bool pressed) override;
    void PointerDown(float x, float y) override;
    void PointerMove(float x, float y) override;
    void PointerUp(float x, float y) override;
    void FocusChanged(bool focused) override;
    void PauseChanged(bool paused) override;
    // Ends the run before the next frame; the runner then sends the quit notification.
    void Quit() override { quitRequested = true; }
    // Exits with the status of a process the system killed (128 + SIGKILL): nothing is saved.
    void Kill() override { std::_Exit(killedExitStatus); }
    std::optional<ScriptPoint> ButtonPoint(const InputCommand& command) override;
    std::optional<ScriptPoint> ObjectPoint(const InputCommand& command) override;
    int WalkDirection(const InputCommand& command, bool first) override;
    void ChooseVideoOutcome(const std::string& outcome) override;
    void ChoosePurchaseOutcome(const std::string& outcome) override;

    static constexpr int killedExitStatus = 137;

    bool QuitRequested() const { return quitRequested; }
    // Some command could not be done; the run exits with `failedStatus` at its end.
    bool Failed() const { return failed; }
    static constexpr int failedStatus = 3;

private:
    Engine::Input* CurrentInput() const;
    Engine::Object* Find(const InputCommand& command, const char* verb);
    void Report(const InputCommand& command, const char* verb, const std::string& why);

    Engine::Scene& scene;
    Engine::Handle<Engine::Object> walker;
    Engine::RewardedVideoOutcomes* videos;
    Engine::PurchaseOutcomes* purchases;
    bool quitRequested = false;
    bool failed = false;
    // The running walk: its target (followed as it moves) or fixed x, and the walker's x of the last frame.
    Engine::Handle<Engine::Object> walkTarget;
    float walkTargetX = 0.0f;
    int walkSide = 0;  // the side it set out to: a walk that would turn back has passed its target
    float lastWalkerX = 0.0f;
    int framesWithoutMoving = 0;
};
