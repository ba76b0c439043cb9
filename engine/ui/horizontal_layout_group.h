#pragma once

#include "engine/core/component.h"

namespace Engine {

// Places its active direct children side by side from the left edge of its own rectangle, in child
// order, `spacing` apart; children left out by their LayoutElement, or inactive, take no room, so
// the others close up. Runs late in the frame, after the per-frame work that shows and hides cells.
class HorizontalLayoutGroup : public Component {
public:
    float spacing = 0.0f;
    float paddingLeft = 0.0f;

    // Places the children now.
    void Arrange();
    void LateUpdate() override { Arrange(); }
};

}  // namespace Engine
