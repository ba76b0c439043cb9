#pragma once

#include <string>
#include <string_view>

#include "game/startup/google_sheet_parser_base.h"
#include "game/startup/localization_manager.h"

// Builds the table of texts from its page: row 0 is a header, then key, language-0 text,
// language-1 text. Each text is upper-cased, then "<NR>" becomes a line break and "<COMMA>" a
// comma. A row without a key or with an empty text is skipped; a key seen again keeps its first
// row, with a warning.
class Parser_Localization : public GoogleSheetParserBase {
public:
    LocalizationManager* localization = nullptr;

    const char* ParserName() const override { return "Parser_Localization"; }
    void ProcessData() override;

    // The preparation of one text, for tests and tools.
    static std::string PrepareText(std::string_view cell);
    // How many times a page was turned into a table; a page that is the same text as the last one
    // hands that table over again instead (the loading screen's copy and the start's fallback).
    int TablesBuilt() const { return tablesBuilt; }

private:
    std::string builtFrom;
    LocalizationTable builtTable;
    int tablesBuilt = 0;
};
