#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"

// The campfire's own panel: its name plate, the outline and the button that sets the soup down,
// and the soup on the fire. The soup plays one of two looks: "idle" (the pot standing on the fire)
// and "boiling" (steam and bubbles over it, while the newcomer it calls walks in). Either picture
// may be absent; then that look is not drawn.
class CampfirePresentor : public Engine::Component {
public:
    inline static const std::string idleAnimation = "idle";
    inline static const std::string boilingAnimation = "boiling";

    // Scene values.
    std::vector<Engine::Handle<Engine::SpriteRenderer>> _renderers;
    Engine::Handle<Engine::Object> title;
    Engine::Handle<Engine::Object> setFoodButton;
    Engine::Material defaultMaterial = Engine::Material::Plain;
    Engine::Material outlineMaterial = Engine::Material::Outlined;
    // The pot on the fire, and the steam drawn over it while it boils.
    Engine::Handle<Engine::Object> foodVisual;
    Engine::Handle<Engine::Object> boilingVisual;

    // Closes everything, the soup too.
    void Setup();
    void HideAll();
    // The soup shows, playing "idle".
    void ShowFood();
    // The soup plays "boiling".
    void SetFoodBoiling();
    void HideFood();
    void ShowTitle();
    void HideTitle();
    void ShowOutline();
    void HideOutline();
    void ShowSetFoodButton();
    void HideSetFoodButton();

    // The soup's look now: "idle", "boiling", or empty while no soup is shown.
    const std::string& FoodAnimation() const { return foodAnimation; }

private:
    void PlayFood(const std::string& name);

    std::string foodAnimation;
};
