#pragma once

#include "engine/core/component.h"
#include "engine/render/color.h"
#include "engine/render/sorting_layers.h"

namespace Engine {

// Scene values for drawing, on one object of the scene: the sorting layers and the colour behind
// everything. A scene without one draws with the "Default" layer only.
class RenderSettings : public Component {
public:
    RenderSettings() = default;
    explicit RenderSettings(SortingLayers layers) : sortingLayers(std::move(layers)) {}

    SortingLayers sortingLayers;
    Color background = Color::Hex(0x202830);
};

}  // namespace Engine
