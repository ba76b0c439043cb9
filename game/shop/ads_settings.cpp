/*
 * Reads the ad settings from JSON text over a set of defaults. LoadAdsSettings fetches the file
 * and ParseAdsSettings passes each field to ReadField, so one bad field costs only its own value.
 */
#include "game/shop/ads_settings.h"

#include <nlohmann/json.hpp>

#include "engine/io/read_file.h"
#include "engine/log/log.h"

namespace {

// T has to be bool or std::string, since anything but bool is checked as a string. An absent field
// keeps its default without a log line; "skipAd": 1 is a number, so it is logged and skipAd stays
// false.
template <class T>
void ReadField(const nlohmann::json& root, const char* name, T& out, const std::string& origin) {
    const auto it = root.find(name);
    if (it == root.end()) return;
    const bool fits = std::is_same_v<T, bool> ? it->is_boolean() : it->is_string();
    if (!fits) {
        Engine::Log::Error("Ads settings in " + origin + ": \"" + name + "\" has the wrong kind of value; the default is kept");
        return;
    }
    out = it->get<T>();
}

}  // namespace

AdsSettings ParseAdsSettings(const std::string& jsonText, const std::string& origin) {
    AdsSettings settings;
    // With false as the last argument, malformed text gives a discarded value instead of an
    // exception.
    const nlohmann::json root = nlohmann::json::parse(jsonText, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Engine::Log::Error("Ads settings in " + origin + " are not a JSON object; the defaults are used");
        return settings;
    }
    ReadField(root, "releaseAdUnitId", settings.releaseAdUnitId, origin);
    ReadField(root, "testAdUnitId", settings.testAdUnitId, origin);
    ReadField(root, "useTestAdId", settings.useTestAdId, origin);
    ReadField(root, "skipAd", settings.skipAd, origin);
    return settings;
}

AdsSettings LoadAdsSettings(const std::filesystem::path& path) {
    const std::optional<std::string> text = Engine::ReadWholeFile(path);
    if (!text) {
        Engine::Log::Error("Ads settings not found: " + path.string() + "; the defaults are used");
        return {};
    }
    return ParseAdsSettings(*text, path.string());
}
