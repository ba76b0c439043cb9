#pragma once

#include "game/startup/google_sheet_parser_base.h"
#include "game/startup/worker_stats.h"

// What a harvester of level 1 carries, in column 1: row 1 the wood cutter, row 2 the rock
// crasher, row 3 the miner. Each further level adds half of it.
class Parser_WorkersStats : public GoogleSheetParserBase {
public:
    WorkerStats* loggerStats = nullptr;
    WorkerStats* masonStats = nullptr;
    WorkerStats* minerStats = nullptr;

    const char* ParserName() const override { return "Parser_WorkersStats"; }
    void ProcessData() override;
};
