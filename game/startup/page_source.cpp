/*
 * Gives each page source its lowercase name, with "none" also covering a value outside the enum.
 */
#include "game/startup/page_source.h"

const char* PageSourceName(PageSource source) {
    switch (source) {
        case PageSource::Download: return "download";
        case PageSource::Cache: return "cache";
        case PageSource::Shipped: return "shipped";
        case PageSource::None: break;
    }
    return "none";
}
