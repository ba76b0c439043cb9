#pragma once

#include <vector>

#include "engine/core/component.h"
#include "game/common/resources_amount.h"

// Figures that the economy pages hand to buildings and to the shop rather than to a balance
// record. The scene owns them in one place until the kitchen, the toilet, the storage and the shop
// carry them themselves; each holder already has the field and operation names of the component
// it stands for, so a parser's target then changes its type and nothing else. The initial values
// are the editor values, kept when a page cannot be read.

struct KitchenSettings {
    float cookDuration = 15.0f;  // seconds to cook one meal

    void SetCookDuration(float newDuration) { cookDuration = newDuration; }
};

// Shared by every toilet of the village; a toilet takes the duration when it is set up and when a
// visit starts, so the page's figure governs over the toilet's own default.
struct ToiletSettings {
    float suspendingDuration = 5.0f;  // seconds to turn a worker back into a settler

    void SetSuspendDuration(float newDuration) { suspendingDuration = newDuration; }
};

struct StorageSettings {
    // Entry L: the wallet's maxima of gold, wood and rocks while the storage is at level L (gems
    // are not limited).
    std::vector<ResourcesAmount> limits{{300, 200, 150, 0}, {800, 600, 400, 0}, {2000, 1500, 1000, 0}};

    void SetLimits(std::vector<ResourcesAmount> data) { limits = std::move(data); }
};

struct ShopSettings {
    int smallPackGemsCount = 50;
    int mediumPackGemsCount = 150;
    int bigPackGemsCount = 500;
    // A gold pack gives its coefficient times the current battle's gold reward.
    int smallPackCoinsCoef = 1;
    int mediumPackCoinsCoef = 3;
    int bigPackCoinsCoef = 10;
    int smallPackCoinsPrice = 10;  // in gems
    int mediumPackCoinsPrice = 25;
    int bigPackCoinsPrice = 70;

    void SetGemsItems(int small, int medium, int big);
    void SetGoldItem(int coefForSmall, int coefForMedium, int coefForBig);
    void SetGoldItemPrices(int priceForSmall, int priceForMedium, int priceForBig);
};

struct EconomySettings {
    KitchenSettings kitchen;
    ToiletSettings toilet;
    StorageSettings storage;
    ShopSettings shop;
};

// Holds the scene's economy settings beside its balance records.
class EconomySettingsAsset : public Engine::Component {
public:
    EconomySettings settings;
};
