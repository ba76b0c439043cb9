#pragma once

namespace Engine {

// Uniform random numbers for gameplay. Not for anything that must be unpredictable to a person.
class IRandom {
public:
    virtual ~IRandom() = default;

    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty
    // (maxExclusive <= minInclusive).
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    // A number between the two bounds, both included; the bounds may come in either order.
    virtual float Range(float minInclusive, float maxInclusive) = 0;
    // A number in [0, 1], both included.
    virtual float Value() = 0;
};

}  // namespace Engine
