#pragma once

#include "engine/core/math.h"
#include "engine/core/quaternion.h"

namespace Engine {

class Object;

// Position, rotation and scale of an object relative to its parent. World values are derived from
// the parent chain on demand; setting a world value stores the matching local value.
class Transform {
public:
    explicit Transform(Object& owner) : owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& GetObject() const { return owner; }
    Transform* Parent() const;

    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 value) { localPosition = value; }
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quaternion value) { localRotation = value; }
    Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation = Quaternion::Euler(degrees); }
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 value) { localScale = value; }

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // Product of the scales up the chain, ignoring rotation.
    Vector3 LossyScale() const;

    void Translate(Vector3 delta) { SetPosition(Position() + delta); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

private:
    Object& owner;
    Vector3 localPosition{};
    Quaternion localRotation{};
    Vector3 localScale{1.0f, 1.0f, 1.0f};
};

}  // namespace Engine
