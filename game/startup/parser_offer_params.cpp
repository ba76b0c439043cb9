/*
 * Matches each row to an offer by ID and overwrites the offer's fields in place. Every cell is
 * tested for the missing mark by itself, so a row can change the speed and leave both times alone.
 */
#include "game/startup/parser_offer_params.h"

#include "game/startup/sheet_cells.h"

void Parser_OfferParams::ProcessData() {
    GoogleSheetParserBase::ProcessData();
    for (int row = 1; row < RowCount(); ++row) {
        if (IsBlankRow(row)) continue;
        const std::string key = Cell(row, 0);
        OfferParams* offer = nullptr;
        for (OfferParams* candidate : allOffers) {
            // The search runs on after a match, so of two offers with the same ID the last one
            // gets the row.
            if (candidate != nullptr && candidate->ID == key) offer = candidate;
        }
        if (offer == nullptr) {
            ReportUnknownKey(row, 0, key);
            continue;
        }
        if (!IsMissingMark(Cell(row, 1))) offer->duration = CellTime(row, 1);
        if (!IsMissingMark(Cell(row, 2))) offer->expireTime = CellTime(row, 2);
        if (!IsMissingMark(Cell(row, 3))) offer->speed = static_cast<float>(CellInt(row, 3));
    }
    MarkDone();
}
