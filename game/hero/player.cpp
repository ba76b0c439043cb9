/*
 * Moves the hero and keeps its animation, speed and squad in step with that movement. Button
 * reports set movementDirection, taps on buildings or the enemy area set a target, and Update
 * picks one of the resulting movements before keeping the hero within the street. Base animations
 * go through PlayBase, which accounts for carried soup, while speed changes are passed on to the
 * squad members. Setup brings back a saved state, and CaptureState produces one.
 */
#include "game/hero/player.h"

#include <algorithm>

#include "engine/core/object.h"
#include "game/buildings/building.h"
#include "game/hero/movement_button.h"
#include "game/hero/squad_controller.h"
#include "game/ui/player_ui_presentor.h"
#include "game/units/unit.h"

namespace {

Engine::Vector3 ToVector(const SerializableVector& v) { return {v.x, v.y, v.z}; }
SerializableVector ToSave(Engine::Vector3 v) { return {v.x, v.y, v.z}; }

}  // namespace

// --- Buttons ---

void Player::OnEnable() {
    for (const auto* button : {&movementButton_left, &movementButton_right}) {
        if (MovementButton* b = button->Get()) b->OnButtonChangedState.Add(this, &Player::UpdateMovementDirection);
    }
}

void Player::OnDisable() {
    for (const auto* button : {&movementButton_left, &movementButton_right}) {
        if (MovementButton* b = button->Get()) b->OnButtonChangedState.Remove(this, &Player::UpdateMovementDirection);
    }
}

void Player::UpdateMovementDirection(int delta) {
    // The buttons that hold a working press say where to go. Adding up the reported changes would
    // go wrong once a blocked side forgets its press unreported: with both buttons held, blocking
    // the left and releasing the right would walk the hero into the blocked side.
    const MovementButton* buttons[] = {movementButton_left.Get(), movementButton_right.Get()};
    if (buttons[0] == nullptr && buttons[1] == nullptr) {
        // Without buttons there is no held state to read, so the changes are summed: from 0, a
        // delta of 1 gives 1, and the matching -1 brings it back to 0.
        movementDirection = std::clamp(movementDirection + delta, -1, 1);
    } else {
        int held = 0;
        for (const MovementButton* button : buttons) {
            if (button != nullptr && button->WasPressed()) held += button->movementInfluence;
        }
        // Both buttons held give -1 + 1 = 0, so the hero stands; releasing the right one then
        // gives -1.
        movementDirection = std::clamp(held, -1, 1);
    }
    // A release ends the walk as well as a press. This comes before UpdateAnimation because
    // EndWalkToBuilding plays idle, which would otherwise replace the move animation just started.
    if (destinationBuilding) EndWalkToBuilding();
    UpdateAnimation();
    if (SquadController* party = squad.Get()) party->UpdateRelativePosition(movementDirection);
}

void Player::EnableMovement() {
    for (const auto* button : {&movementButton_left, &movementButton_right}) {
        if (MovementButton* b = button->Get()) {
            b->GetObject().SetActive(true);
            b->SetWorking(true);
        }
    }
}

// SetWorking(false) reports no release, so the direction has to be zeroed here or the hero would
// keep walking. A retreat or a walk to a building goes on, since neither depends on
// movementDirection.
void Player::DisableMovement() {
    for (const auto* button : {&movementButton_left, &movementButton_right}) {
        if (MovementButton* b = button->Get()) b->SetWorking(false);
    }
    movementDirection = 0;
    PlayIdle();
}

void Player::BlockSide(const Engine::Handle<MovementButton>& button, int side) {
    if (MovementButton* b = button.Get()) b->SetWorking(false);
    // Blocking the side the hero is not heading for leaves its movement alone: with direction 1,
    // blocking side -1 only stops the left button.
    if (movementDirection != side) return;
    movementDirection = 0;
    PlayIdle();
}

void Player::BlockMovementToLeft() { BlockSide(movementButton_left, -1); }

void Player::BlockMovementToRight() { BlockSide(movementButton_right, 1); }

// --- Frame ---

void Player::Update() {
    // The order is the priority: a retreat overrides a destination, and a destination overrides
    // the buttons.
    if (isRetreating) {
        Retreat();
    } else if (destinationBuilding) {
        WalkToBuilding();
    } else if (movementDirection != 0) {
        // Scaling by the frame time makes the speed units per second: 3 * -1 * 0.02 moves the hero
        // by -0.06.
        GetTransform().Translate({currentSpeed * static_cast<float>(movementDirection) * Time().deltaTime, 0.0f, 0.0f});
    }
    KeepOnTheStreet();
}

void Player::KeepOnTheStreet() {
    Engine::Vector3 position = GetTransform().Position();
    // std::clamp is undefined when its lower bound exceeds the upper one. The max rules that out:
    // if the right end is set left of the left end, the hero is held at the left end.
    const float kept = std::clamp(position.x, streetLeftEnd, std::max(streetLeftEnd, streetRightEnd));
    if (kept == position.x) return;
    position.x = kept;
    GetTransform().SetPosition(position);
}

void Player::MoveToPoint(Engine::Vector3 point) {
    const Engine::Vector3 moved =
        Engine::Vector3::MoveTowards(GetTransform().Position(), point, currentSpeed * Time().deltaTime);
    GetTransform().SetPosition(moved);
    PlayBase("move");
    const int direction = point.x - moved.x < 0.0f ? -1 : 1;
    Face(direction);
    if (SquadController* party = squad.Get()) party->UpdateRelativePosition(direction);
}

void Player::Retreat() {
    // Called every frame while retreating; each call takes one step until the hero is within
    // arrivalDistance, and the call that finds it there ends the retreat and gives the buttons
    // back.
    if (Engine::Vector3::Distance(GetTransform().Position(), retreatTargetPosition) > arrivalDistance) {
        MoveToPoint(retreatTargetPosition);
        return;
    }
    isInEnemyArea = false;
    isRetreating = false;
    EnableMovement();
    PlayIdle();
}

// Uses the building without a null check, so it must be called only while destinationBuilding
// refers to one, which Update tests first.
void Player::WalkToBuilding() {
    const Building* building = destinationBuilding.Get();
    // Only the entrance's x is taken. Keeping the hero's own y stops a higher or lower entrance
    // from pulling it off the street or adding to the distance left.
    const Engine::Vector3 target{building->GetEntrancePoint().x, GetTransform().Position().y, 0.0f};
    if (Engine::Vector3::Distance(GetTransform().Position(), target) < arrivalDistance) {
        EndWalkToBuilding();
    } else {
        MoveToPoint(target);
    }
}

void Player::EndWalkToBuilding() {
    if (PlayerUIPresentor* panel = presentor.Get()) panel->HideDescription();
    destinationBuilding.Reset();
    PlayIdle();
}

void Player::StartGoingToBuilding(Building& building) {
    if (PlayerUIPresentor* panel = presentor.Get()) panel->SetDestination(building.destinationName);
    destinationBuilding = Engine::Handle<Building>(building);
}

void Player::HandleEnteringEnemyArea(Engine::Vector3 retreatPosition) {
    // The retreat point takes the hero's height at the moment of entering, so that the way back is
    // level.
    retreatTargetPosition = {retreatPosition.x, GetTransform().Position().y, 0.0f};
    isInEnemyArea = true;
}

// --- Animation ---

std::string Player::BaseName(const std::string& name) const {
    // With soup, "idle" becomes "idle_soup"; any name other than these two is passed on unchanged.
    return hasFood && (name == "idle" || name == "move") ? name + "_soup" : name;
}

void Player::PlayBase(const std::string& name) {
    if (SpineMotor* motor = animator.Get()) motor->SetAnimation(BaseName(name));
}

void Player::PlayIdle() { PlayBase("idle"); }

void Player::Face(int direction) {
    if (SpineMotor* motor = animator.Get()) motor->SetFaceSide(direction);
}

void Player::UpdateAnimation() {
    if (movementDirection == 0) {
        PlayIdle();
        return;
    }
    PlayBase("move");
    Face(movementDirection);
}

void Player::SetSecondaryAnimation(const std::string& name) {
    if (blockSecondaryAnimations) return;
    if (SpineMotor* motor = animator.Get()) motor->SetSecondaryAnimation(name);
}

void Player::SetAnimationTimeScale(float newTimeScale) {
    if (SpineMotor* motor = animator.Get()) motor->SetTimeScale(newTimeScale);
}

void Player::SetSkin(const std::string& skinName) {
    if (SpineMotor* motor = animator.Get()) motor->SetSkin(skinName);
}

void Player::AddFoodResource() {
    // The flag affects the names that later PlayBase calls choose; the animation already playing
    // is left to the motor's switch.
    hasFood = true;
    if (SpineMotor* motor = animator.Get()) motor->SwitchToAnimationWithSoup();
}

void Player::SpendFoodResource() {
    hasFood = false;
    if (SpineMotor* motor = animator.Get()) motor->SwitchToAnimationWithoutSoup();
}

// --- Speed ---

void Player::UpdateSquadSpeed() {
    const SquadController* party = squad.Get();
    if (!party) return;
    // Members are told to refresh their speed, so currentSpeed must be set before this is called.
    for (Unit* member : party->GetAllUnitsInSquad()) member->SetCurrentPlayerSpeed();
}

void Player::SetDefautSpeed(float newSpeed) {
    // A current speed that differs from the default marks a running offer. With both at 3, a new
    // default of 4 sets both to 4; with an offer at 5, the current speed stays 5 and only the
    // default becomes 4. This must be compared before defaultSpeed is overwritten.
    if (currentSpeed == defaultSpeed) currentSpeed = newSpeed;
    defaultSpeed = newSpeed;
    UpdateSquadSpeed();
}

void Player::StartBonus(OfferName name, float speed) {
    if (name != OfferName::SuperSkin && name != OfferName::SpeedBoostHero) return;
    currentSpeed = speed;
    UpdateSquadSpeed();
}

void Player::FinishBonus(OfferName name) {
    if (name != OfferName::SpeedBoostHero) return;
    currentSpeed = defaultSpeed;
    UpdateSquadSpeed();
}

// --- Saving ---

void Player::Setup(const PlayerSave& data) {
    if (data.isInEnemyArea) {
        // A hero saved inside the enemy area comes back at its retreat point, already outside the
        // area.
        GetTransform().SetPosition(ToVector(data.retreratPosition));
        isInEnemyArea = false;
    } else {
        GetTransform().SetPosition(ToVector(data.position));
    }
    retreatTargetPosition = ToVector(data.retreratPosition);
    isRetreating = false;
    destinationBuilding.Reset();
    movementDirection = 0;
    if (PlayerUIPresentor* panel = presentor.Get()) panel->Setup();
    if (SpineMotor* motor = animator.Get()) {
        motor->Setup();
        motor->SetSkin(data.skinName.value_or("main"));
    }
    // Cleared before PlayIdle so that the plain idle is played; AddFoodResource at the end then
    // switches to soup if the save has it.
    hasFood = false;
    PlayIdle();
    Face(data.faceDirection);
    if (SquadController* party = squad.Get()) party->UpdateRelativePosition(data.faceDirection);
    // CaptureState stores no speed, so a restored hero starts from the default.
    currentSpeed = defaultSpeed;
    if (data.hasFood) AddFoodResource();
}

SaveState Player::CaptureState() {
    PlayerSave data;
    data.position = ToSave(GetTransform().Position());
    data.hasFood = hasFood;
    data.retreratPosition = ToSave(retreatTargetPosition);
    data.isInEnemyArea = isInEnemyArea;
    const SpineMotor* motor = animator.Get();
    // Reduced to -1 or 1, with 1 when there is no motor, so a restore always has a side to face.
    data.faceDirection = motor && motor->GetfaceDirection() < 0 ? -1 : 1;
    data.skinName = motor ? motor->GetCurrentSkinName() : std::string("main");
    return data;
}

bool Player::RestoringState(const SaveState& state) {
    // A record of another type is refused before anything on the hero changes.
    const auto* data = std::get_if<PlayerSave>(&state);
    if (!data) return false;
    Setup(*data);
    return true;
}
