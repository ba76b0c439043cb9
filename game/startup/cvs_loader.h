#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/signal/event.h"
#include "engine/time/routine.h"
#include "game/startup/page_source.h"

// How pages are fetched and where their fallbacks live.
struct SheetDownloadSettings {
    // Scheme and host of the export service; empty: no download, straight to the fallbacks.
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
};

// Fetches one sheet page as CSV text. A page comes from a fresh download when a base address is
// set, else (or when the download fails) from the last good download cached in the persistent
// data folder, else from the copy shipped with the game. Every download attempt is bounded in
// time and the number of attempts is small, so a dead server delays startup by seconds only.
class CVSLoader : public Engine::Component {
public:
    using PageCallback = std::function<void(const SheetPage& page)>;

    // Path and query of the export service; "*" stands for the spreadsheet id.
    static constexpr const char* exportPath = "/spreadsheets/d/*/export?format=csv";

    void Configure(SheetDownloadSettings value) { settings = std::move(value); }
    const SheetDownloadSettings& Settings() const { return settings; }

    // The export address: base address, the path with the sheet id, and "&gid=" + page id when
    // the page id is not empty.
    std::string BuildAddress(const std::string& sheetId, const std::string& pageId) const;

    // Does nothing at all when `sheetId` is empty. Otherwise starts fetching on a routine of this
    // component and returns; `onSheetLoaded` is called once, on the main thread, with the page
    // and where it came from; when no source has the page it is still called, with an empty text
    // and PageSource::None, so a parser never waits forever. `label` names the page in notices.
    void DownloadTable(const std::string& sheetId, const std::string& pageId, PageCallback onSheetLoaded,
                       const std::string& label = {});

    // Raised when a page is being retried or taken from a fallback, with a line for the loading
    // screen ("Texts: retrying (2 of 3)").
    Engine::Event<const std::string&> OnPageNotice;

    // Reads the fallbacks only; public for the benchmark and the tools.
    SheetPage ReadFallback(const std::string& sheetId, const std::string& pageId) const;
    std::filesystem::path CachePath(const std::string& sheetId, const std::string& pageId) const;
    std::filesystem::path ShippedPath(const std::string& sheetId, const std::string& pageId) const;

private:
    Engine::Routine DownloadRawCvsTable(std::string sheetId, std::string pageId, std::string actualUrl,
                                        PageCallback callback, std::string label);
    void StoreInCache(const std::string& sheetId, const std::string& pageId, const std::string& text);
    void Notice(const std::string& text);

    SheetDownloadSettings settings;
};
