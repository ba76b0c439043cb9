/*
 * Plays the same animations on the body and its shadow, while facing, skin and time scale go to
 * the body alone. Setup must run first, since it fetches the animation states that playback needs.
 * Base animations all pass through PlayBase; SetAnimation filters out repeats before it, and the
 * soup switches skip that filter.
 */
#include "game/units/spine_motor.h"

#include "engine/core/object.h"
#include "engine/log/log.h"

namespace {

constexpr int baseTrack = 0;
constexpr int gestureTrack = 1;

}  // namespace

void SpineMotor::Setup() {
    Engine::Figure* body = bodyAnimation.Get();
    // A missing body is logged but does not stop setup; the other methods check for it themselves.
    if (!body) Engine::Log::Error("SpineMotor has no body figure", &GetObject());
    bodyAnimator = body ? &body->State() : nullptr;
    Engine::Figure* shadow = shadowAnimation.Get();
    shadowAnimator = shadow ? &shadow->State() : nullptr;
}

void SpineMotor::PlayBase(const std::string& name, bool loop) {
    currentAnimation = name;
    // The state is a raw pointer obtained from the figure, so the handle is tested too: it tells
    // whether the figure still exists.
    if (bodyAnimation && bodyAnimator) bodyAnimator->SetAnimation(baseTrack, name, loop);
    if (shadowAnimation && shadowAnimator) shadowAnimator->SetAnimation(baseTrack, name, loop);
}

void SpineMotor::SetAnimation(const std::string& name, bool loop) {
    // Only the name is compared, so asking for the same animation with another loop flag changes
    // nothing.
    if (name == currentAnimation) return;
    PlayBase(name, loop);
}

void SpineMotor::SetSecondaryAnimation(const std::string& name) {
    for (Engine::AnimationState* state : {bodyAnimation ? bodyAnimator : nullptr,
                                          shadowAnimation ? shadowAnimator : nullptr}) {
        if (!state) continue;
        state->SetAnimation(gestureTrack, name, false);
        // Queued behind the gesture on its track: the fade begins after 1.0 second and takes 0.3,
        // uncovering the base animation.
        state->AddEmptyAnimation(gestureTrack, gestureFadeSeconds, gestureHoldSeconds);
    }
}

void SpineMotor::SwitchToAnimationWithSoup() { PlayBase("idle_soup", true); }

void SpineMotor::SwitchToAnimationWithoutSoup() { PlayBase("idle", true); }

void SpineMotor::SetFaceSide(int direction) {
    // Zero counts as facing the positive side.
    if (Engine::Figure* body = bodyAnimation.Get()) body->SetScaleX(direction < 0 ? -1.0f : 1.0f);
}

int SpineMotor::GetfaceDirection() const {
    const Engine::Figure* body = bodyAnimation.Get();
    return body ? static_cast<int>(body->ScaleX()) : 1;
}

void SpineMotor::SetSkin(const std::string& skinName) {
    if (Engine::Figure* body = bodyAnimation.Get()) body->SetSkin(skinName);
}

std::string SpineMotor::GetCurrentSkinName() const {
    const Engine::Figure* body = bodyAnimation.Get();
    return body ? body->SkinName() : std::string();
}

void SpineMotor::SetTimeScale(float newTimeScale) {
    if (Engine::Figure* body = bodyAnimation.Get()) body->SetTimeScale(newTimeScale);
}
