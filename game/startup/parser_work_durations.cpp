/*
 * Takes three durations from column 1 of the page and hands each to its targets, passing over null
 * ones; the base step runs first and MarkDone last, after the writes.
 */
#include "game/startup/parser_work_durations.h"

void Parser_WorkDurations::ProcessData() {
    GoogleSheetParserBase::ProcessData();
    const float cookDuration = CellTime(1, 1);
    if (kitchen != nullptr) kitchen->SetCookDuration(cookDuration);
    const float harvestDuration = CellTime(2, 1);
    for (WorkerStats* worker : allWorkers) {
        if (worker != nullptr) worker->SetDuration(harvestDuration);
    }
    const float suspendingDuration = CellTime(3, 1);
    for (ToiletSettings* toilet : toilets) {
        if (toilet != nullptr) toilet->SetSuspendDuration(suspendingDuration);
    }
    MarkDone();
}
