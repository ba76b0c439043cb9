/*
 * Keeps the text table and the selected language in static state, so lookups need no instance,
 * while the fonts belong to the registered one. A parsed table enters through
 * SetParsedLocalization, which picks the language and ends in SetLanguage, whose event makes
 * listeners look their texts up again.
 */
#include "game/startup/localization_manager.h"

#include "engine/device/device.h"
#include "engine/log/log.h"
#include "engine/scene/scene.h"

void LocalizationManager::OnCreate() {
    if (instance != nullptr && instance != this) {
        GetScene().Destroy(*this);
        return;
    }
    instance = this;
}

void LocalizationManager::OnDestroy() {
    // An instance that never registered, such as a duplicate refused in OnCreate, must not clear
    // the table the registered one still serves.
    if (instance != this) return;
    // The scene that held the manager is going away; the next one starts from an empty table.
    instance = nullptr;
    localization.clear();
    selectedLanguage = 0;
}

void LocalizationManager::SetParsedLocalization(LocalizationTable newLocalization) {
    // The table has to be in place before SetLanguage, because listeners read it inside the event.
    localization = std::move(newLocalization);
    const Engine::IDevice* device = GetScene().GetServices().device;
    const Engine::SystemLanguage language =
        device != nullptr ? device->SystemLanguage() : Engine::SystemLanguage::Unknown;
    const bool russianSpeaking = language == Engine::SystemLanguage::Russian ||
                                 language == Engine::SystemLanguage::Ukrainian ||
                                 language == Engine::SystemLanguage::Belarusian;
    SetLanguage(russianSpeaking ? 0 : 1);
}

void LocalizationManager::SetLanguage(int newId) {
    Engine::Log::Info("set " + std::to_string(newId) + " language", &GetObject());
    selectedLanguage = newId;
    // Raised even when the id is unchanged, which lets a replaced table reach texts already shown.
    OnLanguageChanged.Invoke();
}

std::string LocalizationManager::GetTranslate(const std::string& key, int languageId) {
    const auto found = localization.find(key);
    if (found == localization.end()) {
        Engine::Log::Warning("NO LOCALIZATION WITH KEY: " + key);
        return {};
    }
    const int language = languageId == -1 ? selectedLanguage : languageId;
    // Checked against this key's own list: a key with one text answers language 0 and refuses
    // language 1.
    if (language < 0 || language >= static_cast<int>(found->second.size())) {
        Engine::Log::Error("No language " + std::to_string(language) + " for key " + key);
        return {};
    }
    return found->second[static_cast<std::size_t>(language)];
}

const std::string& LocalizationManager::GetFont(bool noOutline) const {
    if (selectedLanguage == 0) return noOutline ? fontForRusNoOutline : fontForRus;
    return noOutline ? fontForEngNoOutline : fontForEng;
}
