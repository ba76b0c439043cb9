#include "game/startup/localized_text.h"

#include "game/startup/localization_manager.h"
#include "game/startup/text_target.h"

void LocalizedText::OnCreate() {
    text = GetComponent<TextTarget>();
    subscription = LocalizationManager::OnLanguageChanged.Add([this] { Localize(); });
}

void LocalizedText::OnEnable() { Localize(); }

void LocalizedText::OnDestroy() { LocalizationManager::OnLanguageChanged.Remove(subscription); }

void LocalizedText::Localize(const std::string& newKey) {
    key = newKey;
    Localize();
}

void LocalizedText::Localize() {
    if (text == nullptr) text = GetComponent<TextTarget>();
    LocalizationManager* manager = LocalizationManager::instance;
    if (key.empty() || manager == nullptr) return;
    if (text == nullptr) return;
    text->SetFont(manager->GetFont(noOutline));
    text->SetText(LocalizationManager::GetTranslate(key, -1));
}
