#include "game/startup/parser_storage_capacity.h"

#include "engine/log/log.h"

void Parser_StorageCapacity::ProcessData() {
    GoogleSheetParserBase::ProcessData();
    result.clear();
    for (int i = 3; i < RowCount(); i += 3) {
        result.push_back({CellAmount(i - 2, 2), CellAmount(i - 1, 2), CellAmount(i, 2), 0});
    }
    if (storage != nullptr) {
        storage->SetLimits(result);
    } else {
        Engine::Log::Error("Parser_StorageCapacity has no Storage", &GetObject());
    }
    MarkDone();
}
