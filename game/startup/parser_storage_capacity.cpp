#include "game/startup/parser_storage_capacity.h"

#include "engine/log/log.h"

void Parser_StorageCapacity::ProcessData() {
    GoogleSheetParserBase::ProcessData();
    result.clear();
    for (int i = 3; i < RowCount(); i += 3) {
        // Blank lines at the end of the page are no storage level: read, they would be limits of 0.
        if (IsBlankRow(i - 2) && IsBlankRow(i - 1) && IsBlankRow(i)) break;
        result.push_back({CellAmount(i - 2, 2), CellAmount(i - 1, 2), CellAmount(i, 2), 0});
    }
    if (storage != nullptr) {
        storage->SetLimits(result);
    } else {
        Engine::Log::Error("Parser_StorageCapacity has no Storage", &GetObject());
    }
    MarkDone();
}
