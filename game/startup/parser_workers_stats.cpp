/*
 * Passes column 1 of rows 1 to 3 to three workers in array order, passing over null ones.
 */
#include "game/startup/parser_workers_stats.h"

void Parser_WorkersStats::ProcessData() {
    GoogleSheetParserBase::ProcessData();
    WorkerStats* const workers[] = {loggerStats, masonStats, minerStats};
    for (int row = 1; row <= 3; ++row) {
        const int carry = CellAmount(row, 1);
        if (WorkerStats* worker = workers[row - 1]) worker->SetStats(carry);
    }
    MarkDone();
}
