/*
 * Turns pointer and key holds into paired reports, so that each listener can tell a press from its
 * release. currentPointerID says who holds the button, and wasPressed says whether a reported
 * press still awaits its release; they differ when the button is held while not working.
 */
#include "game/hero/movement_button.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"

void MovementButton::OnPointerDown(const Engine::PointerEventData& event) { Press(event.pointerId); }

void MovementButton::OnPointerUp(const Engine::PointerEventData& event) { Release(event.pointerId); }

void MovementButton::Press(int pointerId) {
    if (currentPointerID != noPointer) return;
    currentPointerID = pointerId;
    // The holder is recorded even when not working, so that its release frees the button for
    // another pointer.
    if (!isWorking) return;
    wasPressed = true;
    OnButtonChangedState.Invoke(movementInfluence);
}

void MovementButton::Release(int pointerId) {
    if (pointerId != currentPointerID) return;
    currentPointerID = noPointer;
    if (!isWorking || !wasPressed) return;
    // Cleared before the report, because Player::UpdateMovementDirection reads WasPressed while
    // handling it.
    wasPressed = false;
    OnButtonChangedState.Invoke(-movementInfluence);
}

void MovementButton::SetWorking(bool working) {
    isWorking = working;
    if (!working) wasPressed = false;
}

void MovementButton::Update() {
    const Engine::Input* input = GetScene().GetServices().input;
    const bool held = input && input->MovementKeyHeld(movementInfluence < 0 ? -1 : 1);
    // Only a change of the key counts, so a long hold gives one Press.
    if (held == keyHeld) return;
    keyHeld = held;
    if (held) {
        Press(keyPointer);
    } else {
        Release(keyPointer);
    }
}

void MovementButton::OnDisable() {
    keyHeld = false;
    currentPointerID = noPointer;
    if (!wasPressed) return;
    wasPressed = false;
    if (isWorking) OnButtonChangedState.Invoke(-movementInfluence);
}
