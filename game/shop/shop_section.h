#pragma once

// The shop's three sections, left to right on its strip.
enum class ShopSection {
    gems = 0,
    gold = 1,
    skins = 2,
};
