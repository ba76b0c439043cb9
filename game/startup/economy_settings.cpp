/*
 * Overwrites the shop's pack figures one group of three at a time, small first, then medium, then
 * big; values are stored as given, and an unset group keeps its initial figures.
 */
#include "game/startup/economy_settings.h"

void ShopSettings::SetGemsItems(int small, int medium, int big) {
    smallPackGemsCount = small;
    mediumPackGemsCount = medium;
    bigPackGemsCount = big;
}

void ShopSettings::SetGoldItem(int coefForSmall, int coefForMedium, int coefForBig) {
    smallPackCoinsCoef = coefForSmall;
    mediumPackCoinsCoef = coefForMedium;
    bigPackCoinsCoef = coefForBig;
}

void ShopSettings::SetGoldItemPrices(int priceForSmall, int priceForMedium, int priceForBig) {
    smallPackCoinsPrice = priceForSmall;
    mediumPackCoinsPrice = priceForMedium;
    bigPackCoinsPrice = priceForBig;
}
