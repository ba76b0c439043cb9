#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/rect.h"
#include "engine/ui/rect_transform.h"
#include "game/tutorial/pointer_target_data.h"

namespace Vastholm::Tutorial {

// The tutorial's pointer: an arrow over what the player should deal with next. Over a unit or a
// building it hangs at a fixed height, or waits at the screen edge on the target's side while the
// target is off screen, and turns from pointing sideways to pointing down as the hero comes near;
// over a button it points down at the button. It moves after every other per-frame work.
class PointerBrain : public Engine::Component {
public:
    // Scene values.
    Engine::Handle<Engine::Object> visual;
    float moveSpeed = 12.0f;
    float rotationSpeed = 360.0f;
    float minDistanceForPointingOnUnit = 1.0f;
    float minDistanceForPointingOnBuilding = 2.0f;
    float defaultHeight = 4.0f;
    Engine::Vector3 deltaPositonForButton{0.0f, 0.8f, 0.0f};
    // How far inside the screen edge the pointer waits for a target off screen: at the edge itself
    // (half a unit past it, where the reach is measured) it could not be seen.
    float edgeInset = 1.5f;
    // Turns about z, in degrees: towards a target on the left, on the right, and straight down.
    Engine::Vector3 leftRotation{0.0f, 0.0f, -90.0f};
    Engine::Vector3 rightRotation{0.0f, 0.0f, 90.0f};
    Engine::Vector3 upRotation{0.0f, 0.0f, 0.0f};

    // Points at `targetData`'s target; an empty one hides the pointer. A shown pointer glides to a
    // smooth target and jumps to any other; a hidden one appears at the target at once. A unit or
    // building target without a pointer point, or a button without a rectangle, hides the pointer
    // and is logged.
    void SetTarget(const PointerTargetData& targetData);
    // Hides the pointer and forgets its target; the caller's description is left as it was.
    void SetHiding();

    const PointerTargetData& CurrentData() const { return currentData; }
    bool IsShown() const;
    // Half the screen width in world units plus a half: the hero's reach to the screen edge.
    float MaxDistanceFromPlayer() const { return maxDistanceFromPlayer; }

    void OnCreate() override;
    void Start() override { CalculateDistanceFromPlayerToScreenEdge(); }
    void LateUpdate() override;

private:
    void CalculateDistanceFromPlayerToScreenEdge();
    void HardSetPositionAndRotation();
    void PointToTarget(float deltaTime);
    // Fills desiredPosition and desiredAngle; false when the target is gone.
    bool CalculateDesired();
    bool CalculateForWorldTarget(float straightDistance, float straightAngle);
    bool CalculateForButton();
    std::optional<Engine::Rect> ButtonScreenRect() const;

    Engine::Handle<Engine::Object> player;
    float maxDistanceFromPlayer = 0.0f;
    PointerTargetData currentData;
    Engine::Handle<Engine::Object> currentTargetTransform;
    Engine::Handle<Engine::RectTransform> currentTargetRect;
    Engine::Vector3 desiredPosition;
    float desiredAngle = 0.0f;
    float currentAngle = 0.0f;
};

}  // namespace Vastholm::Tutorial
