#include "engine/render/camera.h"

#include "engine/render/visibility.h"
#include "engine/scene/scene.h"

namespace Engine {

void Camera::SetScreenSize(int width, int height) {
    if (width > 0) screenWidth = width;
    if (height > 0) screenHeight = height;
}

Rect Camera::ViewRect() const {
    const Vector3 position = GetTransform().Position();
    const float halfHeight = orthographicSize;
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
    for (Camera* camera : scene.FindObjectsOfType<Camera>()) {
        if (camera->main && camera->IsActiveAndEnabled()) return camera;
    }
    return nullptr;
}

void Camera::OnCreate() {
    // The hook outlives a destroyed camera, so it holds a handle; only the main camera runs the pass,
    // which keeps it once per frame however many cameras the scene has.
    Scene& scene = GetScene();
    scene.AddFrameStartHook([self = Handle<Camera>(this), &scene] {
        Camera* camera = self.Get();
        if (camera && Main(scene) == camera) UpdateVisibility(scene, *camera);
    });
}

}  // namespace Engine
