#pragma once

#include <filesystem>
#include <string>

// The shipped data folder: the one asked for, else $VASTHOLM_DATA, else ./data when it holds the
// sheet settings, else the source tree's data folder this program was built from.
std::filesystem::path FindDataFolder(const std::string& requested);
