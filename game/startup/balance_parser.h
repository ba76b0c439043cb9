#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/time/routine.h"

class CVSLoader;
class GoogleSheetParserBase;

// Runs every sheet parser: all downloads are requested in one frame and run side by side, then the
// pages are processed strictly in the order of `parsers`, whatever order they arrive in, so a
// parser may rely on every earlier one being done. All downloads share one deadline in real time.
class BalanceParser : public Engine::Component {
public:
    bool debugMode = false;
    CVSLoader* loader = nullptr;
    std::vector<GoogleSheetParserBase*> parsers;

    // The per-frame routine that downloads and parses every page; the loading sequence starts it.
    Engine::Routine ParseGameData();
    // i / n for the first parser at position i that is not done; 1 when all are done or there
    // are none. A missing entry of the list counts as done, as the routine skips it.
    float GetProgress() const;

private:
    // After a downloaded page was parsed: a page read without problems becomes the page's cached
    // copy; one with problems is never kept, and the parser takes its fallback instead (false:
    // the parser is processing that page and must be waited on again).
    bool KeepOrReplaceDownload(GoogleSheetParserBase& parser);
};
