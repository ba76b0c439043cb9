#pragma once

#include <string>

#include "engine/ui/text.h"
#include "game/startup/text_target.h"

// Lets a localized text write into the interface text element of its object.
class UiTextTarget : public TextTarget {
public:
    void SetText(const std::string& value) override {
        if (Engine::Text* text = Element()) text->text = value;
    }
    void SetFont(const std::string& value) override {
        if (Engine::Text* text = Element()) text->font = value;
    }

private:
    Engine::Text* Element() const { return GetObject().GetComponent<Engine::Text>(); }
};
