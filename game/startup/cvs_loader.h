#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/signal/event.h"
#include "engine/time/routine.h"
#include "game/startup/page_source.h"

// How pages are fetched and where their fallbacks live.
struct SheetDownloadSettings {
    // Scheme and host of the export service; empty: no download, straight to the fallbacks. Only
    // http and https addresses are used; any other is logged once and nothing is downloaded.
    std::string baseAddress;
    // Real seconds one attempt may take from request to complete body; past it the request is
    // dropped (which cancels its transfer). The connect limit is the web service's own setting.
    float totalTimeoutSeconds = 8.0f;
    int retries = 2;
    float retryDelaySeconds = 0.5f;
    // Folder holding the shipped pages as <sheetId>/<pageId>.csv ("0.csv" for an empty page id).
    std::filesystem::path shippedFolder;
    // Folder inside the persistent data directory for the last good download of every page.
    std::filesystem::path cacheFolder = "sheets";
    // Real seconds all pages of one start may take together (see BeginDownloads); a page not in by
    // then comes from its fallback.
    float downloadDeadlineSeconds = 7.0f;
    // A larger body is refused, as is one that is not UTF-8 text.
    std::size_t maxPageBytes = std::size_t{1} << 20;
};

// Fetches one sheet page as CSV text. A page comes from a fresh download when a base address is
// set, else (or when the download fails) from the last good download cached in the persistent
// data folder, else from the copy shipped with the game. Every download attempt is bounded in
// real time (the clock service's monotonic clock, never the frame loop's time, which a headless
// run simulates), and so are all downloads of a start together.
//
// A download is not cached when it arrives: the balance parser hands it back through
// KeepInCache once its parser took it without problems, so a page that is cut short, garbled or
// from the wrong place never replaces the last good copy.
class CVSLoader : public Engine::Component {
public:
    using PageCallback = std::function<void(const SheetPage& page)>;

    // Path and query of the export service; "*" stands for the spreadsheet id.
    static constexpr const char* exportPath = "/spreadsheets/d/*/export?format=csv";

    void Configure(SheetDownloadSettings value);
    const SheetDownloadSettings& Settings() const { return settings; }

    // The export address: base address, the path with the sheet id, and "&gid=" + page id when
    // the page id is not empty.
    std::string BuildAddress(const std::string& sheetId, const std::string& pageId) const;

    // Starts one shared deadline, `downloadDeadlineSeconds` from now, for every DownloadTable
    // until the next call. Without it each page gets a deadline of its own.
    void BeginDownloads();

    // Does nothing at all when `sheetId` is empty. Otherwise starts fetching on a routine of this
    // component and returns; `onSheetLoaded` is called once, on the main thread, with the page
    // and where it came from; when no source has the page it is still called, with an empty text
    // and PageSource::None, so a parser never waits forever. `label` names the page in notices.
    void DownloadTable(const std::string& sheetId, const std::string& pageId, PageCallback onSheetLoaded,
                       const std::string& label = {});

    // Stores a downloaded page that its parser read without problems as the page's last good copy.
    void KeepInCache(const SheetPage& page);
    // Tells the loading screen and the log that a download was not used, and why.
    void Refuse(const std::string& label, const std::string& cause, PageSource insteadFrom);

    // Raised when a page is being retried or taken from a fallback: which page, what happens to
    // it, and the log's line ("Parser_Localization: retrying (2 of 3)"); the loading screen words
    // it in the player's language.
    Engine::Event<const PageNotice&> OnPageNotice;

    // Reads the fallbacks only; public for the benchmark and the tools. A cached copy that is not
    // UTF-8 text, or too large, is passed over.
    SheetPage ReadFallback(const std::string& sheetId, const std::string& pageId) const;
    std::filesystem::path CachePath(const std::string& sheetId, const std::string& pageId) const;
    std::filesystem::path ShippedPath(const std::string& sheetId, const std::string& pageId) const;

    // Empty when `body` may be parsed; else why not ("not UTF-8 text").
    std::string WhyRefused(const std::string& body) const;

private:
    Engine::Routine DownloadRawCvsTable(std::string sheetId, std::string pageId, std::string actualUrl,
                                        PageCallback callback, std::string label, double deadline);
    void Notice(const std::string& label, PageNotice::Kind kind, const std::string& text);
    // Real seconds on the clock service's monotonic clock; null when the scene has no clock.
    std::optional<double> RealNow() const;

    SheetDownloadSettings settings;
    std::optional<double> sharedDeadline;
};
