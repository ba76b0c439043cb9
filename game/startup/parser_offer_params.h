#pragma once

#include <vector>

#include "game/startup/google_sheet_parser_base.h"
#include "game/startup/offer_params.h"

// Offer timing and strength, one row per offer keyed by its ID: duration, expire time (both as
// times) and speed (a whole number). A "-" keeps the offer's current value.
class Parser_OfferParams : public GoogleSheetParserBase {
public:
    std::vector<OfferParams*> allOffers;

    const char* ParserName() const override { return "Parser_OfferParams"; }
    void ProcessData() override;
};
