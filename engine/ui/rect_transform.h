#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/rect.h"

namespace Engine {

// The layout rectangle of a UI element, relative to its parent's rectangle (or the canvas's):
// anchors are fractions of the parent rectangle, the pivot a fraction of this one; the pivot sits
// `anchoredPosition` away from the anchors' reference point, and the size is the anchors' span plus
// `sizeDelta`. With both anchors at one point, `sizeDelta` is simply the size. The transform's local
// scale scales the rectangle about its pivot (animators use it). Units are the canvas's.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100.0f, 100.0f};

    // Anchored at one point of the parent with a fixed size.
    void Place(Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivotPoint = {0.5f, 0.5f});
    // Fills the parent, inset by `margin` on every side.
    void Stretch(float margin = 0.0f);

    // The rectangle inside `parent`, in the same units.
    Rect RectIn(const Rect& parent) const;
};

}  // namespace Engine
