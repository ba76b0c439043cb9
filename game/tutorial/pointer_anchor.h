#pragma once

#include "engine/core/component.h"
#include "game/common/pointerable.h"

namespace Vastholm::Tutorial {

// A place in the world the pointer can aim at that is neither a unit nor a building: the way to a
// battle place, which exists only while its battle is current.
class PointerAnchor : public Engine::Component, public IPointerable {
public:
    Engine::Transform& GetTransformForPointer() override { return GetTransform(); }
};

}  // namespace Vastholm::Tutorial
