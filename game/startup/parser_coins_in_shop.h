#pragma once

#include "game/startup/economy_settings.h"
#include "game/startup/google_sheet_parser_base.h"

// The shop's gold packs: rows 1 to 3 are the small, medium and big pack, column 1 how many times
// the current battle's gold reward the pack gives, column 2 its price in gems.
class Parser_CoinsInShop : public GoogleSheetParserBase {
public:
    ShopSettings* shop = nullptr;

    const char* ParserName() const override { return "Parser_CoinsInShop"; }
    void ProcessData() override;
};
