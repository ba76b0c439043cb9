/*
 * Flattens the canvas trees into one list of graphics in drawing order. Running canvases are
 * collected and sorted, then a Walk goes down each from its root rectangle, appending to the
 * shared list. On the way down it carries the parent's rectangle, the accumulated alpha, the
 * raycast flag and the clip, so each item holds its final screen values.
 */
#include "engine/ui/ui_draw_list.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

namespace {

struct Walk {
    const Canvas& canvas;
    CanvasMapping mapping;
    std::vector<UiDrawItem>& out;

    // The inherited state is passed by value: what an object changes reaches its own subtree but
    // not its siblings.
    void Visit(const Object& object, const Rect& parentRect, float alpha, bool blocks, bool clipped, Rect clip) {
        if (!object.ActiveInHierarchy()) return;
        const RectTransform* layout = object.GetComponent<RectTransform>();
        // The canvas's own object keeps the root rectangle it was given, even if it has a
        // RectTransform.
        const Rect rect = (layout && &object != &canvas.GetObject()) ? layout->RectIn(parentRect) : parentRect;
        for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) continue;
            alpha *= group->Alpha();
            // Once a group switches raycasts off, no group further down can switch them on again.
            blocks = blocks && group->blocksRaycasts;
        }
        const Rect screenRect = mapping.ToScreen(rect);
        if (const RectMask* mask = object.GetComponent<RectMask>(); mask && mask->Enabled()) {
            // Nested masks narrow each other. This runs before the graphics are added, so a mask
            // also clips those on its own object.
            clip = clipped ? clip.Intersection(screenRect) : screenRect;
            clipped = true;
        }
        for (Graphic* graphic : object.GetComponents<Graphic>()) {
            if (!graphic->IsActiveAndEnabled()) continue;
            out.push_back({graphic, &canvas, screenRect, alpha * graphic->color.a, mapping.scale, clipped, clip, blocks});
        }
        for (const Object* child : object.Children()) {
            // A canvas nested in another draws with its own root, not inside this one.
            if (child->GetComponent<Canvas>()) continue;
            Visit(*child, rect, alpha, blocks, clipped, clip);
        }
    }
};

}  // namespace

std::vector<UiDrawItem> BuildUiDrawList(const Scene& scene, const Camera& camera) {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : scene.FindObjectsOfType<Canvas>()) {
        if (canvas->IsActiveAndEnabled()) canvases.push_back(canvas);
    }
    // Stable, so canvases with equal mode and order keep the order in which the scene returned
    // them.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        if (a->mode != b->mode) return a->mode == CanvasMode::WorldSpace;
        return a->sortingOrder < b->sortingOrder;
    });
    std::vector<UiDrawItem> items;
    for (const Canvas* canvas : canvases) {
        // Mapping and root rectangle come from the same camera, so layout units and pixels agree.
        Walk walk{*canvas, canvas->Mapping(camera), items};
        walk.Visit(canvas->GetObject(), canvas->RootRect(camera), 1.0f, true, false, Rect{});
    }
    return items;
}

}  // namespace Engine
