#pragma once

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
    std::vector<SheetPageIds> parsers;

    // Null when the parser is not listed.
    const SheetPageIds* Find(const std::string& parserName) const;
};

// Reads the settings; a missing or malformed file is logged as an error and gives the defaults
// with no parsers, and a malformed entry is logged and skipped.
SheetSettings LoadSheetSettings(const std::filesystem::path& path);
SheetSettings ParseSheetSettings(const std::string& jsonText, const std::string& origin);
