#pragma once

#include "engine/core/component.h"
#include "engine/render/color.h"

namespace Engine {

// Something a canvas draws: a coloured UI element that pointer input can hit.
class Graphic : public Component {
public:
    Color color = Color::White();
    // Whether the pointer raycast sees it; labels on buttons usually turn this off.
    bool raycastTarget = true;
};

}  // namespace Engine
