/*
 * Generates 64-bit pseudo-random numbers by scrambling one of four state words for the output and
 * then mixing all four, after seeding them with successive splitmix64 outputs.
 */
#include "engine/device/xoshiro256.h"

namespace Engine {
namespace {

// Needs k from 1 to 63: at 0 the right shift would be by 64, which is undefined.
constexpr std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

Xoshiro256::Xoshiro256(std::uint64_t seed) {
    for (std::uint64_t& word : s) word = SplitMix64(seed);
}

Xoshiro256::Xoshiro256(const std::array<std::uint64_t, 4>& state) : s(state) {}

std::uint64_t Xoshiro256::Next() {
    const std::uint64_t result = RotateLeft(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = RotateLeft(s[3], 45);
    return result;
}

}  // namespace Engine
