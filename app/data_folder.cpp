#include "app/data_folder.h"

#include <cstdlib>

std::filesystem::path FindDataFolder(const std::string& requested) {
    if (!requested.empty()) return requested;
    if (const char* fromEnvironment = std::getenv("VASTHOLM_DATA"); fromEnvironment && *fromEnvironment) {
        return fromEnvironment;
    }
    std::error_code error;
    if (std::filesystem::exists("data/sheet_settings.json", error)) return "data";
    return VASTHOLM_SOURCE_DATA_DIR;
}
