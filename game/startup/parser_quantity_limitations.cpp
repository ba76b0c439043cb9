/*
 * Gathers four numbers in one pass over the page and hands them over together after the loop, so
 * the two rows may come in either order.
 */
#include "game/startup/parser_quantity_limitations.h"

#include "engine/log/log.h"

void Parser_QuantityLimitations::ProcessData() {
    GoogleSheetParserBase::ProcessData();
    int settlersFirst = 0;
    int settlersPerLevel = 0;
    int warriorsFirst = 0;
    int warriorsPerLevel = 0;
    // Starts at row 0 because the page may have no header: a known key there is read like any
    // other, and anything else is passed over without a report.
    for (int row = 0; row < RowCount(); ++row) {
        const std::string key = Cell(row, 0);
        if (key == "build_barracks") {
            warriorsFirst = CellAmount(row, 1);
            warriorsPerLevel = CellAmount(row, 2);
        } else if (key == "build_house") {
            settlersFirst = CellAmount(row, 1);
            settlersPerLevel = CellAmount(row, 2);
        } else if (row > 0 && !IsBlankRow(row)) {
            // Row 0 may be a header.
            ReportUnknownKey(row, 0, key);
        }
    }
    if (dataHolder != nullptr) {
        dataHolder->SetData(settlersFirst, settlersPerLevel, warriorsFirst, warriorsPerLevel);
    } else {
        Engine::Log::Error("Parser_QuantityLimitations has no QuantityLimitations", &GetObject());
    }
    MarkDone();
}
