/*
 * Turns a JSON file into developer switches. The loader reads the whole text and hands it to the
 * parser, which starts from the defaults and overwrites a switch only when its field has the right
 * type.
 */
#include "game/ui/developer_settings.h"

#include <nlohmann/json.hpp>

#include "engine/io/read_file.h"
#include "engine/log/log.h"

DeveloperSettings ParseDeveloperSettings(const std::string& jsonText, const std::string& origin) {
    DeveloperSettings settings;
    // The last argument turns exceptions off, so malformed text gives a discarded value for the
    // next check to catch.
    const nlohmann::json root = nlohmann::json::parse(jsonText, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Engine::Log::Error("Developer settings in " + origin + " are not a JSON object; the defaults are used");
        return settings;
    }
    const auto it = root.find("developerPanel");
    // An absent field is no error: it keeps the default without a log line.
    if (it == root.end()) return settings;
    if (!it->is_boolean()) {
        Engine::Log::Error("Developer settings in " + origin + ": \"developerPanel\" is not true or false; the default is kept");
        return settings;
    }
    settings.developerPanel = it->get<bool>();
    return settings;
}

DeveloperSettings LoadDeveloperSettings(const std::filesystem::path& path) {
    const std::optional<std::string> text = Engine::ReadWholeFile(path);
    if (!text) {
        Engine::Log::Error("Developer settings not found: " + path.string() + "; the defaults are used");
        return {};
    }
    return ParseDeveloperSettings(*text, path.string());
}
