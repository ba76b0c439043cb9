#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace Engine {

enum class TextAlign { Left = 0, Center = 1, Right = 2 };
enum class TextVerticalAlign { Top = 0, Middle = 1, Bottom = 2 };

// A UTF-8 text drawn inside its rectangle, wrapped at its width.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    explicit Text(std::string text_, float fontSize_ = 24.0f) : text(std::move(text_)), fontSize(fontSize_) {
        raycastTarget = false;
    }

    std::string text;
    std::string font = "DejaVuSans";  // a font file name under the fonts folder, without extension
    float fontSize = 24.0f;           // canvas units
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
};

}  // namespace Engine
