#pragma once

#include <filesystem>
#include <string>

// The shipped data folder: the one asked for, else $VASTHOLM_DATA, else ./data when it holds the
// sheet settings, else the source tree's data folder this program was built from.
std::filesystem::path FindDataFolder(const std::string& requested);

// Empty when `folder` can be played from; else why not, for one line on standard error. Without
// it the game would run on with a cascade of errors and save a village built from nothing.
std::string DataFolderProblem(const std::filesystem::path& folder);
