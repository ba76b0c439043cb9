#pragma once

#include <cstdint>

namespace Engine::Nrbf {

// Sizes that the platform's collections reach when filled one item at a time. The writer needs them
// to produce the same bytes the platform would for the same contents.

// Bucket count of a hash dictionary that has had `count` entries added: 0 for none, then the
// platform's prime table walked by doubling (3, 7, 17, 37, 89, 197, 431, ...).
std::int32_t DictionaryHashSizeAfterAdds(std::int32_t count);

// The smallest prime of the platform's table that is at least `minimum` (beyond the table, the next
// odd prime not of the form 101k + 1).
std::int32_t HashPrimeAtLeast(std::int32_t minimum);

// The bucket count a dictionary grows to when it is full at `current` buckets (0: first add).
std::int32_t NextDictionaryHashSize(std::int32_t current);

// Backing array length of a generic list after `count` adds: 0, then 4, doubling.
std::int32_t ListCapacityAfterAdds(std::int32_t count);

}  // namespace Engine::Nrbf
