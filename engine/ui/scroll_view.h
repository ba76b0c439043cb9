#pragma once

#include "engine/core/math.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/selectable.h"

namespace Engine {

class RectTransform;

// A viewport (this object's rectangle, normally with a RectMask) over a larger `content`
// rectangle that the user drags. The content is kept covering the viewport: it cannot be dragged
// past its edges. The viewport has a fixed size (its anchors at one point); the content is anchored
// with its pivot at the viewport's lower-left corner.
class ScrollView : public Selectable, public IDragHandler {
public:
    RectTransform* content = nullptr;
    bool horizontal = true;
    bool vertical = true;

    // 0..1 on each axis: 0 shows the content's left (bottom) edge, 1 its right (top) edge.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);

    void OnDrag(const PointerEventData& event) override;

private:
    // How far the content can move on each axis, in canvas units, for the current sizes.
    Vector2 Slack() const;
};

}  // namespace Engine
