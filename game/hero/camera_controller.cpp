/*
 * Moves the rig and eases the zoom once per frame in LateUpdate, steered by flags that the public
 * methods set. Observer mode turns touches into a drag and then a fling; leaving it goes through
 * MoveCameraToPlayer, which picks a glide or a fade by the visibility flag fed from the detector's
 * event. Battle and observer flags are independent, so an observer mode that was on before a
 * battle resumes after it.
 */
#include "game/hero/camera_controller.h"

#include <algorithm>

#include <cmath>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/time/wait.h"
#include "engine/ui/ui_animator.h"
#include "game/hero/player.h"
#include "game/hero/visibility_detector.h"

void CameraController::OnCreate() {
    MeasureScreen();
    // The scene may set a default size other than the field's initial 5, and without this line the
    // zoom would drift to 5.
    currentTargetCameraSize = defaultCameraSize;
}

// Finds how many world units one screen pixel covers: a view from -10 to 10 across 1000 pixels
// gives 0.02. Without a camera or a width the factor is 0, which avoids a division by zero and
// makes drags move nothing.
void CameraController::MeasureScreen() {
    const Engine::Camera* camera = _camera.Get();
    if (!camera || camera->ScreenWidth() <= 0) {
        screenDistanceInWorldUnitsCooficient = 0.0f;
        return;
    }
    const float width = static_cast<float>(camera->ScreenWidth());
    const float left = camera->ScreenToWorld({0.0f, 0.0f}).x;
    const float right = camera->ScreenToWorld({width, 0.0f}).x;
    screenDistanceInWorldUnitsCooficient = (right - left) / width;
}

void CameraController::OnEnable() {
    if (VisibilityDetector* detector = playerVisibilityDetector.Get()) {
        // The callback captures this object, so the subscription must be removed in OnDisable
        // through the id kept here.
        visibilitySubscription = detector->OnChangeVisibility.Add([this](bool visible) { SetPlayerVisibilityFlag(visible); });
    }
}

void CameraController::OnDisable() {
    if (VisibilityDetector* detector = playerVisibilityDetector.Get()) {
        detector->OnChangeVisibility.Remove(visibilitySubscription);
    }
    visibilitySubscription = 0;
}

// Without a hero the rig's own position is returned, so code that moves to the hero stays where it
// is.
Engine::Vector3 CameraController::HeroPosition() const {
    const Player* hero = player.Get();
    return hero ? hero->GetTransform().Position() : GetTransform().Position();
}

void CameraController::Setup() {
    // The rig is about to stand at the hero, so the flag starts true until the detector reports
    // otherwise.
    playerIsVisible = true;
    Engine::Vector3 position = HeroPosition();
    position.x = InsideTheStreet(position.x);
    GetTransform().SetPosition(position);
}

void CameraController::EnableBattleMode(Engine::Vector3 battleCenterPosition) {
    isInBattleMode = true;
    // Only the x of the battle place is used; the rig keeps its current height.
    positionForBattle = {battleCenterPosition.x, GetTransform().Position().y, 0.0f};
}

void CameraController::SetHeroColliderEnabled(bool enabled) {
    const Player* hero = player.Get();
    if (!hero) return;
    if (auto* collider = hero->GetComponent<Engine::BoxCollider2D>()) collider->SetEnabled(enabled);
}

void CameraController::EnableObserverMode() {
    // A repeated press must not run the switching again.
    if (isInObserverMode) return;
    isInObserverMode = true;
    for (const Engine::Handle<Engine::Object>& detector : buildingsDetectors) {
        Engine::Object* object = detector.Get();
        // Detectors already off are not recorded, so leaving the mode does not turn on something
        // that other code had switched off.
        if (!object || !object->ActiveSelf()) continue;
        object->SetActive(false);
        switchedOffDetectors.push_back(detector);
    }
    SetHeroColliderEnabled(false);
    currentTargetCameraSize = observerModeCameraSize;
}

// Can be called outside observer mode too: the list is then empty, and the hero's collider and the
// default size are simply set again.
void CameraController::DisableObserverMode() {
    isInObserverMode = false;
    for (const Engine::Handle<Engine::Object>& detector : switchedOffDetectors) {
        if (Engine::Object* object = detector.Get()) object->SetActive(true);
    }
    switchedOffDetectors.clear();
    SetHeroColliderEnabled(true);
    currentTargetCameraSize = defaultCameraSize;
}

void CameraController::MoveCameraToPlayer() {
    if (fading.IsRunning()) return;
    if (playerIsVisible) {
        // Clearing the mode is all the glide needs, as LateUpdate then follows the hero from
        // wherever the rig stands.
        DisableObserverMode();
        return;
    }
    fading = StartRoutine(FadingTransition());
}

Engine::Routine CameraController::FadingTransition() {
    if (Engine::UiAnimator* animator = fader.Get()) animator->Play(fadeInState);
    // The jump waits for the fade to finish. Observer mode is still on during this wait, so the
    // hero's position is read afterwards, when it is current.
    co_await Engine::WaitForSeconds{fadeSeconds};
    GetTransform().SetPosition(HeroPosition());
    DisableObserverMode();
    if (Engine::UiAnimator* animator = fader.Get()) animator->Play(fadeOutState);
    co_await Engine::WaitForSeconds{fadeSeconds};
    if (Engine::UiAnimator* animator = fader.Get()) animator->Play(idleState);
}

// --- Per frame ---

void CameraController::LateUpdate() {
    const float deltaTime = Time().deltaTime;
    // Zoom runs first, so the street limits below use this frame's view size, and it runs in all
    // modes because the branches return early.
    Zoom(deltaTime);
    Engine::Transform& rig = GetTransform();
    const Player* hero = player.Get();
    // The rig's pace comes from the hero's walk speed; with no hero it is 0 and neither battle nor
    // following moves the rig.
    const float heroSpeed = hero ? hero->GetWalkSpeed() : 0.0f;
    if (isInBattleMode) {
        rig.SetPosition(Engine::Vector3::MoveTowards(rig.Position(), positionForBattle,
                                                     heroSpeed * battleModeSpeedBoostMultiplier * deltaTime));
        return;
    }
    if (isInObserverMode) {
        ObserverMovement(deltaTime);
        Engine::Vector3 position = rig.Position();
        const float inside = InsideTheStreet(position.x);
        // Writes back only when the limit changed x, so a fling inside the street keeps its speed.
        if (inside != position.x) {
            position.x = inside;
            rig.SetPosition(position);
            acceleration = 0.0f;  // a fling stops at the street's end
        }
        return;
    }
    const Engine::Vector3 target{InsideTheStreet(HeroPosition().x), rig.Position().y, 0.0f};
    float speed = heroSpeed;
    // At the default values, a walk speed of 3 becomes 6 while the rig is more than 4 units away,
    // and drops back to 3 once it is closer.
    if (Engine::Vector3::Distance(rig.Position(), target) > distanceToPlayerForBoost) speed *= speedBoostMultiplier;
    rig.SetPosition(Engine::Vector3::MoveTowards(rig.Position(), target, speed * deltaTime));
}

float CameraController::InsideTheStreet(float x) const {
    const Engine::Camera* camera = _camera.Get();
    const float halfView =
        camera && camera->ScreenHeight() > 0 ? camera->OrthographicSize() * camera->Aspect() : 0.0f;
    // With size 5 and aspect 2 the half view is 10, so a street from -30 to 50 allows x from -20
    // to 40.
    const float low = streetLeftEnd + halfView;
    const float high = streetRightEnd - halfView;
    // std::clamp requires low not to exceed high, so a street narrower than the view has to be
    // handled before it.
    if (low > high) return 0.5f * (streetLeftEnd + streetRightEnd);
    return std::clamp(x, low, high);
}

void CameraController::Zoom(float deltaTime) {
    Engine::Camera* camera = _camera.Get();
    if (!camera || camera->OrthographicSize() == currentTargetCameraSize) return;
    camera->SetOrthographicSize(
        Engine::Mathf::MoveTowards(camera->OrthographicSize(), currentTargetCameraSize, zoomOutSpeed * deltaTime));
}

// Only the first touch steers the view. Its start is stored on Began, and later phases measure
// from there rather than adding up frame steps.
void CameraController::ObserverMovement(float deltaTime) {
    const Engine::Input* input = GetScene().GetServices().input;
    if (!input || input->TouchCount() == 0) {
        Inertia(deltaTime);
        return;
    }
    const Engine::Touch& touch = input->GetTouch(0);
    switch (touch.phase) {
        case Engine::TouchPhase::Began:
            // A new touch catches a view that is still gliding.
            acceleration = 0.0f;
            // The window may have changed size since creation.
            MeasureScreen();
            initialCameraPosition = GetTransform().Position();
            initialTouchPosition = touch.position;
            return;
        case Engine::TouchPhase::Ended:
            EndDrag(touch);
            // The fling begins in the same frame the finger lifts.
            Inertia(deltaTime);
            return;
        case Engine::TouchPhase::Moved:
        case Engine::TouchPhase::Stationary:
        // A cancelled touch counts as a drag step, so it leaves no fling behind.
        case Engine::TouchPhase::Canceled:
            distanceInScreenCoords = touch.position.x - initialTouchPosition.x;
            // The view moves against the finger: at 0.02 units per pixel, a drag of 100 pixels to
            // the right moves the rig 2 units left.
            GetTransform().SetPosition({initialCameraPosition.x - distanceInScreenCoords * screenDistanceInWorldUnitsCooficient,
                                        initialCameraPosition.y, initialCameraPosition.z});
            return;
    }
}

void CameraController::EndDrag(const Engine::Touch& touch) {
    // A touch that ends in the frame it moved in has no time step to measure a speed by.
    const float fingerSpeed = touch.deltaTime > 0.0f ? touch.deltaPosition.x / touch.deltaTime : 0.0f;
    // Despite its name, `acceleration` is a speed in world units per second. At the default
    // values, a finger moving right at 1500 pixels per second gives -15, and 4000 gives -40, held
    // to -30.
    acceleration = Engine::Mathf::Clamp(acceleration - fingerSpeed * accelerationCooficient, -accelerationLimit,
                                        accelerationLimit);
}

void CameraController::Inertia(float deltaTime) {
    if (acceleration == 0.0f) return;
    GetTransform().Translate({acceleration * deltaTime, 0.0f, 0.0f});
    // The speed falls evenly: at -15 with a step of 0.1 s and the default reduction of 10, the rig
    // moves -1.5 and the speed becomes -14.
    acceleration = Engine::Mathf::MoveTowards(acceleration, 0.0f, accelerationReduceValue * deltaTime);
    if (std::fabs(acceleration) < minimalAcceleration) acceleration = 0.0f;
}
