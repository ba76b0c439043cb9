#include "game/startup/sheet_settings.h"

#include <nlohmann/json.hpp>

#include "engine/log/log.h"
#include "engine/io/read_file.h"

namespace {

std::string StringField(const nlohmann::json& object, const char* name) {
    const auto it = object.find(name);
    if (it == object.end() || it->is_null()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<long long>());
    return {};
}

template <class T>
T NumberField(const nlohmann::json& object, const char* name, T fallback) {
    const auto it = object.find(name);
    if (it == object.end() || !it->is_number()) return fallback;
    return it->get<T>();
}

}  // namespace

const SheetPageIds* SheetSettings::Find(const std::string& parserName) const {
    for (const SheetPageIds& ids : parsers) {
        if (ids.parser == parserName) return &ids;
    }
    return nullptr;
}

SheetSettings ParseSheetSettings(const std::string& jsonText, const std::string& origin) {
    SheetSettings settings;
    const nlohmann::json root = nlohmann::json::parse(jsonText, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Engine::Log::Error("Sheet settings in " + origin + " are not a JSON object; no page will be read");
        return settings;
    }
    settings.baseAddress = StringField(root, "baseAddress");
    while (!settings.baseAddress.empty() && settings.baseAddress.back() == '/') settings.baseAddress.pop_back();
    settings.connectTimeoutSeconds = NumberField(root, "connectTimeoutSeconds", settings.connectTimeoutSeconds);
    settings.totalTimeoutSeconds = NumberField(root, "totalTimeoutSeconds", settings.totalTimeoutSeconds);
    settings.retries = NumberField(root, "retries", settings.retries);
    if (settings.retries < 0) settings.retries = 0;
    settings.retryDelaySeconds = NumberField(root, "retryDelaySeconds", settings.retryDelaySeconds);

    const auto list = root.find("parsers");
    if (list == root.end() || !list->is_array()) {
        Engine::Log::Error("Sheet settings in " + origin + " have no \"parsers\" list");
        return settings;
    }
    for (const nlohmann::json& entry : *list) {
        if (!entry.is_object() || StringField(entry, "parser").empty()) {
            Engine::Log::Error("Sheet settings in " + origin + ": a parser entry without a \"parser\" name is skipped");
            continue;
        }
        SheetPageIds ids;
        ids.parser = StringField(entry, "parser");
        ids.sheetId = StringField(entry, "sheetId");
        ids.pageId = StringField(entry, "pageId");
        ids.sheetIdRus = StringField(entry, "sheetIdRus");
        ids.pageIdRus = StringField(entry, "pageIdRus");
        settings.parsers.push_back(std::move(ids));
    }
    return settings;
}

SheetSettings LoadSheetSettings(const std::filesystem::path& path) {
    const std::optional<std::string> text = Engine::ReadWholeFile(path);
    if (!text) {
        Engine::Log::Error("Sheet settings not found: " + path.string());
        return {};
    }
    return ParseSheetSettings(*text, path.string());
}
