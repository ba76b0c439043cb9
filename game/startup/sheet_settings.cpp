/*
 * Turns a JSON text into download settings and a list of page ids, logging bad values and carrying
 * on with what remains. LoadSheetSettings reads the file and passes its text to
 * ParseSheetSettings, which starts from a default SheetSettings and overwrites a field only after
 * its value has passed CheckedNumber or the address checks. List entries go through ReadEntry one
 * at a time, so a bad one costs only itself. Text that is not a JSON object gives the untouched
 * defaults.
 */
#include "game/startup/sheet_settings.h"

#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/io/read_file.h"
#include "engine/log/log.h"

namespace {

using Json = nlohmann::json;

// The accepted span of one numeric setting; a value outside it is a typing slip (1e30, -5) that
// would stall or break every start, so the default stands in.
struct Range {
    double low;
    double high;
    // The high end always counts as inside: {0.0, 60.0, false} takes 60 and refuses 0.
    bool lowIncluded;
};

// Renders a value as JSON for log lines, so text appears in quotes; anything over 40 bytes is cut
// to 37 plus three dots.
std::string Shown(const Json& value) {
    std::string text = value.dump();
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

// The number of `name`, or nothing (logged) when it is absent, not a number or out of range.
std::optional<double> CheckedNumber(const Json& root, const char* name, Range range, bool whole,
                                    const std::string& origin, const std::string& fallbackText) {
    const auto it = root.find(name);
    // An absent or null setting is no mistake: it keeps its default without a log line.
    if (it == root.end() || it->is_null()) return std::nullopt;
    const auto reject = [&](const std::string& why) {
        Engine::Log::Error("Sheet settings in " + origin + ": \"" + name + "\" is " + Shown(*it) + ", " + why +
                           "; " + fallbackText + " is used");
        return std::nullopt;
    };
    if (!it->is_number()) return reject("not a number");
    const double value = it->get<double>();
    const bool aboveLow = range.lowIncluded ? value >= range.low : value > range.low;
    if (!std::isfinite(value) || !aboveLow || value > range.high) {
        return reject("outside " + Shown(Json(range.low)) + " to " + Shown(Json(range.high)));
    }
    // Compares by value, so 2.0 passes as a whole number and 2.5 does not.
    if (whole && std::floor(value) != value) return reject("not a whole number");
    return value;
}

void ReadSeconds(const Json& root, const char* name, Range range, float& field, const std::string& origin) {
    // The field still holds its default here, so the fallback text in the log line is the value
    // that stays in force.
    if (auto value = CheckedNumber(root, name, range, false, origin, Shown(Json(field)))) {
        field = static_cast<float>(*value);
    }
}

template <class Integer>
void ReadWhole(const Json& root, const char* name, Range range, Integer& field, const std::string& origin) {
    // The range check above comes before the conversion, so the cast is always defined.
    if (auto value = CheckedNumber(root, name, range, true, origin, Shown(Json(field)))) {
        field = static_cast<Integer>(*value);
    }
}

// An id may be written as text or as a whole number; anything else is a slip in the file.
enum class IdField { Absent, Read, WrongType };

IdField ReadId(const Json& entry, const char* name, std::string& id) {
    const auto it = entry.find(name);
    if (it == entry.end() || it->is_null()) return IdField::Absent;
    if (it->is_string()) {
        id = it->get<std::string>();
    } else if (it->is_number_unsigned()) {
        // Tested before the signed case because is_number_integer is true for unsigned values too,
        // and one above the long long range would not survive that conversion.
        id = std::to_string(it->get<unsigned long long>());
    } else if (it->is_number_integer()) {
        id = std::to_string(it->get<long long>());
    } else {
        return IdField::WrongType;
    }
    return IdField::Read;
}

// The entry's ids, or nothing (logged with the parser's name) when it cannot name a page.
std::optional<SheetPageIds> ReadEntry(const Json& entry, const std::string& origin, std::size_t index) {
    const std::string where = "Sheet settings in " + origin + ": ";
    // find is called only on an object; for other values the iterator is a placeholder that the
    // condition below never compares, since it stops at !entry.is_object().
    const auto name = entry.is_object() ? entry.find("parser") : Json::const_iterator();
    if (!entry.is_object() || name == entry.end() || !name->is_string() || name->get<std::string>().empty()) {
        Engine::Log::Error(where + "entry " + std::to_string(index) + ", without a \"parser\" name, is skipped");
        return std::nullopt;
    }
    SheetPageIds ids;
    ids.parser = name->get<std::string>();
    const std::pair<const char*, std::string*> fields[] = {
        {"sheetId", &ids.sheetId}, {"pageId", &ids.pageId}, {"sheetIdRus", &ids.sheetIdRus}, {"pageIdRus", &ids.pageIdRus}};
    for (const auto& [field, id] : fields) {
        if (ReadId(entry, field, *id) == IdField::WrongType) {
            // Indexing the const entry by a key requires that the key exists; WrongType guarantees
            // it, since ReadId gives that only for a field it found.
            Engine::Log::Error(where + ids.parser + " has a \"" + field + "\" of " + Shown(entry[field]) +
                               ", neither text nor a whole number; the entry is skipped");
            return std::nullopt;
        }
    }
    // Only sheetId is required, and an empty text counts as absent; the other three ids may stay
    // empty.
    if (ids.sheetId.empty()) {
        Engine::Log::Error(where + ids.parser + " has no \"sheetId\"; the entry is skipped");
        return std::nullopt;
    }
    return ids;
}

}  // namespace

// Scans in list order and compares names exactly. The pointer leads into parsers, so adding an
// entry or destroying the settings can invalidate it.
const SheetPageIds* SheetSettings::Find(const std::string& parserName) const {
    for (const SheetPageIds& ids : parsers) {
        if (ids.parser == parserName) return &ids;
    }
    return nullptr;
}

bool IsWebAddress(const std::string& address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

SheetSettings ParseSheetSettings(const std::string& jsonText, const std::string& origin) {
    SheetSettings settings;
    // With exceptions switched off, malformed text comes back as a discarded value, which the next
    // check catches together with arrays and bare values.
    const Json root = Json::parse(jsonText, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Engine::Log::Error("Sheet settings in " + origin + " are not a JSON object; no page will be read");
        return settings;
    }
    if (const auto address = root.find("baseAddress"); address != root.end() && !address->is_null()) {
        if (!address->is_string()) {
            Engine::Log::Error("Sheet settings in " + origin + ": \"baseAddress\" is not text; nothing is downloaded");
        } else if (!address->get<std::string>().empty() && !IsWebAddress(address->get<std::string>())) {
            Engine::Log::Error("Sheet settings in " + origin + ": \"baseAddress\" " + Shown(*address) +
                               " is not an http or https address; nothing is downloaded");
        } else {
            settings.baseAddress = address->get<std::string>();
        }
    }
    while (!settings.baseAddress.empty() && settings.baseAddress.back() == '/') settings.baseAddress.pop_back();
    // Each setting stands alone: a connect timeout of 0 is refused and stays at 3 seconds, and the
    // settings after it are still read.
    ReadSeconds(root, "connectTimeoutSeconds", {0.0, 60.0, false}, settings.connectTimeoutSeconds, origin);
    ReadSeconds(root, "totalTimeoutSeconds", {0.0, 120.0, false}, settings.totalTimeoutSeconds, origin);
    ReadWhole(root, "retries", {0.0, 5.0, true}, settings.retries, origin);
    ReadSeconds(root, "retryDelaySeconds", {0.0, 10.0, true}, settings.retryDelaySeconds, origin);
    ReadSeconds(root, "downloadDeadlineSeconds", {0.0, 60.0, false}, settings.downloadDeadlineSeconds, origin);
    ReadWhole(root, "maxPageBytes", {1.0, 64.0 * 1024 * 1024, true}, settings.maxPageBytes, origin);

    const auto list = root.find("parsers");
    if (list == root.end() || !list->is_array()) {
        Engine::Log::Error("Sheet settings in " + origin + " have no \"parsers\" list");
        return settings;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        std::optional<SheetPageIds> ids = ReadEntry((*list)[i], origin, i);
        if (!ids) continue;
        // Names stay unique in parsers, so Find has one possible answer; skipped entries leave the
        // order of the others unchanged.
        if (settings.Find(ids->parser) != nullptr) {
            Engine::Log::Error("Sheet settings in " + origin + ": " + ids->parser +
                               " is listed again; the first entry is kept");
            continue;
        }
        settings.parsers.push_back(std::move(*ids));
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
