#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/signal/event.h"

namespace Engine {
class Text;
}

// Shows the text of its key on the text element of the same object, in the selected language and
// its font, and follows every language change, also while disabled.
class LocalizedText : public Engine::Component {
public:
    std::string key;
    bool noOutline = false;

    // Finds the text element of this object and subscribes to language changes. Without an element
    // it logs once and stays idle.
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Shows `key` again.
    void Localize();
    // Makes `newKey` the key and shows it; an empty `newKey` is no key at all, so the text keeps
    // its key and shows it again.
    void Localize(const std::string& newKey);

private:
    Engine::Handle<Engine::Text> text;
    Engine::SubscriptionId subscription = 0;
};
