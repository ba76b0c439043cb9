/*
 * Loads the balance pages in a routine that gives up control while it waits. ParseGameData
 * requests the pages, then for each parser waits for its page, has it processed and waits until
 * that is done. A downloaded page then passes through KeepOrReplaceDownload, which caches it or
 * makes the parser process a fallback. GetProgress can be polled meanwhile, as it just reads the
 * parsers' state.
 */
#include "game/startup/balance_parser.h"

#include <string>

#include "engine/log/log.h"
#include "engine/time/wait.h"
#include "game/startup/cvs_loader.h"
#include "game/startup/google_sheet_parser_base.h"
#include "game/startup/page_source.h"
#include "game/startup/wait_for_parser_done.h"

Engine::Routine BalanceParser::ParseGameData() {
    if (loader == nullptr && !parsers.empty()) {
        Engine::Log::Error("BalanceParser has no loader; no page can be read", &GetObject());
        co_return;
    }
    // Handles, because the routine outlives frames in which a parser may be destroyed.
    std::vector<Engine::Handle<GoogleSheetParserBase>> queue(parsers.begin(), parsers.end());
    // This comes before the requests because DownloadTable fixes a page's deadline at the moment
    // it is asked for.
    loader->BeginDownloads();
    for (const auto& parser : queue) {
        if (parser) parser->DownloadRawData(*loader);
    }
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (!queue[i]) {
            Engine::Log::Error("Parser " + std::to_string(i) + " is missing", &GetObject());
            continue;
        }
        // The waits are named rather than temporaries in the await expression: g++ 12 destroys
        // such temporaries twice when they own a capture with a destructor.
        const Engine::WaitUntil ready{[parser = queue[i]] { return !parser || parser->IsReadyToParse(); }};
        co_await ready;
        if (!queue[i]) continue;
        queue[i]->ProcessPage();
        WaitForParserDone done(*queue[i]);
        co_await done;
        if (queue[i] && queue[i]->Source() == PageSource::Download) {
            if (!KeepOrReplaceDownload(*queue[i])) {
                WaitForParserDone again(*queue[i]);
                co_await again;
            }
        }
        if (debugMode) {
            Engine::Log::Info("parser " + std::to_string(i) + " is done; time: " + std::to_string(Time().time),
                              &GetObject());
        }
    }
}

bool BalanceParser::KeepOrReplaceDownload(GoogleSheetParserBase& parser) {
    const SheetPage download = parser.ReceivedPage();
    if (parser.ProblemCount() == 0) {
        loader->KeepInCache(download);
        return true;
    }
    const std::string cause = std::to_string(parser.ProblemCount()) + " problems in the downloaded page";
    SheetPage fallback = loader->ReadFallback(download.sheetId, download.pageId);
    if (fallback.from == PageSource::None) {
        Engine::Log::Error(std::string(parser.ParserName()) + ": " + cause +
                               ", and no other copy to use; its values stay as read, and the page is not kept",
                           &GetObject());
        // True tells the caller that no new processing was started, not that the page was cached.
        return true;
    }
    loader->Refuse(parser.ParserName(), cause, fallback.from);
    // The caller waits for this second pass without judging it again, so a page is exchanged at
    // most once.
    parser.ReceivePage(fallback);
    parser.ProcessPage();
    return false;
}

float BalanceParser::GetProgress() const {
    const std::size_t count = parsers.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (parsers[i] != nullptr && !parsers[i]->IsDone()) {
            // With four parsers and the third unfinished, i is 2 and the result is 0.5, even if
            // the fourth is done.
            return static_cast<float>(i) / static_cast<float>(count);
        }
    }
    return 1.0f;
}
