/*
 * Resolves anchors, pivot and size into a concrete rectangle; RectIn works from the current fields
 * and local scale on each call, so changes show without a separate layout step.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/transform.h"

namespace Engine {

void RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivotPoint) {
    anchorMin = anchor;
    anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    pivot = pivotPoint;
}

void RectTransform::Stretch(float margin) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    pivot = {0.5f, 0.5f};
    anchoredPosition = {};
    // A margin of 10 gives -20, which the centred pivot splits into 10 per side.
    sizeDelta = {-2.0f * margin, -2.0f * margin};
}

Rect RectTransform::RectIn(const Rect& parent) const {
    const float left = parent.x + anchorMin.x * parent.width;
    const float right = parent.x + anchorMax.x * parent.width;
    const float bottom = parent.y + anchorMin.y * parent.height;
    const float top = parent.y + anchorMax.y * parent.height;
    const Vector3 scale = GetTransform().LocalScale();
    const float width = (right - left + sizeDelta.x) * scale.x;
    const float height = (top - bottom + sizeDelta.y) * scale.y;
    // The pivot is placed from the unscaled anchor span, so scaling cannot move it. In a parent
    // 200 wide from 0, centre anchors, size 100 and scale 2 give width 200, pivot 100 and left
    // edge 0.
    const float pivotX = left + (right - left) * pivot.x + anchoredPosition.x;
    const float pivotY = bottom + (top - bottom) * pivot.y + anchoredPosition.y;
    return {pivotX - width * pivot.x, pivotY - height * pivot.y, width, height};
}

}  // namespace Engine
