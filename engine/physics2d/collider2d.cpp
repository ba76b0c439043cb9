#include "engine/physics2d/collider2d.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene.h"

namespace Engine {
namespace {

Vector2 AbsScaleXY(const Transform& transform) {
    const Vector3 scale = transform.LossyScale();
    return {std::fabs(scale.x), std::fabs(scale.y)};
}

float DistanceSquaredToBox(Vector2 point, const Bounds2D& box) {
    const float dx = std::max({box.min.x - point.x, 0.0f, point.x - box.max.x});
    const float dy = std::max({box.min.y - point.y, 0.0f, point.y - box.max.y});
    return dx * dx + dy * dy;
}

bool BoxesOverlap(const Bounds2D& a, const Bounds2D& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

}  // namespace

Vector2 Collider2D::WorldCenter() const {
    const Vector2 scale = AbsScaleXY(GetTransform());
    const Vector3 position = GetTransform().Position();
    return {position.x + offset.x * scale.x, position.y + offset.y * scale.y};
}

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
    return DistanceSquaredToBox(point, WorldBounds()) == 0.0f;
}

bool Collider2D::Overlaps(const Collider2D& other) const {
    if (other.GetShape() == Shape::Circle) {
        return OverlapsCircle(other.WorldCenter(), static_cast<const CircleCollider2D&>(other).WorldRadius());
    }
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
void Collider2D::OnDestroy() { GetScene().Physics().Remove(*this); }

Vector2 BoxCollider2D::WorldHalfSize() const {
    const Vector2 scale = AbsScaleXY(GetTransform());
    return {std::fabs(size.x) * scale.x * 0.5f, std::fabs(size.y) * scale.y * 0.5f};
}

Bounds2D BoxCollider2D::WorldBounds() const {
    const Vector2 center = WorldCenter();
    const Vector2 half = WorldHalfSize();
    return {center - half, center + half};
}

Collider2D::Geometry BoxCollider2D::WorldGeometry() const {
    const Vector2 scale = AbsScaleXY(GetTransform());
    const Vector3 position = GetTransform().Position();
    const Vector2 center{position.x + offset.x * scale.x, position.y + offset.y * scale.y};
    const Vector2 half{std::fabs(size.x) * scale.x * 0.5f, std::fabs(size.y) * scale.y * 0.5f};
    return {center, {center - half, center + half}, 0.0f};
}

Collider2D::Geometry CircleCollider2D::WorldGeometry() const {
    const Vector2 scale = AbsScaleXY(GetTransform());
    const Vector3 position = GetTransform().Position();
    const Vector2 center{position.x + offset.x * scale.x, position.y + offset.y * scale.y};
    const float r = std::fabs(radius) * std::max(scale.x, scale.y);
    return {center, {{center.x - r, center.y - r}, {center.x + r, center.y + r}}, r};
}

float CircleCollider2D::WorldRadius() const {
    const Vector2 scale = AbsScaleXY(GetTransform());
    return std::fabs(radius) * std::max(scale.x, scale.y);
}

Bounds2D CircleCollider2D::WorldBounds() const {
    const Vector2 center = WorldCenter();
    const float r = WorldRadius();
    return {{center.x - r, center.y - r}, {center.x + r, center.y + r}};
}

}  // namespace Engine
