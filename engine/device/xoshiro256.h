#pragma once

#include <array>
#include <cstdint>

namespace Engine {

// The xoshiro256** generator (Blackman and Vigna): small, fast, and defined bit for bit, so a
// seed gives the same sequence with every compiler and standard library.
class Xoshiro256 {
public:
    // Spreads a 64-bit seed over the state with splitmix64, as the authors recommend; any seed,
    // zero included, gives a usable state.
    explicit Xoshiro256(std::uint64_t seed);
    // Takes the state as it is; it must not be all zero.
    explicit Xoshiro256(const std::array<std::uint64_t, 4>& state);

    std::uint64_t Next();

private:
    std::array<std::uint64_t, 4> s;
};

// One step of splitmix64: advances `state` and returns the next output.
std::uint64_t SplitMix64(std::uint64_t& state);

}  // namespace Engine
