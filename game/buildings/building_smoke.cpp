/*
 * Shows, loops and hides the smoke object by driving one animation track and one delayed hide. The
 * start flag lets a build's repeated calls through once and stays set after the end animation,
 * until ResetFlag or Setup clears it. Without a figure the object is still shown and hidden, with
 * no animation.
 */
#include "game/buildings/building_smoke.h"

#include "engine/core/object.h"

Engine::Object& BuildingSmoke::SmokeObject() const {
    if (Engine::Figure* figure = skeletonAnimation.Get()) return figure->GetObject();
    return GetObject();
}

void BuildingSmoke::Setup() {
    Engine::Figure* figure = skeletonAnimation.Get();
    animator = figure ? &figure->State() : nullptr;
    animationStarted = false;
    CancelPendingDeactivation();
    Deactivation();
}

void BuildingSmoke::TryStartAnimation() {
    if (animationStarted) return;
    CancelPendingDeactivation();
    SmokeObject().SetActive(true);
    if (animator) {
        animator->SetAnimation(0, "start", false);
        animator->AddAnimation(0, "idle", true, startSeconds);
    }
    animationStarted = true;
}

void BuildingSmoke::StopAnimation() {
    if (animator) animator->SetAnimation(0, "end", false);
    CancelPendingDeactivation();
    pendingDeactivation = Invoke(endSeconds, [this] {
        // The call has fired, so its id is dropped first; otherwise a later cancel would be aimed
        // at a finished call.
        pendingDeactivation = Engine::DelayedCallId{};
        Deactivation();
    });
}

void BuildingSmoke::ResetFlag() {
    animationStarted = false;
    CancelPendingDeactivation();
}

void BuildingSmoke::Deactivation() { SmokeObject().SetActive(false); }

void BuildingSmoke::CancelPendingDeactivation() {
    if (pendingDeactivation != Engine::DelayedCallId{}) CancelInvoke(pendingDeactivation);
    pendingDeactivation = Engine::DelayedCallId{};
}
