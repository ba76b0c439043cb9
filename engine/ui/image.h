#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/ui/graphic.h"

namespace Engine {

enum class FillMethod { None = 0, Horizontal = 1, Vertical = 2 };

// A picture (or a plain rectangle without one) tinted by its colour. A filled image draws only the
// `fillAmount` share of itself, from the left (horizontal) or the bottom (vertical): bars and timers.
class Image : public Graphic {
public:
    Image() = default;
    explicit Image(std::string picture_, Color color_ = Color::White()) : picture(std::move(picture_)) {
        color = color_;
    }

    std::string picture;  // empty: a plain rectangle of the colour
    FillMethod fillMethod = FillMethod::None;

    float FillAmount() const { return fillAmount; }
    // Clamped to 0..1; a value that is not a number counts as 0.
    void SetFillAmount(float value) { fillAmount = value == value ? Mathf::Clamp01(value) : 0.0f; }

private:
    float fillAmount = 1.0f;
};

}  // namespace Engine
