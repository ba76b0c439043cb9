/*
 * Reads the ids and prices of the store's goods from JSON, laid over built-in defaults. The loader
 * hands the file's text to the parser, which starts from a default StoreSettings and lets each
 * product and field overwrite only its own part. One bad entry therefore leaves the others in
 * effect.
 */
#include "game/shop/store_settings.h"

#include <nlohmann/json.hpp>

#include "engine/io/read_file.h"
#include "engine/log/log.h"

namespace {

// An absent field is skipped silently, while a value that is not a string, or is empty, is logged.
// Either way `out` keeps what it held: a `priceText` of 5 for the hero skin leaves "1.99 $".
void ReadText(const nlohmann::json& product, const char* field, std::string& out, const std::string& where) {
    const auto it = product.find(field);
    if (it == product.end()) return;
    if (!it->is_string() || it->get<std::string>().empty()) {
        Engine::Log::Error("Store settings in " + where + ": \"" + field + "\" is not a text; the default is kept");
        return;
    }
    out = it->get<std::string>();
}

// A product may be absent or give just one of its two fields; the rest stays at its default.
void ReadProduct(const nlohmann::json& root, const char* name, StoreProduct& out, const std::string& origin) {
    const auto it = root.find(name);
    if (it == root.end()) return;
    const std::string where = origin + " (" + name + ")";
    if (!it->is_object()) {
        Engine::Log::Error("Store settings in " + where + " are not an object; the defaults are kept");
        return;
    }
    ReadText(*it, "productId", out.productId, where);
    ReadText(*it, "priceText", out.priceText, where);
}

}  // namespace

StoreSettings ParseStoreSettings(const std::string& jsonText, const std::string& origin) {
    StoreSettings settings;
    // The last argument turns exceptions off: malformed text yields a discarded value, which the
    // next check catches.
    const nlohmann::json root = nlohmann::json::parse(jsonText, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Engine::Log::Error("Store settings in " + origin + " are not a JSON object; the defaults are used");
        return settings;
    }
    ReadProduct(root, "smallGemsPack", settings.smallGemsPack, origin);
    ReadProduct(root, "mediumGemsPack", settings.mediumGemsPack, origin);
    ReadProduct(root, "bigGemsPack", settings.bigGemsPack, origin);
    ReadProduct(root, "heroSkin", settings.heroSkin, origin);
    ReadProduct(root, "knightSkin", settings.knightSkin, origin);
    ReadProduct(root, "archerSkin", settings.archerSkin, origin);
    return settings;
}

StoreSettings LoadStoreSettings(const std::filesystem::path& path) {
    const std::optional<std::string> text = Engine::ReadWholeFile(path);
    if (!text) {
        Engine::Log::Error("Store settings not found: " + path.string() + "; the defaults are used");
        return {};
    }
    return ParseStoreSettings(*text, path.string());
}
