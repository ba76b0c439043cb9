#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

// The ids of one parser's page; the Russian pair is used by the parsers whose page follows the
// device language, and is empty for the others.
struct SheetPageIds {
    std::string parser;  // the parser's class name, e.g. "Parser_Localization"
    std::string sheetId;
    std::string pageId;
    std::string sheetIdRus;
    std::string pageIdRus;
};

// Download settings and every parser's page ids, read from data/sheet_settings.json. The parser
// list is in parsing order.
struct SheetSettings {
    // Scheme and host of the export service, e.g. "https://sheets.example.com"; empty means no
    // download is attempted and pages come from the cache or the shipped copies.
    std::string baseAddress;
    float connectTimeoutSeconds = 3.0f;
    float totalTimeoutSeconds = 8.0f;
    // Further attempts after a failed first one, for failures that may pass (no connection,
    // a stall, a truncated body, a 5xx answer).
    int retries = 2;
    float retryDelaySeconds = 0.5f;
    // Real seconds that all pages together may take, from the first request to the last page;
    // past it every page still missing comes from its fallback, so a bad host delays play by
    // this much at most.
    float downloadDeadlineSeconds = 7.0f;
    // A larger body is refused: no sheet page comes near it, and a hostile or broken host must
    // not fill memory or the cache.
    std::size_t maxPageBytes = std::size_t{1} << 20;
    std::vector<SheetPageIds> parsers;

    // Null when the parser is not listed.
    const SheetPageIds* Find(const std::string& parserName) const;
};

// Reads the settings; a missing or malformed file is logged as an error and gives the defaults
// with no parsers. A setting of the wrong type or out of its range is logged and replaced by its
// default; an entry without a parser name or sheet id, or with an id of the wrong type, is logged
// with its parser's name and skipped.
SheetSettings LoadSheetSettings(const std::filesystem::path& path);
SheetSettings ParseSheetSettings(const std::string& jsonText, const std::string& origin);

// True for an "http://" or "https://" address: the only schemes the pages are fetched over.
bool IsWebAddress(const std::string& address);
