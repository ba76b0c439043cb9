#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// The device's user interface language. The values follow the list game engines commonly
// expose, so they stay stable when stored or logged.
enum class SystemLanguage {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
    Hindi = 43,
};

// "Russian", "ChineseSimplified", ...
std::string_view SystemLanguageName(SystemLanguage language);

// The language of a POSIX locale name, "language[_territory][.codeset][@modifier]" (a '-' is
// taken like '_'). The C locale ("C", "POSIX", "C.UTF-8", or nothing at all) is English, since
// that is the language of untranslated messages; a language code not in the list is Unknown.
// Chinese picks its script from the territory: CN and SG simplified, TW, HK and MO traditional.
SystemLanguage LanguageFromLocale(std::string_view locale);

// The locale that decides message language: the first non-empty of LC_ALL, LC_MESSAGES, LANG
// (null means unset), as the C library itself chooses.
SystemLanguage LanguageFromEnvironment(const char* lcAll, const char* lcMessages, const char* lang);

// Reads a language given by a person (the --language option): a name from the list in any
// letter case ("Russian", "english"), or a language code or locale ("ru", "de", "pt_BR.UTF-8").
// Nothing when the text names no language.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view text);

}  // namespace Engine
