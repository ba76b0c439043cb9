#pragma once

#include <filesystem>
#include <string>

// One good of the platform's store: the id the store knows it by and the price the buyer is shown
// (the store's own text, already in the buyer's currency).
struct StoreProduct {
    std::string productId;
    std::string priceText;
};

// The shop's goods bought with real money, read from data/store_settings.json.
struct StoreSettings {
    StoreProduct smallGemsPack{"vastholm.gems.small", "0.99 $"};
    StoreProduct mediumGemsPack{"vastholm.gems.medium", "2.49 $"};
    StoreProduct bigGemsPack{"vastholm.gems.big", "6.99 $"};
    StoreProduct heroSkin{"vastholm.skin.hero", "1.99 $"};
    StoreProduct knightSkin{"vastholm.skin.knight", "1.49 $"};
    StoreProduct archerSkin{"vastholm.skin.archer", "1.49 $"};
};

// Reads the settings; a missing or malformed file, or a field of the wrong kind, is logged and
// gives the default of what it could not read.
StoreSettings LoadStoreSettings(const std::filesystem::path& path);
StoreSettings ParseStoreSettings(const std::string& jsonText, const std::string& origin);
