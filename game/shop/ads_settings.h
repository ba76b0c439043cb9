#pragma once

#include <filesystem>
#include <string>

// How the game asks for rewarded videos, read from data/ads_settings.json.
struct AdsSettings {
    // The ad units of the released game and of the advertising service's test unit.
    std::string releaseAdUnitId = "vastholm-rewarded-release";
    std::string testAdUnitId = "rewarded-test";
    bool useTestAdId = false;
    // Grants every reward at once without a video (for trying the game out); off in the shipped game.
    bool skipAd = false;
};

// Reads the settings; a missing or malformed file, or a field of the wrong kind, is logged and
// gives the default of what it could not read.
AdsSettings LoadAdsSettings(const std::filesystem::path& path);
AdsSettings ParseAdsSettings(const std::string& jsonText, const std::string& origin);
