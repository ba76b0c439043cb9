#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace Engine {

// The content is laid out with its pivot and anchors at the viewport's lower-left corner, so its
// anchored position is simply its offset: 0 at the left/bottom, -slack at the right/top.
Vector2 ScrollView::Slack() const {
    const RectTransform* viewport = GetComponent<RectTransform>();
    if (!content || !viewport) return {};
    const Rect view = viewport->RectIn(Rect{0, 0, 0, 0});
    return {std::max(0.0f, content->sizeDelta.x - view.width), std::max(0.0f, content->sizeDelta.y - view.height)};
}

Vector2 ScrollView::NormalizedPosition() const {
    if (!content) return {};
    const Vector2 slack = Slack();
    return {slack.x > 0.0f ? -content->anchoredPosition.x / slack.x : 0.0f,
            slack.y > 0.0f ? -content->anchoredPosition.y / slack.y : 0.0f};
}

void ScrollView::SetNormalizedPosition(Vector2 value) {
    if (!content) return;
    const Vector2 slack = Slack();
    content->anchoredPosition = {-Mathf::Clamp01(value.x) * slack.x, -Mathf::Clamp01(value.y) * slack.y};
}

void ScrollView::OnDrag(const PointerEventData& event) {
    if (!content || !IsInteractable()) return;
    const Vector2 slack = Slack();
    Vector2 position = content->anchoredPosition;
    if (horizontal) position.x = Mathf::Clamp(position.x + event.delta.x * event.unitsPerPixel, -slack.x, 0.0f);
    if (vertical) position.y = Mathf::Clamp(position.y + event.delta.y * event.unitsPerPixel, -slack.y, 0.0f);
    content->anchoredPosition = position;
}

}  // namespace Engine
