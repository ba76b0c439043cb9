#include "engine/core/transform.h"

#include "engine/core/object.h"

namespace Engine {
namespace {

// A scale of one changes nothing, and most objects have it: answered without the arithmetic,
// which gives the same vector.
bool IsOne(Vector3 s) { return s.x == 1.0f && s.y == 1.0f && s.z == 1.0f; }

Vector3 Scale(Vector3 a, Vector3 b) {
    if (IsOne(b)) return a;
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

Vector3 Unscale(Vector3 a, Vector3 b) {
    if (IsOne(b)) return a;
    // A zero scale collapses the axis; keep the point finite instead of dividing by zero.
    auto safe = [](float v, float s) { return s == 0.0f ? 0.0f : v / s; };
    return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}

}  // namespace

Transform* Transform::Parent() const {
    Object* parent = owner.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

// A loop up the chain rather than a call per level: units and buildings ask for world positions
// many times a frame (and far more during a replay of the time away).
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 point = local;
    for (const Transform* level = this; level != nullptr; level = level->Parent()) {
        point = level->localPosition + level->localRotation * Scale(point, level->localScale);
    }
    return point;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 inParent = world;
    if (const Transform* parent = Parent()) inParent = parent->InverseTransformPoint(world);
    return Unscale(localRotation.Inverse() * (inParent - localPosition), localScale);
}

Vector3 Transform::Position() const {
    if (const Transform* parent = Parent()) return parent->TransformPoint(localPosition);
    return localPosition;
}

void Transform::SetPosition(Vector3 world) {
    if (const Transform* parent = Parent()) {
        localPosition = parent->InverseTransformPoint(world);
    } else {
        localPosition = world;
    }
}

Quaternion Transform::Rotation() const {
    if (const Transform* parent = Parent()) return parent->Rotation() * localRotation;
    return localRotation;
}

void Transform::SetRotation(Quaternion world) {
    if (const Transform* parent = Parent()) {
        localRotation = parent->Rotation().Inverse() * world;
    } else {
        localRotation = world;
    }
}

Vector3 Transform::LossyScale() const {
    if (const Transform* parent = Parent()) return Scale(parent->LossyScale(), localScale);
    return localScale;
}

}  // namespace Engine
