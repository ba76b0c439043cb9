#pragma once

#include <filesystem>
#include <string>

// Switches for developers, read from data/developer_settings.json.
struct DeveloperSettings {
    // The hidden developer panel can be revealed; off in the shipped game.
    bool developerPanel = false;
};

// Reads the settings; a missing or malformed file, or a field of the wrong kind, is logged and
// gives the default of what it could not read.
DeveloperSettings LoadDeveloperSettings(const std::filesystem::path& path);
DeveloperSettings ParseDeveloperSettings(const std::string& jsonText, const std::string& origin);
