#pragma once

#include <vector>

#include "game/startup/economy_settings.h"
#include "game/startup/google_sheet_parser_with_russian_page.h"
#include "game/startup/worker_stats.h"

// Work durations in column 1: row 1 the kitchen's cooking time, row 2 one harvesting step of every
// harvester, row 3 the time a toilet takes to turn a worker back into a settler.
class Parser_WorkDurations : public GoogleSheetParserWithRussianPage {
public:
    KitchenSettings* kitchen = nullptr;
    std::vector<ToiletSettings*> toilets;
    std::vector<WorkerStats*> allWorkers;

    const char* ParserName() const override { return "Parser_WorkDurations"; }
    void ProcessData() override;
};
