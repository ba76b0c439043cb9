#pragma once

#include "game/startup/economy_settings.h"
#include "game/startup/google_sheet_parser_base.h"

// The shop's gem packs, without a header: rows 0 to 2 are the small, medium and big pack, column 1
// the gems each credits.
class Parser_GemsInShop : public GoogleSheetParserBase {
public:
    ShopSettings* shop = nullptr;

    const char* ParserName() const override { return "Parser_GemsInShop"; }
    void ProcessData() override;
};
