/*
 * Computes the sizes that hash tables and lists reach when items are added one by one. Dictionary
 * sizes start at 0 and repeatedly double, rounding up to a prime through HashPrimeAtLeast; list
 * capacities double from 4. The functions keep no state.
 */
#include "engine/nrbf/dotnet_growth.h"

#include <array>
#include <limits>

namespace Engine::Nrbf {
namespace {

// Must stay in ascending order, because HashPrimeAtLeast takes the first entry that is large
// enough.
constexpr std::array<std::int32_t, 72> Primes = {
    3,       7,       11,      17,      23,      29,      37,      47,      59,      71,      89,      107,
    131,     163,     197,     239,     293,     353,     431,     521,     631,     761,     919,     1103,
    1327,    1597,    1931,    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
    12143,   14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,   62851,   75431,   90523,
    108631,  130363,  156437,  187751,  225307,  270371,  324449,  389357,  467237,  560689,  672827,  807403,
    968897,  1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};

constexpr std::int32_t MaxPrimeArrayLength = 0x7FEFFFFD;

bool IsPrime(std::int64_t candidate) {
    // Settles even numbers here, so the loop needs only odd divisors up to the square root.
    if ((candidate & 1) == 0) return candidate == 2;
    for (std::int64_t divisor = 3; divisor * divisor <= candidate; divisor += 2) {
        if (candidate % divisor == 0) return false;
    }
    return true;
}

std::int32_t ExpandPrime(std::int32_t oldSize) {
    // Doubled in 64 bits, so the comparison with the cap sees the true value.
    const std::int64_t newSize = 2LL * oldSize;
    if (newSize > MaxPrimeArrayLength && MaxPrimeArrayLength > oldSize) return MaxPrimeArrayLength;
    return HashPrimeAtLeast(static_cast<std::int32_t>(newSize));
}

}  // namespace

std::int32_t HashPrimeAtLeast(std::int32_t minimum) {
    for (std::int32_t prime : Primes) {
        if (prime >= minimum) return prime;
    }
    // Setting the lowest bit makes the start odd, and steps of 2 then skip the even numbers.
    for (std::int64_t candidate = minimum | 1; candidate < std::numeric_limits<std::int32_t>::max(); candidate += 2) {
        if (IsPrime(candidate) && (candidate - 1) % 101 != 0) return static_cast<std::int32_t>(candidate);
    }
    return minimum;
}

std::int32_t NextDictionaryHashSize(std::int32_t current) {
    return current <= 0 ? HashPrimeAtLeast(0) : ExpandPrime(current);
}

// Four entries take the size from 0 to 3, then double it to 6, which rounds up to 7.
std::int32_t DictionaryHashSizeAfterAdds(std::int32_t count) {
    std::int32_t size = 0;
    while (size < count) size = NextDictionaryHashSize(size);
    return size;
}

std::int32_t ListCapacityAfterAdds(std::int32_t count) {
    if (count <= 0) return 0;
    // Held in 64 bits so that doubling cannot overflow before the clamp. Five items give 8.
    std::int64_t capacity = 4;
    while (capacity < count) capacity *= 2;
    return capacity > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                               : static_cast<std::int32_t>(capacity);
}

}  // namespace Engine::Nrbf
