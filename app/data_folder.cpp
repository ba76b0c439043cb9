#include "app/data_folder.h"

#include <cstdlib>
#include <fstream>

std::filesystem::path FindDataFolder(const std::string& requested) {
    if (!requested.empty()) return requested;
    if (const char* fromEnvironment = std::getenv("VASTHOLM_DATA"); fromEnvironment && *fromEnvironment) {
        return fromEnvironment;
    }
    std::error_code error;
    if (std::filesystem::exists("data/sheet_settings.json", error)) return "data";
    return VASTHOLM_SOURCE_DATA_DIR;
}

std::string DataFolderProblem(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        return "the data folder " + folder.string() + " does not exist or is not a folder";
    }
    // The settings and the figures are what every scene needs first; a folder without them is the
    // wrong one, or one this user may not read.
    for (const char* needed : {"sheet_settings.json", "figures"}) {
        if (!std::filesystem::exists(folder / needed, error)) {
            return "the data folder " + folder.string() + " has no " + needed + " (is it the game's data folder?)";
        }
    }
    const std::ifstream settings(folder / "sheet_settings.json");
    const std::filesystem::directory_iterator figures(folder / "figures", error);
    if (!settings.good() || error) return "the data folder " + folder.string() + " cannot be read";
    return {};
}
