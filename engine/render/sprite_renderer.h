#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace Engine {

// Draws one picture (a file name under the pictures folder, without extension) as a rectangle of
// `size` world units, scaled by the transform, placed so that `pivot` (0..1 of the rectangle) sits
// on the object's position.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    SpriteRenderer(std::string picture_, Vector2 size_) : picture(std::move(picture_)), size(size_) {}

    const std::string& Picture() const { return picture; }
    void SetPicture(std::string value) { picture = std::move(value); }
    Vector2 Size() const { return size; }
    void SetSize(Vector2 value) { size = value; }
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value) { pivot = value; }
    bool FlipX() const { return flipX; }
    void SetFlipX(bool value) { flipX = value; }
    bool FlipY() const { return flipY; }
    void SetFlipY(bool value) { flipY = value; }

    Rect WorldBounds() const override;

private:
    std::string picture;
    Vector2 size{1.0f, 1.0f};
    Vector2 pivot{0.5f, 0.5f};
    bool flipX = false;
    bool flipY = false;
};

}  // namespace Engine
