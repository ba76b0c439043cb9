/*
 * Computes the world-space centre, bounds and radius of box and circle colliders from their
 * object's transform, and answers overlap questions from them. Geometry is worked out anew at each
 * call, so tests follow the object's current position and scale. The lifecycle hooks tie each
 * collider to the scene's physics, which keeps plain pointers to it between creation and
 * destruction.
 */
#include "engine/physics2d/collider2d.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene.h"

namespace Engine {
namespace {

// A mirrored object has a negative scale; the absolute value keeps extents positive, so min stays
// below max in the bounds.
Vector2 AbsScaleXY(const Transform& transform) {
    const Vector3 scale = transform.LossyScale();
    return {std::fabs(scale.x), std::fabs(scale.y)};
}

// The object's position moved by the offset, in the object's scale.
Vector2 CenterOf(const Transform& transform, Vector2 offset, Vector2 scale) {
    const Vector3 position = transform.Position();
    return {position.x + offset.x * scale.x, position.y + offset.y * scale.y};
}

// Size 2 by -1 under scale 3 by 1 gives half sizes 3 and 0.5.
Vector2 HalfSizeOf(Vector2 size, Vector2 scale) {
    return {std::fabs(size.x) * scale.x * 0.5f, std::fabs(size.y) * scale.y * 0.5f};
}

}  // namespace

// Compares squared distances to avoid a square root. Shapes that just touch count as overlapping.
bool Collider2D::OverlapsCircle(Vector2 center, float radius) const {
    if (GetShape() == Shape::Circle) {
        const float sum = static_cast<const CircleCollider2D&>(*this).WorldRadius() + radius;
        const Vector2 d = WorldCenter() - center;
        return d.x * d.x + d.y * d.y <= sum * sum;
    }
    return DistanceSquaredToBox(center, WorldBounds()) <= radius * radius;
}

bool Collider2D::ContainsPoint(Vector2 point) const {
    if (GetShape() == Shape::Circle) return OverlapsCircle(point, 0.0f);
    // Exactly zero inside the box and on its edge, because each axis distance is clamped at 0.
    return DistanceSquaredToBox(point, WorldBounds()) == 0.0f;
}

bool Collider2D::Overlaps(const Collider2D& other) const {
    if (other.GetShape() == Shape::Circle) {
        return OverlapsCircle(other.WorldCenter(), static_cast<const CircleCollider2D&>(other).WorldRadius());
    }
    // Swapping the sides puts the circle in the argument, so the call ends in the first branch and
    // recurses only once.
    if (GetShape() == Shape::Circle) return other.Overlaps(*this);
    return BoxesOverlap(WorldBounds(), other.WorldBounds());
}

void Collider2D::SetContactLayers(const std::vector<std::string>& layers) {
    contactEveryLayer = false;
    contactLayers.clear();
    for (const std::string& layer : layers) contactLayers.push_back(GetScene().LayerNumber(layer));
}

void Collider2D::SetContactWithEveryLayer() {
    contactEveryLayer = true;
    contactLayers.clear();
}

bool Collider2D::TakesContactsFrom(std::size_t layerNumber) const {
    return contactEveryLayer || std::find(contactLayers.begin(), contactLayers.end(), layerNumber) != contactLayers.end();
}

void Collider2D::OnCreate() { GetScene().Physics().Add(*this); }
void Collider2D::OnDisable() { GetScene().Physics().ReportExits(*this); }
// Remove drops remaining contacts without reporting them; exits come from ReportExits.
void Collider2D::OnDestroy() { GetScene().Physics().Remove(*this); }

Vector2 BoxCollider2D::WorldHalfSize() const { return HalfSizeOf(size, AbsScaleXY(GetTransform())); }

Collider2D::Geometry BoxCollider2D::WorldGeometry() const {
    const Vector2 scale = AbsScaleXY(GetTransform());
    const Vector2 center = CenterOf(GetTransform(), offset, scale);
    const Vector2 half = HalfSizeOf(size, scale);
    return {center, {center - half, center + half}, 0.0f};
}

Collider2D::Geometry CircleCollider2D::WorldGeometry() const {
    const Vector2 scale = AbsScaleXY(GetTransform());
    const Vector2 center = CenterOf(GetTransform(), offset, scale);
    // The larger axis wins, so the shape stays a circle: radius 0.5 under scale 2 by 3 gives 1.5.
    const float r = std::fabs(radius) * std::max(scale.x, scale.y);
    return {center, {{center.x - r, center.y - r}, {center.x + r, center.y + r}}, r};
}

}  // namespace Engine
