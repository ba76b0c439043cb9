/*
 * Places the active children side by side from the left edge in child order, leaving their sizes
 * alone.
 */
#include "engine/ui/horizontal_layout_group.h"

#include "engine/core/object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void HorizontalLayoutGroup::Arrange() {
    const RectTransform* self = GetComponent<RectTransform>();
    if (!self) return;
    // Children are anchored at the left middle of this rectangle.
    float x = paddingLeft;
    for (Object* child : GetObject().Children()) {
        if (!child->ActiveSelf()) continue;
        const LayoutElement* element = child->GetComponent<LayoutElement>();
        if (element && element->ignoreLayout) continue;
        RectTransform* rect = child->GetComponent<RectTransform>();
        if (!rect) continue;
        rect->anchorMin = rect->anchorMax = {0.0f, 0.5f};
        rect->pivot = {0.0f, 0.5f};
        rect->anchoredPosition = {x, 0.0f};
        // With paddingLeft 10, spacing 5 and widths 100 and 50, the children start at 10 and 115.
        // Skipped children never get here, so they leave no gap.
        x += rect->sizeDelta.x + spacing;
    }
}

}  // namespace Engine
