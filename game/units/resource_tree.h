#pragma once

#include "game/common/pointerable.h"
#include "game/units/resource_origin.h"

// The tree that wood cutters fell; the tutorial's pointer aims at the spot where they work.
class ResourceTree : public ResourceOrigin, public IPointerable {
public:
    Engine::Transform& GetTransformForPointer() override;
};
