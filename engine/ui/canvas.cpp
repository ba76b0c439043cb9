/*
 * Works out a canvas's own rectangle in canvas units and how those units map to screen pixels,
 * separately for screen-space and world-space canvases.
 */
#include "engine/ui/canvas.h"

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

namespace {

float ScreenScale(const Canvas& canvas, const Camera& camera) {
    // A screen 1080 pixels high with a reference height of 720 gives 1.5 pixels per unit; if it is
    // 1920 wide, RootRect is 1280 by 720 units.
    return canvas.referenceHeight > 0.0f ? static_cast<float>(camera.ScreenHeight()) / canvas.referenceHeight : 1.0f;
}

}  // namespace

Rect Canvas::RootRect(const Camera& camera) const {
    if (mode == CanvasMode::ScreenSpace) {
        const float scale = ScreenScale(*this, camera);
        return {0.0f, 0.0f, static_cast<float>(camera.ScreenWidth()) / scale,
                static_cast<float>(camera.ScreenHeight()) / scale};
    }
    const RectTransform* rect = GetComponent<RectTransform>();
    const Vector2 size = rect ? rect->sizeDelta : Vector2{100.0f, 100.0f};
    const Vector2 pivot = rect ? rect->pivot : Vector2{0.5f, 0.5f};
    // The pivot is the origin, so a size of 100 by 100 with pivot 0.5 starts at -50, -50.
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

CanvasMapping Canvas::Mapping(const Camera& camera) const {
    if (mode == CanvasMode::ScreenSpace) return {{0.0f, 0.0f}, ScreenScale(*this, camera)};
    const Vector3 scale = GetTransform().LossyScale();
    const float pixelsPerUnit = worldUnitsPerUnit * scale.x / camera.WorldUnitsPerPixel();
    return {camera.WorldToScreen(GetTransform().Position()), pixelsPerUnit};
}

}  // namespace Engine
