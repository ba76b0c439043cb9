#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

// The application's folder name under the user's data directory.
inline constexpr std::string_view persistentFolderName = "vastholm";

// Picks the persistent data directory: `overridePath` when not empty (the --data-dir option),
// else $XDG_DATA_HOME/vastholm when XDG_DATA_HOME is an absolute path (relative values are
// invalid by the XDG rules and ignored), else <home>/.local/share/vastholm. With no home either,
// falls back to a "vastholm" folder in the working directory. Pure: takes the environment as
// arguments (null or empty means unset).
std::filesystem::path ResolvePersistentDataPath(std::string_view overridePath, const char* xdgDataHome,
                                                const char* home);

// The same, reading XDG_DATA_HOME and HOME from the environment, and the account's home folder
// from the user database when HOME is unset.
std::filesystem::path DefaultPersistentDataPath(std::string_view overridePath = {});

}  // namespace Engine
