#pragma once

#include <cstdint>

// Gold, wood, rocks and gems, in this order: prices, rewards, storage limits and wallet transfers
// all move as this value.
struct ResourcesAmount {
    std::int32_t gold = 0;
    std::int32_t wood = 0;
    std::int32_t rocks = 0;
    std::int32_t gems = 0;

    bool operator==(const ResourcesAmount&) const = default;
};
