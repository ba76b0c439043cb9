#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/rect.h"

namespace Engine {

class Camera;

enum class CanvasMode { ScreenSpace = 0, WorldSpace = 1 };

// How canvas units map to screen pixels for one frame: screen = offset + point * scale.
struct CanvasMapping {
    Vector2 offset;
    float scale = 1.0f;
    Vector2 ToScreen(Vector2 p) const { return offset + p * scale; }
    Rect ToScreen(const Rect& r) const { return {offset.x + r.x * scale, offset.y + r.y * scale, r.width * scale, r.height * scale}; }
};

// The root of a UI tree. A screen-space canvas covers the screen and draws over the world; with a
// reference height its units scale with the screen's height, so a layout made for 720 rows fits any
// window. A world-space canvas is a rectangle (its RectTransform's size) centred on its object's
// position, `worldUnitsPerUnit` world units per canvas unit, seen through the main camera.
// Canvases draw world-space ones first, then by `sortingOrder`, then creation order.
class Canvas : public Component {
public:
    Canvas() = default;
    explicit Canvas(CanvasMode mode_) : mode(mode_) {}

    CanvasMode mode = CanvasMode::ScreenSpace;
    int sortingOrder = 0;
    float referenceHeight = 0.0f;      // screen space; 0 means one unit per pixel
    float worldUnitsPerUnit = 0.01f;  // world space

    // The canvas's own rectangle in its units.
    Rect RootRect(const Camera& camera) const;
    CanvasMapping Mapping(const Camera& camera) const;
};

}  // namespace Engine
