#pragma once

#include <cstdint>

// Prices, rewards, storage limits and wallet transfers: four signed counts, in this order.
struct ResourcesAmount {
    std::int32_t gold = 0;
    std::int32_t wood = 0;
    std::int32_t rocks = 0;
    std::int32_t gems = 0;

    friend bool operator==(const ResourcesAmount&, const ResourcesAmount&) = default;
};
