#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/rect.h"
#include "engine/ui/ui_draw_list.h"

namespace Engine {

class Camera;
class Object;
class Scene;

// How one interface element stands on screen right now.
struct UiElementState {
    // Pixels, origin at the lower-left corner of the screen: the coordinates taps are given in.
    Rect screenRect;
    // Running under a running canvas, with a size, not faded out and not masked away.
    bool visible = false;
    // A tap on its centre would reach it: it takes pointer input, nothing it sits under switches
    // that off, and no other element covers its centre.
    bool interactable = false;
    // Its own text; for a control that takes taps, else the first text below it (a button's label).
    std::string text;
};

// Looks at the interface as the frame's drawing and pointer input see it, for tools that drive or
// inspect the game by name. Takes the frame's picture once; make a new one after the scene moved on.
class UiInspector {
public:
    UiInspector(const Scene& scene, const Camera& camera);

    // Nothing for an object that is not part of a canvas's tree.
    std::optional<UiElementState> Describe(const Object& object) const;

private:
    // The object a tap at `point` is delivered to, or null.
    const Object* TapTarget(Vector2 point) const;

    const Camera& camera;
    std::vector<UiDrawItem> items;
};

}  // namespace Engine
