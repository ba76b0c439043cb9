#include "engine/device/seeded_random.h"

#include <algorithm>
#include <random>

namespace Engine {
namespace {

// Value() maps the top 24 bits, a float's full precision, onto [0, 1] with both ends reachable.
constexpr int valueBits = 24;
constexpr std::uint64_t maxTop = (std::uint64_t{1} << valueBits) - 1;
constexpr double valueSteps = static_cast<double>(maxTop);

}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed) : generator(seed) {}

int SeededRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejecting the lowest (2^64 mod span) outputs leaves a whole number of copies of the
    // range, so the modulo below has no bias.
    const std::uint64_t threshold = (0 - span) % span;
    std::uint64_t bits = generator.Next();
    while (bits < threshold) bits = generator.Next();
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(bits % span));
}

float SeededRandom::Range(float minInclusive, float maxInclusive) {
    const std::uint64_t top = NextTop();
    // Both weights are floats, so each product of two floats is exact in double and the sum is
    // rounded once: a compiler that fuses the multiply-add gets the same result. The blend
    // cannot overflow where (max - min) would.
    const double toMax = static_cast<float>(static_cast<double>(top) / valueSteps);
    const double toMin = static_cast<float>(static_cast<double>(maxTop - top) / valueSteps);
    const double blended = static_cast<double>(minInclusive) * toMin + static_cast<double>(maxInclusive) * toMax;
    const float low = std::min(minInclusive, maxInclusive);
    const float high = std::max(minInclusive, maxInclusive);
    return std::clamp(static_cast<float>(blended), low, high);
}

float SeededRandom::Value() { return static_cast<float>(static_cast<double>(NextTop()) / valueSteps); }

std::uint64_t SeededRandom::NextTop() { return generator.Next() >> (64 - valueBits); }

std::uint64_t SeededRandom::EntropySeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace Engine
