#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/figure/figure.h"
#include "engine/time/delayed_calls.h"

// The smoke over a building site while a builder works: it rises ("start", then "idle" looping)
// at the first frame of work and settles ("end") when the build finishes, then hides. Its object
// is the figure's, or its own when the scene gives no figure.
class BuildingSmoke : public Engine::Component {
public:
    static constexpr float startSeconds = 0.833f;
    static constexpr float endSeconds = 0.833f;

    // Scene value; may be absent.
    Engine::Handle<Engine::Figure> skeletonAnimation;

    // Takes the animation state and hides the smoke.
    void Setup();
    // Shows the smoke once per build; later calls of the same build do nothing.
    void TryStartAnimation();
    // Plays "end" and hides the smoke when it has played.
    void StopAnimation();
    // A new build may show the smoke again; a pending hide of the last build is dropped, so it
    // cannot hide the new build's smoke.
    void ResetFlag();
    void Deactivation();

    bool AnimationStarted() const { return animationStarted; }

private:
    Engine::Object& SmokeObject() const;
    void CancelPendingDeactivation();

    Engine::AnimationState* animator = nullptr;
    bool animationStarted = false;
    Engine::DelayedCallId pendingDeactivation{};
};
