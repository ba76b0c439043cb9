#pragma once

#include <cstdint>

#include "engine/device/random.h"
#include "engine/device/xoshiro256.h"

namespace Engine {

// Random numbers from a seed (the --seed option): the same seed gives the same numbers on every
// platform, because every step from the generator's bits to the result is spelled out here
// rather than left to the standard library's distributions.
class SeededRandom : public IRandom {
public:
    explicit SeededRandom(std::uint64_t seed);

    int Range(int minInclusive, int maxExclusive) override;
    float Range(float minInclusive, float maxInclusive) override;
    float Value() override;

    // A seed from the operating system's entropy, for runs without a given seed.
    static std::uint64_t EntropySeed();

private:
    // The generator's top bits that Value() and the float range are made from.
    std::uint64_t NextTop();

    Xoshiro256 generator;
};

}  // namespace Engine
