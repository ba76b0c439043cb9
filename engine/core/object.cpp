/*
 * Changes an object's layer, active flag and place in the tree, and passes to the scene what may
 * alter which components run. SetParent keeps the parent pointer and the parent's child list in
 * step and refuses cycles, which the walk in IsChildOf relies on to end.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace Engine {

Object::Object(Scene& scene_, std::string name_, std::uint64_t id_) : scene(scene_), types(scene_.Types()), name(std::move(name_)), id(id_) {}

Object::~Object() = default;

void Object::SetLayer(std::string value) {
    layer = std::move(value);
    layerNumber = scene.LayerNumber(layer);
}

void Object::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    scene.PropagateActive(*this);
}

void Object::SetParent(Object* newParent, bool worldPositionStays) {
    if (newParent == parent || newParent == this) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
    // Read under the old parent; after the relinking below these calls would answer for the new
    // one.
    const Vector3 worldPosition = transform.Position();
    const Quaternion worldRotation = transform.Rotation();
    if (parent) std::erase(parent->children, this);
    parent = newParent;
    if (parent) parent->children.push_back(this);
    if (worldPositionStays) {
        transform.SetPosition(worldPosition);
        transform.SetRotation(worldRotation);
    }
    // The new parent may differ in active state, so this is needed although `activeSelf` has not
    // changed.
    scene.PropagateActive(*this);
}

Object* Object::FindChild(std::string_view childName) const {
    for (Object* child : children) {
        if (child->name == childName) return child;
    }
    return nullptr;
}

bool Object::IsChildOf(const Object& ancestor) const {
    for (const Object* current = parent; current; current = current->parent) {
        if (current == &ancestor) return true;
    }
    return false;
}

void Object::Attach(std::unique_ptr<Component> component, ComponentTraits traits, std::size_t typeSlot) {
    // Set before Register, because the component reaches its scene through this pointer.
    component->object = this;
    component->typeSlot = typeSlot;
    // Taken before the move empties the pointer; it stays valid when the vector grows, since the
    // component itself does not move.
    Component& attached = *component;
    components.push_back(std::move(component));
    scene.Register(attached, traits);
}

}  // namespace Engine
