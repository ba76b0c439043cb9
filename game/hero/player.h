#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "game/common/offer_effected.h"
#include "game/persistence/progress_saves.h"
#include "game/persistence/saveable.h"
#include "game/units/spine_motor.h"

class Building;
class MovementButton;
class PlayerUIPresentor;
class SquadController;

// The hero the user walks along the street. Every frame it does exactly one of: retreat out of the
// enemy area, walk to the building it was sent to, or move by its buttons. Its speed is the reference
// speed of every follower in its squad. It can carry soup, which changes its base animations.
class Player : public Engine::Component, public IOfferEffected, public ISaveable, public IInitializable {
public:
    // Farther than this from a point the hero walks to, it is still on its way.
    static constexpr float arrivalDistance = 0.1f;

    // Scene values.
    Engine::Handle<MovementButton> movementButton_left;
    Engine::Handle<MovementButton> movementButton_right;
    Engine::Handle<SpineMotor> animator;
    Engine::Handle<SquadController> squad;
    Engine::Handle<PlayerUIPresentor> presentor;
    float defaultSpeed = 3.0f;
    // The ends of the street: the hero never walks past them, whatever moves it.
    float streetLeftEnd = -1.0e6f;
    float streetRightEnd = 1.0e6f;

    // While set, the one-shot gestures that units and the battle ask for are not played. The saving
    // system sets it during a restore, so that rebuilding the squad plays none.
    bool blockSecondaryAnimations = false;

    bool HasFood() const { return hasFood; }
    // The speed in use: the default, or a running offer's.
    float GetWalkSpeed() const { return currentSpeed; }
    // Puts the hero back inside the street's ends; every frame, after whatever moved it.
    void KeepOnTheStreet();
    int GetMovementDirection() const { return movementDirection; }
    bool IsInEnemyArea() const { return isInEnemyArea; }
    bool IsRetreating() const { return isRetreating; }
    Building* GetDestinationBuilding() const { return destinationBuilding.Get(); }

    // A running offer's speed is kept; the new default applies when it ends. Followers take the
    // hero's current speed.
    void SetDefautSpeed(float newSpeed);
    // Plays `name` once over the base animation, unless gestures are blocked.
    void SetSecondaryAnimation(const std::string& name);
    void SetAnimationTimeScale(float newTimeScale);
    void SetSkin(const std::string& skinName);

    void EnableMovement();
    void DisableMovement();
    void BlockMovementToLeft();
    void BlockMovementToRight();

    void HandleEnteringEnemyArea(Engine::Vector3 retreatPosition);
    void HandleExitEnemyArea() { isInEnemyArea = false; }
    void StartRetreat() { isRetreating = true; }
    // Walks to the building's entrance until a button takes over.
    void StartGoingToBuilding(Building& building);

    void AddFoodResource();
    void SpendFoodResource();

    void StartBonus(OfferName name, float speed) override;
    void FinishBonus(OfferName name) override;

    std::string FullTypeName() const override { return "Player"; }
    SaveState CaptureState() override;
    bool RestoringState(const SaveState& state) override;
    void Initialize() override { Setup(PlayerSave{}); }
    void Setup(const PlayerSave& data);

    void OnCreate() override { currentSpeed = defaultSpeed; }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void UpdateMovementDirection(int delta);
    void BlockSide(const Engine::Handle<MovementButton>& button, int side);
    void MoveToPoint(Engine::Vector3 point);
    void Retreat();
    void WalkToBuilding();
    void EndWalkToBuilding();
    void UpdateAnimation();
    void PlayIdle();
    void PlayBase(const std::string& name);
    void Face(int direction);
    void UpdateSquadSpeed();
    // "idle" and "move" with "_soup" appended while the hero carries soup.
    std::string BaseName(const std::string& name) const;

    int movementDirection = 0;
    // Starts at the default, so followers restored before the hero's own setup never run at 0.
    float currentSpeed = 3.0f;
    Engine::Handle<Building> destinationBuilding;
    bool isInEnemyArea = false;
    bool isRetreating = false;
    Engine::Vector3 retreatTargetPosition;
    bool hasFood = false;
};
