/*
 * Switches a picture, its material and a button independently, skipping those whose handle yields
 * nothing.
 */
#include "game/ui/resource_canvas.h"

// Sets all three explicitly, so the result does not depend on the state before the call.
void ResourceCanvas::Setup() {
    ShowVisual();
    HideHarvestButton();
    HideOutline();
}

void ResourceCanvas::ShowVisual() {
    if (Engine::SpriteRenderer* sprite = visual.Get()) sprite->SetVisible(true);
}

void ResourceCanvas::HideVisual() {
    if (Engine::SpriteRenderer* sprite = visual.Get()) sprite->SetVisible(false);
}

void ResourceCanvas::ShowHarvestButton() {
    if (Engine::Object* button = harvestButton.Get()) button->SetActive(true);
}

void ResourceCanvas::HideHarvestButton() {
    if (Engine::Object* button = harvestButton.Get()) button->SetActive(false);
}

void ResourceCanvas::ShowOutline() {
    // The outline is a material on the picture's own renderer, not a separate object.
    if (Engine::SpriteRenderer* sprite = visual.Get()) sprite->SetMaterial(outlineMaterial);
}

void ResourceCanvas::HideOutline() {
    if (Engine::SpriteRenderer* sprite = visual.Get()) sprite->SetMaterial(defaultMaterial);
}
