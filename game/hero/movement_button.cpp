#include "game/hero/movement_button.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"

void MovementButton::OnPointerDown(const Engine::PointerEventData& event) { Press(event.pointerId); }

void MovementButton::OnPointerUp(const Engine::PointerEventData& event) { Release(event.pointerId); }

void MovementButton::Press(int pointerId) {
    if (currentPointerID != noPointer) return;
    currentPointerID = pointerId;
    if (!isWorking) return;
    wasPressed = true;
    OnButtonChangedState.Invoke(movementInfluence);
}

void MovementButton::Release(int pointerId) {
    if (pointerId != currentPointerID) return;
    currentPointerID = noPointer;
    if (!isWorking || !wasPressed) return;
    wasPressed = false;
    OnButtonChangedState.Invoke(-movementInfluence);
}

void MovementButton::SetWorking(bool working) {
    isWorking = working;
    if (!working) wasPressed = false;
}

void MovementButton::HandleMovementKey(int side, bool pressed) {
    if ((side < 0) != (movementInfluence < 0)) return;
    if (pressed) {
        Press(keyPointer);
    } else {
        Release(keyPointer);
    }
}

void MovementButton::OnEnable() {
    if (Engine::Input* input = GetScene().GetServices().input) {
        keySubscription = input->OnMovementKey.Add([this](int side, bool pressed) { HandleMovementKey(side, pressed); });
    }
}

void MovementButton::OnDisable() {
    if (Engine::Input* input = GetScene().GetServices().input) input->OnMovementKey.Remove(keySubscription);
    keySubscription = 0;
    currentPointerID = noPointer;
    if (!wasPressed) return;
    wasPressed = false;
    if (isWorking) OnButtonChangedState.Invoke(-movementInfluence);
}
