#pragma once

#include <vector>

#include "engine/core/rect.h"

namespace Engine {

class Camera;
class Canvas;
class Graphic;
class Object;
class Scene;

// One UI element to draw, with everything computed for this frame.
struct UiDrawItem {
    Graphic* graphic = nullptr;
    const Canvas* canvas = nullptr;
    Rect screenRect;        // pixels, origin lower left
    float alpha = 1.0f;     // the colour's alpha times every group above
    float pixelsPerUnit = 1.0f;
    bool clipped = false;   // under a RectMask: draw and hit only inside `clip`
    Rect clip;
    bool blocksRaycasts = true;  // no group above switches raycasts off
};

// Every running graphic of every running canvas, in drawing order: world-space canvases, then
// screen-space ones, each group by sorting order then creation; inside a canvas, parents before
// children and children in their order.
std::vector<UiDrawItem> BuildUiDrawList(const Scene& scene, const Camera& camera);

}  // namespace Engine
