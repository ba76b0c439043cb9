/*
 * Reports where an element is on screen, whether it can be seen and whether a tap would reach it.
 * The constructor takes the draw list once, and TapTarget searches it from front to back. Describe
 * instead recomputes the element's rectangle, alpha and clip from the live scene, so elements that
 * draw nothing can be described too. It then asks TapTarget whether a tap on the shown part comes
 * back to the same element.
 */
#include "engine/ui/ui_inspector.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace Engine {

namespace {

// An alpha at or below this counts as faded out.
constexpr float invisibleAlpha = 0.01f;

template <class H>
bool HasRunningHandler(const Object& object) {
    // Asked as the event system asks, so that the inspector and real taps agree on what takes input.
    for (const auto& component : object.Components()) {
        if (component->Is<H>() && component->IsActiveAndEnabled()) return true;
    }
    return false;
}

// Objects that handle only drags or releases do not count.
bool TakesPointerInput(const Object& object) {
    return HasRunningHandler<IPointerDownHandler>(object) || HasRunningHandler<IPointerClickHandler>(object);
}

// Its own text; a control that takes taps also reads as its label below.
std::string TextOf(const Object& object, bool takesTaps) {
    if (const Text* own = object.GetComponent<Text>()) return own->text;
    if (!takesTaps) return {};
    if (const Text* below = object.GetComponentInChildren<Text>(true)) return below->text;
    return {};
}

}  // namespace

// The camera is kept by reference and used again in Describe, so it must outlive the inspector.
UiInspector::UiInspector(const Scene& scene, const Camera& camera_)
    : camera(camera_), items(BuildUiDrawList(scene, camera_)) {}

const Object* UiInspector::TapTarget(Vector2 point) const {
    // The list is in drawing order, so going backwards meets the front-most graphic first.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        // Such graphics let the tap through to whatever lies behind them.
        if (!it->graphic->raycastTarget || !it->blocksRaycasts) continue;
        if (!it->screenRect.Contains(point) || (it->clipped && !it->clip.Contains(point))) continue;
        // The front-most hit takes the tap; it goes to the nearest element up from there that handles it.
        for (const Object* object = &it->graphic->GetObject(); object; object = object->Parent()) {
            if (TakesPointerInput(*object)) return object;
        }
        return nullptr;
    }
    return nullptr;
}

std::optional<UiElementState> UiInspector::Describe(const Object& object) const {
    std::vector<const Object*> chain;  // the element up to its canvas
    const Canvas* canvas = nullptr;
    for (const Object* current = &object; current; current = current->Parent()) {
        chain.push_back(current);
        // Stops at the nearest canvas, since a nested canvas is laid out from its own root.
        if ((canvas = current->GetComponent<Canvas>())) break;
    }
    // Below the canvas an element needs its own RectTransform; the canvas object itself does not,
    // as it takes the root rectangle.
    if (!canvas || (chain.size() > 1 && !object.GetComponent<RectTransform>())) return std::nullopt;

    const CanvasMapping mapping = canvas->Mapping(camera);
    Rect rect = canvas->RootRect(camera);
    float alpha = 1.0f;
    bool blocks = true;
    bool clipped = false;
    Rect clip;
    // Goes from the canvas down, because each rectangle is resolved against its parent's. The
    // rules for groups and masks match those of the draw list's walk and must stay in step with
    // it.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Object& link = **it;
        const RectTransform* layout = link.GetComponent<RectTransform>();
        if (layout && &link != &canvas->GetObject()) rect = layout->RectIn(rect);
        for (const CanvasGroup* group : link.GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) continue;
            alpha *= group->Alpha();
            blocks = blocks && group->blocksRaycasts;
        }
        if (const RectMask* mask = link.GetComponent<RectMask>(); mask && mask->Enabled()) {
            const Rect masked = mapping.ToScreen(rect);
            clip = clipped ? clip.Intersection(masked) : masked;
            clipped = true;
        }
    }

    UiElementState state;
    state.screenRect = mapping.ToScreen(rect);
    const bool takesTaps = TakesPointerInput(object);
    state.text = TextOf(object, takesTaps);
    if (const Graphic* graphic = object.GetComponent<Graphic>(); graphic && graphic->IsActiveAndEnabled()) {
        // Only the element's own colour counts here; a parent's colour does not fade its children.
        alpha *= graphic->color.a;
    }
    // Masks may leave only part: a rectangle from 0 to 100 clipped at 40 is shown 40 wide, and the
    // tap below is tried at 20.
    const Rect shown = clipped ? state.screenRect.Intersection(clip) : state.screenRect;
    state.visible = object.ActiveInHierarchy() && canvas->IsActiveAndEnabled() && alpha > invisibleAlpha &&
                    shown.width > 0.0f && shown.height > 0.0f;
    const Selectable* selectable = object.GetComponent<Selectable>();
    const bool enabled = selectable ? selectable->IsInteractable() : true;
    // A hit on a child graphic, such as a label, still counts when TapTarget climbs from it to
    // this object.
    state.interactable = state.visible && blocks && enabled && takesTaps &&
                         TapTarget(shown.Center()) == &object;
    return state;
}

}  // namespace Engine
