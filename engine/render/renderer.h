#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/rect.h"
#include "engine/render/color.h"

namespace Engine {

// How a renderer's picture is shaded. The front-end draws a strong outline around `Outlined`
// pictures (chosen, selected) and a lighter one around `Highlighted` ones (within reach).
enum class Material { Plain = 0, Outlined = 1, Highlighted = 2 };

// Common part of everything drawn in the world (sprites, figures): where it sorts, whether it is
// shown, its material and tint, and whether the main camera currently sees it.
class Renderer : public Component {
public:
    const std::string& SortingLayerName() const { return sortingLayerName; }
    void SetSortingLayerName(std::string name) { sortingLayerName = std::move(name); }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    // The renderer's own show/hide switch, separate from the component's enabled flag so that game
    // code can hide a picture without stopping the component.
    bool Visible() const { return visible; }
    void SetVisible(bool value) { visible = value; }
    // Whether this renderer is drawn at all: running and visible.
    bool IsDrawn() const { return IsActiveAndEnabled() && visible; }

    Material GetMaterial() const { return material; }
    void SetMaterial(Material value) { material = value; }
    Color Tint() const { return tint; }
    void SetTint(Color value) { tint = value; }

    // The world rectangle it covers, for culling and visibility.
    virtual Rect WorldBounds() const = 0;

    // Whether the main camera saw it at the last visibility pass, which serves the renderers of
    // objects with a component hearing visibility (false for the others).
    bool IsVisibleToCamera() const { return seenByCamera; }
    // Called by the visibility pass (once per frame); sends OnBecameVisible / OnBecameInvisible to
    // every running component of this object when the answer changes.
    void SetSeenByCamera(bool seen);

    // A renderer that stops running is no longer seen.
    void OnDisable() override;

private:
    void Notify(bool becameVisible);

    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool visible = true;
    Material material = Material::Plain;
    Color tint = Color::White();
    bool seenByCamera = false;
};

}  // namespace Engine
