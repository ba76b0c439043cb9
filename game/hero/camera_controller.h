#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/signal/event.h"
#include "engine/time/routine.h"

namespace Engine {
class Camera;
class Object;
class UiAnimator;
struct Touch;
}  // namespace Engine
class Player;
class VisibilityDetector;

// The camera rig. After every other per-frame step it serves one of three modes, tested in order:
// battle (glide to the battle place), observer (the user drags the view, with inertia after letting
// go) and following (track the hero, faster when far behind). The zoom eases towards the mode's size
// whatever the mode.
class CameraController : public Engine::Component {
public:
    // A fling slower than this, in world units per second, stops at once.
    static constexpr float minimalAcceleration = 0.8f;
    static constexpr float fadeSeconds = 0.5f;
    inline static const char* const fadeInState = "Fade IN";
    inline static const char* const fadeOutState = "Fade OUT";
    inline static const char* const idleState = "Idle";

    // Scene values.
    Engine::Handle<Engine::Camera> _camera;
    Engine::Handle<Player> player;
    std::vector<Engine::Handle<Engine::Object>> buildingsDetectors;
    Engine::Handle<VisibilityDetector> playerVisibilityDetector;
    Engine::Handle<Engine::UiAnimator> fader;
    float distanceToPlayerForBoost = 4.0f;
    float speedBoostMultiplier = 2.0f;
    float battleModeSpeedBoostMultiplier = 1.5f;
    float accelerationCooficient = 0.01f;
    float accelerationLimit = 30.0f;
    float accelerationReduceValue = 10.0f;
    float zoomOutSpeed = 2.0f;
    float defaultCameraSize = 5.0f;
    float observerModeCameraSize = 6.0f;
    // The ends of the street: the view never shows past them (a street narrower than the view is
    // shown centred).
    float streetLeftEnd = -1.0e6f;
    float streetRightEnd = 1.0e6f;

    // Puts the rig on the hero. Called once per startup run, after the restore.
    virtual void Setup();

    void EnableBattleMode(Engine::Vector3 battleCenterPosition);
    void DisableBattleMode() { isInBattleMode = false; }
    // Bound to a button. Switches off the building detectors that are on, and the hero's collider.
    void EnableObserverMode();
    // Switches back on only what EnableObserverMode switched off.
    void DisableObserverMode();
    // Bound to a button: glides back when the hero is on screen, else fades to black and jumps. A
    // press during the fade is ignored.
    void MoveCameraToPlayer();

    bool IsInObserverMode() const { return isInObserverMode; }
    bool IsInBattleMode() const { return isInBattleMode; }
    bool IsFading() const { return fading.IsRunning(); }
    bool PlayerIsVisible() const { return playerIsVisible; }
    float Acceleration() const { return acceleration; }
    float TargetCameraSize() const { return currentTargetCameraSize; }
    float WorldUnitsPerScreenPixel() const { return screenDistanceInWorldUnitsCooficient; }

    void SetPlayerVisibilityFlag(bool value) { playerIsVisible = value; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void MeasureScreen();
    void Zoom(float deltaTime);
    void ObserverMovement(float deltaTime);
    void EndDrag(const Engine::Touch& touch);
    void Inertia(float deltaTime);
    void SetHeroColliderEnabled(bool enabled);
    Engine::Routine FadingTransition();
    Engine::Vector3 HeroPosition() const;
    // The rig's x for `x` with the whole view inside the street's ends.
    float InsideTheStreet(float x) const;

    bool isInObserverMode = false;
    bool isInBattleMode = false;
    bool playerIsVisible = true;
    float acceleration = 0.0f;
    float currentTargetCameraSize = 5.0f;
    float screenDistanceInWorldUnitsCooficient = 0.0f;
    Engine::Vector3 initialCameraPosition;
    Engine::Vector2 initialTouchPosition;
    float distanceInScreenCoords = 0.0f;
    Engine::Vector3 positionForBattle;
    std::vector<Engine::Handle<Engine::Object>> switchedOffDetectors;
    Engine::RoutineHandle fading;
    Engine::SubscriptionId visibilitySubscription = 0;
};
