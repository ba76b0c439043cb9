/*
 * Maps locale names, environment values and typed text to a SystemLanguage, and languages back to
 * names. One table serves both directions. Locale text passes through Split(), which lowercases
 * its parts, and then FromCode(), which searches the table and settles the Chinese variants. The
 * callers differ in what they make of a failed search: LanguageFromLocale() answers Unknown,
 * ParseSystemLanguage() answers nothing.
 */
#include "engine/device/system_language.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace Engine {
namespace {

struct LanguageEntry {
    SystemLanguage language;
    std::string_view name;
    // ISO 639-1 codes, space separated, including retired ones still seen in the wild.
    std::string_view codes;
};

// Searched from the top, never indexed by enum value, so a code listed twice would resolve to the
// earlier row. Codes must be lower case to match. Rows with no codes are found by name, or for the
// two Chinese variants by territory. Keep the array size equal to the row count: a spare row would
// be Afrikaans with an empty name, which ParseSystemLanguage("") would match.
constexpr std::array<LanguageEntry, 44> languages{{
    {SystemLanguage::Afrikaans, "Afrikaans", "af"},
    {SystemLanguage::Arabic, "Arabic", "ar"},
    {SystemLanguage::Basque, "Basque", "eu"},
    {SystemLanguage::Belarusian, "Belarusian", "be"},
    {SystemLanguage::Bulgarian, "Bulgarian", "bg"},
    {SystemLanguage::Catalan, "Catalan", "ca"},
    {SystemLanguage::Chinese, "Chinese", "zh"},
    {SystemLanguage::Czech, "Czech", "cs"},
    {SystemLanguage::Danish, "Danish", "da"},
    {SystemLanguage::Dutch, "Dutch", "nl"},
    {SystemLanguage::English, "English", "en"},
    {SystemLanguage::Estonian, "Estonian", "et"},
    {SystemLanguage::Faroese, "Faroese", "fo"},
    {SystemLanguage::Finnish, "Finnish", "fi"},
    {SystemLanguage::French, "French", "fr"},
    {SystemLanguage::German, "German", "de"},
    {SystemLanguage::Greek, "Greek", "el"},
    {SystemLanguage::Hebrew, "Hebrew", "he iw"},
    {SystemLanguage::Hungarian, "Hungarian", "hu"},
    {SystemLanguage::Icelandic, "Icelandic", "is"},
    {SystemLanguage::Indonesian, "Indonesian", "id in"},
    {SystemLanguage::Italian, "Italian", "it"},
    {SystemLanguage::Japanese, "Japanese", "ja"},
    {SystemLanguage::Korean, "Korean", "ko"},
    {SystemLanguage::Latvian, "Latvian", "lv"},
    {SystemLanguage::Lithuanian, "Lithuanian", "lt"},
    {SystemLanguage::Norwegian, "Norwegian", "no nb nn"},
    {SystemLanguage::Polish, "Polish", "pl"},
    {SystemLanguage::Portuguese, "Portuguese", "pt"},
    {SystemLanguage::Romanian, "Romanian", "ro mo"},
    {SystemLanguage::Russian, "Russian", "ru"},
    {SystemLanguage::SerboCroatian, "SerboCroatian", "sh sr hr bs"},
    {SystemLanguage::Slovak, "Slovak", "sk"},
    {SystemLanguage::Slovenian, "Slovenian", "sl"},
    {SystemLanguage::Spanish, "Spanish", "es"},
    {SystemLanguage::Swedish, "Swedish", "sv"},
    {SystemLanguage::Thai, "Thai", "th"},
    {SystemLanguage::Turkish, "Turkish", "tr"},
    {SystemLanguage::Ukrainian, "Ukrainian", "uk"},
    {SystemLanguage::Vietnamese, "Vietnamese", "vi"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified", ""},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional", ""},
    {SystemLanguage::Unknown, "Unknown", ""},
    {SystemLanguage::Hindi, "Hindi", "hi"},
}};

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes above 127 can be where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Compares whole codes, not substrings: for "id in" and "in" it rejects "id", drops three
// characters and matches the rest, while "i" matches neither. An empty list matches nothing.
bool HasCode(std::string_view codes, std::string_view code) {
    while (!codes.empty()) {
        const std::size_t space = codes.find(' ');
        if (codes.substr(0, space) == code) return true;
        if (space == std::string_view::npos) break;
        codes.remove_prefix(space + 1);
    }
    return false;
}

struct LocaleParts {
    std::string language;   // lower case
    std::string territory;  // upper case as written; compared lower case
};

LocaleParts Split(std::string_view locale) {
    // The codeset and modifier go first, because a codeset may itself contain a separator:
    // "C.UTF-8" must become "C", not "C.UTF" and "8". "pt_BR.UTF-8" ends up as "pt" and "br".
    locale = locale.substr(0, locale.find_first_of(".@"));
    const std::size_t separator = locale.find_first_of("_-");
    LocaleParts parts;
    parts.language = Lower(locale.substr(0, separator));
    if (separator != std::string_view::npos) parts.territory = Lower(locale.substr(separator + 1));
    return parts;
}

std::optional<SystemLanguage> FromCode(const LocaleParts& parts) {
    if (parts.language.empty()) return std::nullopt;
    for (const LanguageEntry& entry : languages) {
        if (!HasCode(entry.codes, parts.language)) continue;
        // The territory matters for Chinese alone, so "de_AT" and "de" are both German. "hans" and
        // "hant" are script tags, as in "zh-Hant"; a bare "zh" or an unlisted territory stays
        // plain Chinese.
        if (entry.language != SystemLanguage::Chinese) return entry.language;
        const std::string& t = parts.territory;
        if (t == "cn" || t == "sg" || t == "hans") return SystemLanguage::ChineseSimplified;
        if (t == "tw" || t == "hk" || t == "mo" || t == "hant") return SystemLanguage::ChineseTraditional;
        return SystemLanguage::Chinese;
    }
    return std::nullopt;
}

}  // namespace

// The returned view points at a string literal, so it stays valid for the whole run. A value
// outside the table, such as a bad cast from an integer, also reads as "Unknown".
std::string_view SystemLanguageName(SystemLanguage language) {
    for (const LanguageEntry& entry : languages) {
        if (entry.language == language) return entry.name;
    }
    return "Unknown";
}

SystemLanguage LanguageFromLocale(std::string_view locale) {
    const LocaleParts parts = Split(locale);
    // Must come before the table search, which has no "c" or "posix" code and would end in
    // Unknown. An empty language also covers text such as ".UTF-8".
    if (parts.language.empty() || parts.language == "c" || parts.language == "posix") return SystemLanguage::English;
    return FromCode(parts).value_or(SystemLanguage::Unknown);
}

SystemLanguage LanguageFromEnvironment(const char* lcAll, const char* lcMessages, const char* lang) {
    for (const char* value : {lcAll, lcMessages, lang}) {
        // The first value that is set decides, even if its language is not in the table: LC_ALL
        // "xx" gives Unknown and LANG is not consulted.
        if (value != nullptr && value[0] != '\0') return LanguageFromLocale(value);
    }
    return SystemLanguage::English;
}

std::optional<SystemLanguage> ParseSystemLanguage(std::string_view text) {
    const std::string lower = Lower(text);
    // Names are tried before codes, and the whole text must match, so "chinesesimplified" is found
    // here while "zh_CN" falls through to FromCode(). Unlike LanguageFromLocale(), "C" and empty
    // text give nothing rather than English.
    for (const LanguageEntry& entry : languages) {
        if (Lower(entry.name) == lower) return entry.language;
    }
    return FromCode(Split(text));
}

}  // namespace Engine
