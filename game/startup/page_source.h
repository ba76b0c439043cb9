#pragma once

#include <string>

// Where the text of a sheet page came from, in the order they are tried.
enum class PageSource {
    None = 0,      // nothing could be read; the parser keeps its records' editor values
    Download = 1,  // a fresh download from the export service
    Cache = 2,     // the last page downloaded successfully, kept in the persistent data folder
    Shipped = 3,   // the copy shipped with the game in data/sheets/
};

// "none", "download", "cache", "shipped".
const char* PageSourceName(PageSource source);

struct SheetPage {
    std::string text;
    PageSource from = PageSource::None;
    // The ids the page was asked for (a parser with a Russian page asks for either pair), so that a
    // download can be cached, or replaced by a fallback, under the ids it came for.
    std::string sheetId;
    std::string pageId;
};

// What the loader tells about a page that is not simply downloaded.
struct PageNotice {
    enum class Kind { Retrying, UsingCache, UsingShipped, NotAvailable };
    std::string page;  // the parser's name
    Kind kind = Kind::Retrying;
    std::string text;  // the log's line, in English
};
