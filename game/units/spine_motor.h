#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/figure/figure.h"

// The hero's figure and its shadow. Track 0 holds the base animation; gestures play once on track 1
// over it and fade out on their own. The hero faces by mirroring its body, not by rotation.
class SpineMotor : public Engine::Component {
public:
    // Scene values.
    Engine::Handle<Engine::Figure> bodyAnimation;
    Engine::Handle<Engine::Figure> shadowAnimation;

    // How long a gesture holds before it fades, and how long the fade takes.
    static constexpr float gestureHoldSeconds = 1.0f;
    static constexpr float gestureFadeSeconds = 0.3f;

    void Setup();

    // Restarts only when the name differs from the current one.
    void SetAnimation(const std::string& name) { SetAnimation(name, true); }
    void SetAnimation(const std::string& name, bool loop);
    void SetSecondaryAnimation(const std::string& name);
    // These restart their base animation even when it is already playing.
    void SwitchToAnimationWithSoup();
    void SwitchToAnimationWithoutSoup();

    void SetFaceSide(int direction);
    int GetfaceDirection() const;

    void SetSkin(const std::string& skinName);
    std::string GetCurrentSkinName() const;
    void SetTimeScale(float newTimeScale);

    const std::string& CurrentAnimation() const { return currentAnimation; }

private:
    void PlayBase(const std::string& name, bool loop);

    Engine::AnimationState* bodyAnimator = nullptr;
    Engine::AnimationState* shadowAnimator = nullptr;
    std::string currentAnimation;
};
