#pragma once

namespace Engine {
class Transform;
}

// Something the tutorial pointer can aim at.
class IPointerable {
public:
    virtual ~IPointerable() = default;
    // The scene point to aim at: a unit's own position, a building's or tree's entrance point.
    virtual Engine::Transform& GetTransformForPointer() = 0;
};
