/*
 * Converts between world space and screen pixels for an orthographic view, and runs the visibility
 * pass while the camera is enabled. Both conversions go through ViewRect and WorldUnitsPerPixel,
 * so they undo each other in x and y, while z is dropped. OnEnable keeps the hook id that
 * OnDisable needs to detach.
 */
#include "engine/render/camera.h"

#include "engine/render/visibility.h"
#include "engine/scene/scene.h"

namespace Engine {

void Camera::SetScreenSize(int width, int height) {
    // A non-positive value leaves the last size in place, so the divisions by screenHeight stay
    // defined.
    if (width > 0) screenWidth = width;
    if (height > 0) screenHeight = height;
}

Rect Camera::ViewRect() const {
    const Vector3 position = GetTransform().Position();
    const float halfHeight = orthographicSize;
    // With the defaults, 5 * 1280 / 720 gives about 8.89, a view 17.78 wide and 10 high.
    const float halfWidth = orthographicSize * Aspect();
    return {position.x - halfWidth, position.y - halfHeight, 2.0f * halfWidth, 2.0f * halfHeight};
}

Vector2 Camera::WorldToScreen(Vector3 world) const {
    const Rect view = ViewRect();
    const float pixelsPerUnit = 1.0f / WorldUnitsPerPixel();
    return {(world.x - view.x) * pixelsPerUnit, (world.y - view.y) * pixelsPerUnit};
}

Vector3 Camera::ScreenToWorld(Vector2 screen) const {
    const Rect view = ViewRect();
    const float unitsPerPixel = WorldUnitsPerPixel();
    return {view.x + screen.x * unitsPerPixel, view.y + screen.y * unitsPerPixel, 0.0f};
}

Camera* Camera::Main(const Scene& scene) {
    Camera* found = nullptr;
    scene.ForEachObjectOfType<Camera>([&found](Camera& camera) {
        if (!found && camera.main && camera.IsActiveAndEnabled()) found = &camera;
    });
    return found;
}

void Camera::OnEnable() {
    // Only the main camera runs the pass, so it stays once per frame however many cameras there are;
    // the others skip the search for the main one.
    Scene& scene = GetScene();
    visibilityHook = scene.AddFrameStartHook([this, &scene] {
        if (main && Main(scene) == this) UpdateVisibility(scene, *this);
    });
}

void Camera::OnDisable() {
    GetScene().RemoveFrameStartHook(visibilityHook);
    visibilityHook = 0;
}
}  // namespace Engine
