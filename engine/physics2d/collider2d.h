#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Engine {

// An axis-aligned box in world units.
struct Bounds2D {
    Vector2 min;
    Vector2 max;
};

// Inline: the trigger sweep runs them for every candidate pair each frame.
inline float DistanceSquaredToBox(Vector2 point, const Bounds2D& box) {
    const float dx = std::max({box.min.x - point.x, 0.0f, point.x - box.max.x});
    const float dy = std::max({box.min.y - point.y, 0.0f, point.y - box.max.y});
    return dx * dx + dy * dy;
}

inline bool BoxesOverlap(const Bounds2D& a, const Bounds2D& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

// A 2-D trigger area on an object. Every running collider takes part in the scene's trigger reports
// (see Physics2D): both objects' components hear OnTriggerEnter2D / OnTriggerExit2D. Geometry follows
// the object's world position and scale; rotation is ignored.
class Collider2D : public Component {
public:
    enum class Shape { Box, Circle };

    // Shift of the shape's centre from the object's position, in the object's scale.
    Vector2 offset;

    virtual Shape GetShape() const = 0;
    Vector2 WorldCenter() const { return WorldGeometry().center; }
    Bounds2D WorldBounds() const { return WorldGeometry().bounds; }
    // Centre, bounds and (for circles) radius from one walk up the transforms.
    struct Geometry {
        Vector2 center;
        Bounds2D bounds;
        float radius = 0.0f;
    };
    virtual Geometry WorldGeometry() const = 0;
    bool Overlaps(const Collider2D& other) const;
    bool OverlapsCircle(Vector2 center, float radius) const;
    bool ContainsPoint(Vector2 point) const;
    // Order of creation among colliders; reports and queries use it as their fixed order.
    std::uint64_t Order() const { return order; }

    // The layers whose colliders this one has trigger reports with: every layer unless narrowed. A
    // pair is reported only when each side takes the other's layer, so a detector that listens for
    // the hero alone costs nothing among a crowd. An empty list leaves the collider to queries
    // (OverlapCircle, OverlapPoint) only. Takes effect at the next computation.
    void SetContactLayers(const std::vector<std::string>& layers);
    void SetContactWithEveryLayer();
    bool TakesContactsFromEveryLayer() const { return contactEveryLayer; }
    bool TakesAnyContacts() const { return contactEveryLayer || !contactLayers.empty(); }
    bool TakesContactsFrom(std::size_t layerNumber) const;
    // Scene layer numbers (Scene::LayerNumber) of the narrowed list.
    const std::vector<std::size_t>& ContactLayerNumbers() const { return contactLayers; }

    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Physics2D;
    std::uint64_t order = 0;
    bool contactEveryLayer = true;
    std::vector<std::size_t> contactLayers;
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1.0f, 1.0f};

    Shape GetShape() const override { return Shape::Box; }
    Geometry WorldGeometry() const override;
    Vector2 WorldHalfSize() const;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    Shape GetShape() const override { return Shape::Circle; }
    Geometry WorldGeometry() const override;
    float WorldRadius() const { return WorldGeometry().radius; }
};

}  // namespace Engine
