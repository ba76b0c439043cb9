#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Engine {

// Applies to everything under its object: the alpha multiplies the children's colours, and a group
// that is not interactable (or does not block raycasts) switches its children off for pointer input.
class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Mathf::Clamp01(value); }
    bool interactable = true;
    bool blocksRaycasts = true;

private:
    float alpha = 1.0f;
};

}  // namespace Engine
