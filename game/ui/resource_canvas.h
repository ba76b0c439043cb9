#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"

// The panel of a tree or a rock in the street: its picture, its outline and its harvest button.
class ResourceCanvas : public Engine::Component {
public:
    // Scene values.
    Engine::Handle<Engine::SpriteRenderer> visual;
    Engine::Handle<Engine::Object> harvestButton;
    Engine::Material defaultMaterial = Engine::Material::Plain;
    Engine::Material outlineMaterial = Engine::Material::Outlined;

    // Picture shown, button hidden, no outline.
    void Setup();
    void ShowVisual();
    void HideVisual();
    void ShowHarvestButton();
    void HideHarvestButton();
    void ShowOutline();
    void HideOutline();
};
