#pragma once

#include "game/startup/google_sheet_parser_base.h"
#include "game/startup/slot_params.h"

// The offer slots, row 1: the battles to win before offers appear (column 1), how long an offer
// stays in its slot (column 2) and the pause before empty slots are filled (column 3).
class Parser_SlotParams : public GoogleSheetParserBase {
public:
    SlotParams* dataHolder = nullptr;

    const char* ParserName() const override { return "Parser_SlotParams"; }
    void ProcessData() override;
};
