/*
 * Moves and turns the tutorial's pointer toward a unit, a building or an on-screen button.
 * SetTarget stores the request and caches the target's aiming point and rectangle. LateUpdate then
 * works out the desired position and angle and moves toward them, limited by speed and elapsed
 * time. Jumping and gliding share CalculateDesired; when it fails while gliding, the pointer is
 * hidden and its target dropped, and a new SetTarget is needed to bring it back.
 */
#include "game/tutorial/pointer_brain.h"

#include <cmath>
#include <vector>

#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "game/common/pointerable.h"
#include "game/hero/player.h"
#include "game/tutorial/pointer_geometry.h"

namespace Vastholm::Tutorial {

void PointerBrain::OnCreate() {
    if (Player* hero = GetScene().FindObjectOfType<Player>(true)) player = Engine::Handle<Engine::Object>(hero->GetObject());
}

void PointerBrain::CalculateDistanceFromPlayerToScreenEdge() {
    const Engine::Camera* camera = Engine::Camera::Main(GetScene());
    if (!camera) return;
    const float left = camera->ScreenToWorld({0.0f, 0.0f}).x;
    const float right = camera->ScreenToWorld({static_cast<float>(camera->ScreenWidth()), 0.0f}).x;
    // Half the visible width in world units plus 0.5: edges at -8 and 8 give 8.5. Without a camera
    // the old value stays.
    maxDistanceFromPlayer = (right - left) * 0.5f + 0.5f;
}

bool PointerBrain::IsShown() const {
    const Engine::Object* shown = visual.Get();
    return shown && shown->ActiveSelf() && currentData.target;
}

void PointerBrain::SetTarget(const PointerTargetData& targetData) {
    Engine::Object* target = targetData.target.Get();
    if (!target) {
        SetHiding();
        return;
    }
    // Tutorial steps call this repeatedly with the same target, so the component lookups run only
    // when the target changes.
    const bool retargeted = currentData.target.Get() != target;
    currentData = targetData;
    if (retargeted) {
        // Cleared first, or a new target lacking one of the components would keep the previous
        // target's.
        currentTargetTransform.Reset();
        currentTargetRect.Reset();
        if (IPointerable* pointerable = target->GetComponent<IPointerable>()) {
            currentTargetTransform = Engine::Handle<Engine::Object>(pointerable->GetTransformForPointer().GetObject());
        }
        if (auto* rect = target->GetComponent<Engine::RectTransform>()) currentTargetRect = Engine::Handle<Engine::RectTransform>(rect);
    }
    const bool isButton = targetData.pointerType == PointerTargetType::Button;
    const bool isWorld =
        targetData.pointerType == PointerTargetType::Unit || targetData.pointerType == PointerTargetType::Building;
    // A button is aimed at by its rectangle and a world target by its transform, so the pointer
    // can't be placed without the one its type needs.
    if ((isButton && !currentTargetRect) || (isWorld && !currentTargetTransform)) {
        Engine::Log::Warning("The tutorial pointer can't aim at " + target->Name() +
                                 (isButton ? ": it has no rectangle" : ": it has no point to aim at"),
                             &GetObject());
        SetHiding();
        return;
    }
    Engine::Object* shown = visual.Get();
    // A hidden pointer jumps to its target even when a smooth transition is asked for; otherwise
    // it would glide in from wherever it last was.
    if (shown && !shown->ActiveSelf()) {
        shown->SetActive(true);
        HardSetPositionAndRotation();
    } else if (!targetData.smoothTransition) {
        HardSetPositionAndRotation();
    }
}

void PointerBrain::SetHiding() {
    // LateUpdate does nothing without a target, so clearing it also stops the movement.
    if (Engine::Object* shown = visual.Get()) shown->SetActive(false);
    currentData.target.Reset();
    currentTargetTransform.Reset();
    currentTargetRect.Reset();
}

void PointerBrain::LateUpdate() {
    Engine::Object* target = currentData.target.Get();
    if (!target) return;
    // A button its panel keeps hidden for now is not pointed at until it shows.
    if (Engine::Object* shown = visual.Get(); shown && currentData.pointerType == PointerTargetType::Button) {
        // Only the visual is switched and the target is kept, so the pointer returns together with
        // the button.
        shown->SetActive(target->ActiveInHierarchy());
    }
    PointToTarget(Time().deltaTime);
}

void PointerBrain::HardSetPositionAndRotation() {
    // Zero or less means the width is not measured yet; a positive value is reused.
    if (maxDistanceFromPlayer <= 0.0f) CalculateDistanceFromPlayerToScreenEdge();
    if (!CalculateDesired()) return;
    currentAngle = desiredAngle;
    GetTransform().SetPosition(desiredPosition);
    GetTransform().SetEulerAngles({0.0f, 0.0f, currentAngle});
}

void PointerBrain::PointToTarget(float deltaTime) {
    if (!CalculateDesired()) {
        SetHiding();
        return;
    }
    // At a moveSpeed of 10 and a deltaTime of 0.02 the pointer covers at most 0.2 units.
    GetTransform().SetPosition(
        Engine::Vector3::MoveTowards(GetTransform().Position(), desiredPosition, moveSpeed * deltaTime));
    currentAngle = Engine::Mathf::MoveTowards(currentAngle, desiredAngle, rotationSpeed * deltaTime);
    GetTransform().SetEulerAngles({0.0f, 0.0f, currentAngle});
}

bool PointerBrain::CalculateDesired() {
    switch (currentData.pointerType) {
        case PointerTargetType::Unit:
            return CalculateForWorldTarget(minDistanceForPointingOnUnit, upRotation.z);
        case PointerTargetType::Building:
            return CalculateForWorldTarget(minDistanceForPointingOnBuilding, 0.0f);
        case PointerTargetType::Button:
            return CalculateForButton();
        case PointerTargetType::Undefained:
            return true;
    }
    return true;
}

bool PointerBrain::CalculateForWorldTarget(float straightDistance, float straightAngle) {
    const Engine::Object* aim = currentTargetTransform.Get();
    if (!aim) return false;
    const float targetX = aim->GetTransform().Position().x;
    const Engine::Object* hero = player.Get();
    // Without a hero the target's own x is used, which makes the distance between them 0.
    const float playerX = hero ? hero->GetTransform().Position().x : targetX;
    desiredPosition = PointerPositionOverTarget(targetX, playerX, maxDistanceFromPlayer, defaultHeight, edgeInset);
    // When no angle comes back, the last desired one is kept.
    if (const std::optional<float> angle = PointerAngleToTarget(targetX, playerX, maxDistanceFromPlayer,
                                                                 straightDistance, leftRotation.z, rightRotation.z,
                                                                 straightAngle)) {
        desiredAngle = *angle;
    }
    return true;
}

bool PointerBrain::CalculateForButton() {
    const std::optional<Engine::Rect> rect = ButtonScreenRect();
    const Engine::Camera* camera = Engine::Camera::Main(GetScene());
    if (!rect || !camera) return false;
    // Takes the middle of the top edge: x 100, y 200, width 40 and height 50 give the screen point
    // 120, 250.
    const Engine::Vector3 top = camera->ScreenToWorld({rect->x + rect->width * 0.5f, rect->y + rect->height});
    desiredPosition = top + deltaPositonForButton;
    desiredAngle = upRotation.z;
    return true;
}

std::optional<Engine::Rect> PointerBrain::ButtonScreenRect() const {
    const Engine::RectTransform* element = currentTargetRect.Get();
    const Engine::Camera* camera = Engine::Camera::Main(GetScene());
    if (!element || !camera) return std::nullopt;
    // The rectangles from the element up to its canvas, then laid out from the canvas down.
    std::vector<const Engine::RectTransform*> chain;
    const Engine::Canvas* canvas = nullptr;
    for (const Engine::Object* at = &element->GetObject(); at; at = at->Parent()) {
        // The canvas ends the climb before its own rectangle is added, because RootRect supplies
        // the outermost one.
        if ((canvas = at->GetComponent<Engine::Canvas>())) break;
        if (const auto* rect = at->GetComponent<Engine::RectTransform>()) chain.push_back(rect);
    }
    if (!canvas) return std::nullopt;
    Engine::Rect rect = canvas->RootRect(*camera);
    // Runs backwards through the chain, since each rectangle is laid out inside the one above it.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) rect = (*it)->RectIn(rect);
    return canvas->Mapping(*camera).ToScreen(rect);
}

}  // namespace Vastholm::Tutorial
