#pragma once

#include <string>

#include "engine/core/component.h"

// A text element as the game's texts see it: a text and a font, both by value. The interface
// toolkit's label implements it; PlainTextTarget keeps the values for headless runs and tests.
class TextTarget : public Engine::Component {
public:
    virtual void SetText(const std::string& text) = 0;
    virtual void SetFont(const std::string& font) = 0;
};

class PlainTextTarget : public TextTarget {
public:
    void SetText(const std::string& value) override { text = value; }
    void SetFont(const std::string& value) override { font = value; }
    std::string text;
    std::string font;
};
