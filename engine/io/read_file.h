#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

// The whole content of a file the program ships or is given (sheet pages, settings, figure data,
// scripts), path as given; nothing when it cannot be read. Saved state goes through IFileSystem.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace Engine
