#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/figure/figure.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"

// The campfire's own panel: its name plate, the outline and the button that sets the soup down,
// and the soup on the fire. The soup's figure may be absent; then the soup is never shown.
class CampfirePresentor : public Engine::Component {
public:
    // Scene values.
    std::vector<Engine::Handle<Engine::SpriteRenderer>> _renderers;
    Engine::Handle<Engine::Object> title;
    Engine::Handle<Engine::Object> setFoodButton;
    Engine::Material defaultMaterial = Engine::Material::Plain;
    Engine::Material outlineMaterial = Engine::Material::Outlined;
    Engine::Handle<Engine::Figure> foodAnimator;

    // Takes the soup's animation state and closes everything.
    void Setup();
    void HideAll();
    void ShowFood();
    void SetFoodBoiling();
    void HideFood();
    void ShowTitle();
    void HideTitle();
    void ShowOutline();
    void HideOutline();
    void ShowSetFoodButton();
    void HideSetFoodButton();

private:
    Engine::AnimationState* foodAnimationState = nullptr;
};
