/*
 * Reads the three gem packs from fixed cells, starting at row 0, and passes them to the shop in
 * one call, or logs an error when no shop is set.
 */
#include "game/startup/parser_gems_in_shop.h"

#include "engine/log/log.h"

void Parser_GemsInShop::ProcessData() {
    GoogleSheetParserBase::ProcessData();
    const int small = CellAmount(0, 1);
    const int medium = CellAmount(1, 1);
    const int big = CellAmount(2, 1);
    if (shop != nullptr) {
        shop->SetGemsItems(small, medium, big);
    } else {
        Engine::Log::Error("Parser_GemsInShop has no ShopController", &GetObject());
    }
    MarkDone();
}
