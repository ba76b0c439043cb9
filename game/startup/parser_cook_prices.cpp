#include "game/startup/parser_cook_prices.h"

#include "engine/log/log.h"

void Parser_CookPrices::ProcessData() {
    GoogleSheetParserBase::ProcessData();
    const int entries = RowCount() / 3 + 1;
    costs.assign(1, ResourcesAmount{});
    for (int k = 1; k < entries; ++k) {
        const int gold = 3 * k - 2;
        // Blank lines at the end of the page make no meal: read, they would be a free one.
        if (IsBlankRow(gold) && IsBlankRow(gold + 1) && IsBlankRow(gold + 2)) break;
        costs.push_back({CellAmount(gold, 2), CellAmount(gold + 1, 2), CellAmount(gold + 2, 2), 0});
    }
    if (dataHolder != nullptr) {
        dataHolder->SetData(costs);
    } else {
        Engine::Log::Error("Parser_CookPrices has no CookProgression", &GetObject());
    }
    MarkDone();
}
