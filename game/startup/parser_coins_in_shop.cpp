/*
 * Reads three pack sizes and three prices from fixed cells and passes them to the shop in two
 * calls. The cells are read before the shop is tested, so a missing shop costs only the hand-over
 * and logs an error.
 */
#include "game/startup/parser_coins_in_shop.h"

#include "engine/log/log.h"

void Parser_CoinsInShop::ProcessData() {
    GoogleSheetParserBase::ProcessData();
    const int small = CellAmount(1, 1);
    const int medium = CellAmount(2, 1);
    const int big = CellAmount(3, 1);
    const int smallPrice = CellAmount(1, 2);
    const int mediumPrice = CellAmount(2, 2);
    const int bigPrice = CellAmount(3, 2);
    if (shop != nullptr) {
        shop->SetGoldItem(small, medium, big);
        shop->SetGoldItemPrices(smallPrice, mediumPrice, bigPrice);
    } else {
        Engine::Log::Error("Parser_CoinsInShop has no ShopController", &GetObject());
    }
    MarkDone();
}
