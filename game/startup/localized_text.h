#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/signal/event.h"

class TextTarget;

// Shows the text of its key on the text element of the same object, in the selected language and
// its font, and follows every language change, also while disabled.
class LocalizedText : public Engine::Component {
public:
    std::string key;
    bool noOutline = false;

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Shows `key` again.
    void Localize();
    // Makes `newKey` the key and shows it.
    void Localize(const std::string& newKey);

private:
    TextTarget* text = nullptr;
    Engine::SubscriptionId subscription = 0;
};
