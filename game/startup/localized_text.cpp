/*
 * Ties a text element to a localization key: creation subscribes to the language event, and
 * enabling, a language change or a new key all end in Localize, which rewrites font and text.
 */
#include "game/startup/localized_text.h"

#include "engine/log/log.h"
#include "engine/ui/text.h"
#include "game/startup/localization_manager.h"

void LocalizedText::OnCreate() {
    text = GetComponent<Engine::Text>();
    if (!text) {
        Engine::Log::Error("LocalizedText " + Name() + " has no text element", &GetObject());
        return;
    }
    // The handler captures this object, so OnDestroy has to remove it.
    subscription = LocalizationManager::OnLanguageChanged.Add([this] { Localize(); });
}

void LocalizedText::OnEnable() { Localize(); }

void LocalizedText::OnDestroy() {
    // The id is still 0 when OnCreate found no text element and never subscribed.
    if (subscription != 0) LocalizationManager::OnLanguageChanged.Remove(subscription);
}

void LocalizedText::Localize(const std::string& newKey) {
    if (!newKey.empty()) key = newKey;
    Localize();
}

void LocalizedText::Localize() {
    LocalizationManager* manager = LocalizationManager::instance;
    if (!text || key.empty() || manager == nullptr) return;
    // A scene that names no font for the language keeps the element's own.
    if (const std::string& font = manager->GetFont(noOutline); !font.empty()) text->font = font;
    text->text = LocalizationManager::GetTranslate(key, -1);
}
