#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/signal/event.h"

using LocalizationTable = std::map<std::string, std::vector<std::string>>;

// Holds the table of texts (key → language-0 text, language-1 text), the selected language and
// the fonts. Language 0 is Russian, language 1 English. The single instance registers itself on
// creation.
class LocalizationManager : public Engine::Component {
public:
    static inline LocalizationManager* instance = nullptr;
    static inline Engine::Event<> OnLanguageChanged;

    std::string fontForRus;
    std::string fontForRusNoOutline;
    std::string fontForEng;
    std::string fontForEngNoOutline;

    static int SelectedLanguage() { return selectedLanguage; }
    static const LocalizationTable& Localization() { return localization; }

    void OnCreate() override;
    void OnDestroy() override;

    // Replaces the table, then selects language 0 on a device set to Russian, Ukrainian or
    // Belarusian and language 1 on any other.
    void SetParsedLocalization(LocalizationTable newLocalization);
    // Logs "set <id> language", selects it and raises OnLanguageChanged.
    void SetLanguage(int newId);
    // The text of `key` in `languageId` (−1: the selected one). A missing key logs
    // "NO LOCALIZATION WITH KEY: <key>" and gives the empty text, as does a language outside the list.
    static std::string GetTranslate(const std::string& key, int languageId = -1);
    const std::string& GetFont(bool noOutline) const;

private:
    static inline int selectedLanguage = 0;
    static inline LocalizationTable localization;
};
